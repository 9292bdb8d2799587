#pragma once

#include "platform/form.h"

#include <memory>

class Program;
class QFrame;
class QLabel;
class QTimer;

// The start-up window: the maker's name and the program's title, for two
// seconds, then the main window.
class frmSplash final : public QObject, public Form
{
    Q_OBJECT
public:
    explicit frmSplash(Program& program);
    ~frmSplash() override;

    struct Ui {
        explicit Ui(FormWindow& window);

        QFrame* Picture1;
        QLabel* Label1;
        QLabel* Label2;
        QLabel* Picture2;
        QTimer* Timer1;
    };
    // The controls, while the window is loaded.
    std::unique_ptr<Ui> ui;

    void Timer1_Timer();

protected:
    void createControls(FormWindow& window) override;
    void dropControls() override;

private:
    Program& program_;
};
