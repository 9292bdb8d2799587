// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The texts a window shows, control by control, and where each is drawn:
// what the contrast and text-size suites look at.

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>

struct ShownText {
    QWidget* control; // draws the text with its own palette and font
    QString text;     // as drawn: access-key marks removed
    QRect area;       // where the text may go, in the control's coordinates
    bool wrapped = false;
    Qt::Alignment alignment = Qt::AlignLeft; // across the area
    QString name() const
    {
        const QString who = control->objectName().isEmpty()
                                ? QString::fromLatin1(control->metaObject()->className())
                                : control->objectName();
        return who + QStringLiteral(" \"") + text + QLatin1Char('"');
    }
};

namespace shown
{

inline QString withoutAccessKeys(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// A label's text goes inside its frame and margin, and inside its indent on
// the sides it is aligned to (as QLabel lays it out).
inline QRect labelArea(const QLabel* label)
{
    QRect area = label->contentsRect().marginsRemoved(
        QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        const Qt::Alignment align =
            QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (align & Qt::AlignLeft)
            area.setLeft(area.left() + indent);
        if (align & Qt::AlignRight)
            area.setRight(area.right() - indent);
        if (align & Qt::AlignTop)
            area.setTop(area.top() + indent);
        if (align & Qt::AlignBottom)
            area.setBottom(area.bottom() - indent);
    }
    return area;
}

inline QRect buttonArea(const QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

// Inside the frame and the text margins, less the two pixels on each side
// and the one above and below that QLineEdit keeps free.
inline QRect lineEditArea(const QLineEdit* edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    return contents.marginsRemoved(edit->textMargins()).adjusted(2, 1, -2, -1);
}

inline QRect groupBoxTitleArea(const QGroupBox* box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.rect = box->rect();
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = box->alignment();
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                        box);
}

} // namespace shown

// Every text shown in the window: labels, buttons, text boxes, group-box
// titles, list items and menu-bar titles of the shown, enabled controls.
// (A disabled control shows that it cannot be used; its text is greyed on
// purpose.)
inline QList<ShownText> shownTexts(QWidget* window)
{
    QList<ShownText> texts;
    QList<QWidget*> controls = window->findChildren<QWidget*>();
    controls.prepend(window);
    for (QWidget* control : controls) {
        if (!control->isVisibleTo(window) || !control->isEnabled())
            continue;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            if (!label->text().isEmpty())
                texts.append(
                    {label, label->text(), shown::labelArea(label), label->wordWrap(),
                     QStyle::visualAlignment(label->layoutDirection(), label->alignment())});
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            if (!button->text().isEmpty())
                texts.append(
                    {button, shown::withoutAccessKeys(button->text()), shown::buttonArea(button)});
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            if (!edit->text().isEmpty())
                texts.append({edit, edit->text(), shown::lineEditArea(edit)});
        } else if (auto* box = qobject_cast<QGroupBox*>(control)) {
            if (!box->title().isEmpty())
                texts.append(
                    {box, shown::withoutAccessKeys(box->title()), shown::groupBoxTitleArea(box)});
        } else if (auto* list = qobject_cast<QListWidget*>(control)) {
            for (int row = 0; row < list->count(); ++row) {
                const QRect item = list->visualItemRect(list->item(row));
                const QRect seen = item.intersected(list->viewport()->rect());
                if (seen.isEmpty())
                    continue;
                texts.append({list, list->item(row)->text(),
                              QRect(list->viewport()->mapTo(list, seen.topLeft()), seen.size())});
            }
        } else if (auto* bar = qobject_cast<QMenuBar*>(control)) {
            for (QAction* menu : bar->actions())
                texts.append(
                    {bar, shown::withoutAccessKeys(menu->text()), bar->actionGeometry(menu)});
        }
    }
    return texts;
}
