#include "windows/newnumber/newnumber.h"

#include "app/program.h"
#include "platform/picture.h"
#include "platform/randomsource.h"
#include "platform/statusbar.h"
#include "platform/twips.h"
#include "windows/main/form1.h"
#include "windows/main/hints.h"
#include "windows/newnumber/levels.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cmath>

namespace
{

FormDesign windowDesign()
{
    FormDesign d;
    d.caption = QStringLiteral("New");
    d.clientTwips = QSize(2895, 1245);
    // No border, no title bar, no task-bar button: only its buttons close it.
    d.flags = Qt::Tool | Qt::FramelessWindowHint;
    d.inTaskBar = false;
    d.playerMayClose = false;
    return d;
}

// What the combo shows until the player picks a level.
const QString prompt = QStringLiteral("Difficulty");

} // namespace

NewNumber::Ui::Ui(FormWindow& window)
{
    QWidget* client = window.client();

    // The sky, unscaled from the top-left corner; the rest of it is never seen.
    auto* sky = new QLabel(client);
    sky->setPixmap(picture(QStringLiteral("sky.png"), window.devicePixelRatioF()));
    sky->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    sky->setAccessibleName(tr("Blue sky with clouds"));
    sky->setGeometry(client->rect());

    diffList = new QComboBox(client);
    diffList->setGeometry(twips::rect(600, 120, 1695, 315));
    diffList->setEditable(true);
    diffList->setInsertPolicy(QComboBox::NoInsert);
    // The level is picked by the exact text: no completion that would change it.
    diffList->setCompleter(nullptr);
    diffList->addItems({QStringLiteral("Easy(0-9)"), QStringLiteral("Medium(0-99)"),
                        QStringLiteral("Hard(0-999)")});
    diffList->setEditText(prompt);
    diffList->setAccessibleName(tr("Difficulty"));

    newNum = new QPushButton(tr("New"), client);
    newNum->setGeometry(twips::rect(480, 600, 855, 375));
    newNum->setAutoDefault(false);
    canNum = new QPushButton(tr("Cancel"), client);
    canNum->setGeometry(twips::rect(1560, 600, 855, 375));
    canNum->setAutoDefault(false);

    QWidget::setTabOrder(diffList, newNum);
    QWidget::setTabOrder(newNum, canNum);
    diffList->setFocus();
}

NewNumber::NewNumber(Program& program) : Form(program, windowDesign()), program_(program) {}

NewNumber::~NewNumber() = default;

void NewNumber::createControls(FormWindow& window)
{
    ui = std::make_unique<Ui>(window);
    connect(ui->newNum, &QPushButton::clicked, this, &NewNumber::newNum_Click);
    connect(ui->canNum, &QPushButton::clicked, this, &NewNumber::canNum_Click);
}

void NewNumber::dropControls()
{
    ui.reset();
}

void NewNumber::Form_Load()
{
    const Form1& main = program_.mainWindow();
    // Without a running game there is nothing to go back to.
    if (!main.ui || !main.ui->guess->isEnabled())
        ui->canNum->hide();
}

void NewNumber::canNum_Click()
{
    unload();
}

void NewNumber::newNum_Click()
{
    Form1& main = program_.mainWindow();
    // The dialog closes with the main window, so this only guards against a
    // game without a window to play it in.
    if (!main.ui) {
        unload();
        return;
    }

    if (ui->diffList->currentText() == prompt)
        return;

    const Level level = levelFor(ui->diffList->currentText());
    const std::int16_t N = level.upperBound;
    g1 = level.tries;
    main.ui->num->setMaxLength(level.entryLength);
    main.ui->Label2->setText(level.rangeLabel);

    main.ui->Label3->setText(tr("No Suggestions"));
    main.setHintPicture(NoSuggestion);
    main.ui->guess->setEnabled(true);
    x = static_cast<std::int16_t>(1 + std::floor(program_.random().next() * N));
    main.ui->num->setText(QString());
    main.ui->Text1->setText(QString::number(g1));
    main.ui->StatusBar1->setPanelText(1, tr("Tries: 0/%1").arg(g1));
    main.g = 0;
    main.ui->lstGuesses->clear();

    unload();
}
