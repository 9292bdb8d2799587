#pragma once

#include <QFrame>
#include <QList>

class QLabel;

// A bar of sunken text panels, addressed from 1.
class StatusBar final : public QFrame
{
    Q_OBJECT
public:
    StatusBar(QWidget* parent, const QList<int>& panelWidths);

    QString panelText(int index) const;
    void setPanelText(int index, const QString& text);

private:
    QList<QLabel*> panels_;
};
