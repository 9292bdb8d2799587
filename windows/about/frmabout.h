#pragma once

#include "platform/form.h"

#include <array>
#include <memory>

class Line;
class Program;
class QLabel;
class QPushButton;

// The About box: title, version, a short description, and a button that
// starts the system's information tool.
class frmAbout final : public QObject, public Form
{
    Q_OBJECT
public:
    explicit frmAbout(Program& program);
    ~frmAbout() override;

    struct Ui {
        explicit Ui(FormWindow& window);

        QLabel* Picture1;
        QLabel* lblTitle;
        QLabel* lblVersion;
        QLabel* lblDescription;
        std::array<Line*, 2> Line1;
        QLabel* lblDisclaimer;
        QPushButton* cmdOK;
        QPushButton* cmdSysInfo;
    };
    // The controls, while the window is loaded.
    std::unique_ptr<Ui> ui;

    void cmdOK_Click();
    void cmdSysInfo_Click();
    // Finds the system-information tool and starts it, or says it is unavailable.
    void StartSysInfo();

protected:
    void createControls(FormWindow& window) override;
    void dropControls() override;
    void Form_Load() override;

private:
    Program& program_;
};
