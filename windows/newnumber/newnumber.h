#pragma once

#include "platform/form.h"

#include <cstdint>
#include <memory>

class Program;
class QComboBox;
class QPushButton;

// The borderless dialog in which the player picks a level and starts a game.
// The object keeps the secret and the tries allowed, also while the dialog is
// closed.
class NewNumber final : public QObject, public Form
{
    Q_OBJECT
public:
    explicit NewNumber(Program& program);
    ~NewNumber() override;

    struct Ui {
        explicit Ui(FormWindow& window);

        QComboBox* diffList;
        QPushButton* newNum;
        QPushButton* canNum;
    };
    // The controls, while the dialog is loaded.
    std::unique_ptr<Ui> ui;

    // The secret number and the tries allowed in the current game.
    std::int16_t x = 0;
    std::int16_t g1 = 0;

    void newNum_Click();
    void canNum_Click();

protected:
    void createControls(FormWindow& window) override;
    void dropControls() override;
    void Form_Load() override;

private:
    Program& program_;
};
