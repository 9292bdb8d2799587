// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"

#include "applicationid.h"
#include "commandlineoutput.h"
#include "language.h"
#include "qttranslations.h"
#include "systemcolours.h"
#include "title.h"
#include "twips.h"
#include "version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFont>
#include <QFontDatabase>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace
{

// The object name of the translators installed here, to find them again.
const QString translatorName = QStringLiteral("numbrel-translator");

void installTranslator(QApplication& app, const QString& file, const QString& folder)
{
    auto* translator = new QTranslator(&app);
    translator->setObjectName(translatorName);
    if (translator->load(file, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

void installTranslations(QApplication& app, const QLocale& locale)
{
    for (QTranslator* earlier :
         app.findChildren<QTranslator*>(translatorName, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(earlier);
        delete earlier;
    }
    // One language for all texts: the program's nearest to the player's,
    // and Qt's own in the same one. English needs no translation.
    const QString language = nearestShippedLanguage(locale.uiLanguages(), shippedLanguages());
    if (!language.isEmpty()) {
        // Qt's own texts (standard buttons, the text boxes' menus, the
        // command line's help), where the system has them.
        installTranslator(app, QStringLiteral("qtbase_") + language, qtTranslationsFolder());
        // The program's, built in.
        installTranslator(app, QStringLiteral("numbrel_") + language, QStringLiteral(":/i18n"));
    }
    // The windows read the way the language is written: mirrored for
    // Arabic and Hebrew.
    QGuiApplication::setLayoutDirection(language.isEmpty() ? Qt::LeftToRight
                                                           : QLocale(language).textDirection());
}

// Qt's own texts of the command line's help, which Qt's translations lack
// in some languages (Qt 6.4 renamed the help option's). The program's
// translations carry them too, and are asked before Qt's.
[[maybe_unused]] constexpr const char* qtCommandLineTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
};

// Messages Qt gives while it opens the display, held back until it is known
// whether it could: a failure is then told in one line of the program's own.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> heldMessages;
QtMessageHandler handlerBefore = nullptr;

void holdWhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // Qt would abort() here. Nothing of the program exists yet.
        const QString line = displayFailure(qEnvironmentVariable("DISPLAY"),
                                            qEnvironmentVariable("WAYLAND_DISPLAY"));
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages.push_back({type, QByteArray(context.category), text});
}

} // namespace

bool asksOnlyForInformation(int argc, const char* const argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--")
            break;
        for (const std::string_view option :
             {"-h", "--help", "-?", "--help-all", "-v", "--version"})
            if (argument == option)
                return true;
    }
    return false;
}

QString displayFailure(const QString& display, const QString& waylandDisplay)
{
    const QString start = QStringLiteral("numbrel: cannot open the display");
    if (display.isEmpty() && waylandDisplay.isEmpty())
        return start + QStringLiteral(": neither DISPLAY nor WAYLAND_DISPLAY is set");
    QStringList tried;
    if (!waylandDisplay.isEmpty())
        tried << QStringLiteral("WAYLAND_DISPLAY=") + waylandDisplay;
    if (!display.isEmpty())
        tried << QStringLiteral("DISPLAY=") + display;
    return start + QStringLiteral(" (") + tried.join(QStringLiteral(", ")) + QStringLiteral(")");
}

std::unique_ptr<QApplication> openDisplay(int& argc, char** argv)
{
    // The help and the version are shown without any display.
    if (asksOnlyForInformation(argc, argv))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    askForSystemColours();
    handlerBefore = qInstallMessageHandler(holdWhileOpening);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(handlerBefore);
    useStyleForSystemColours(*app);
    for (const HeldMessage& message : std::exchange(heldMessages, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    return app;
}

bool isChosenFont(const QFont& platformFont)
{
    // Where no desktop tells Qt the player's font (a bare window manager, the
    // offscreen platform), its themes name a generic stand-in.
    return !(platformFont.family() == QLatin1String("Sans Serif") &&
             platformFont.pointSizeF() == 9);
}

std::optional<QFont> playersFont()
{
    const QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (!isChosenFont(font))
        return std::nullopt;
    return font;
}

void useWindowFont(const QFont& font)
{
    // The windows' scale follows the application's font.
    QApplication::setFont(font);
}

void setUpApplication(QApplication& app, const QLocale& locale)
{
    QApplication::setApplicationName(programTitle());
    QApplication::setApplicationVersion(QString::fromLatin1(NumbrelVersion::Text));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(NumbrelApplication::Id));

    // The player's text size where the desktop tells it, else the design's.
    useWindowFont(playersFont().value_or(twips::designFont()));
    // The program decides when it ends: when its last window has closed.
    QApplication::setQuitOnLastWindowClosed(false);

    QLocale::setDefault(locale);
    installTranslations(app, locale);
}

void readCommandLine(const QApplication& app)
{
    const QString license = QString::fromUtf8(NumbrelApplication::LicenseLine);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "Numbrel, a number guessing game.") +
        QLatin1Char('\n') + license);
    parser.addHelpOption();
    // Qt's own version option, with the licence under the version.
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("QCommandLineParser", "Displays version information."));
    parser.addOption(version);
    parser.process(app);
    if (parser.isSet(version)) {
        const QString text = QCoreApplication::applicationName() + QLatin1Char(' ') +
                             QCoreApplication::applicationVersion() + QLatin1Char('\n') + license +
                             QLatin1Char('\n');
        showCommandLineOutput(text);
        std::exit(EXIT_SUCCESS);
    }
}
