// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// The installed program's command line, run as a player would run it.

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

// Where the program is run: on the test's offscreen platform, as over SSH with
// no display at all, or with a display that cannot be reached.
enum class Screen { Offscreen, None, Unreachable };
// Registers the enum with Qt's meta-type system, so that a Screen can be a column of test data and
// be fetched again. It has to stand at global scope, after the whole enum is defined.
Q_DECLARE_METATYPE(Screen)

class CommandLineTest : public QObject
{
    Q_OBJECT

    using Settings = QMap<QString, QString>; // LANGUAGE, LC_ALL and the like

    struct Run {
        // Stays at -1 when the program hangs, cannot be started or crashes, so that a comparison
        // with 0 or 1 fails in each of those cases.
        int exitCode = -1;
        QString out;
        QString err;
    };

    // Runs the program with the arguments and the language settings given,
    // the rest of the environment as the test's but for the display.
    static Run run(const QStringList& arguments, const QString& language,
                   Screen display = Screen::Offscreen)
    {
        return run(arguments, {{u"LC_ALL"_s, language}}, display);
    }
    // The same with the language settings given by name: LANGUAGE, LC_ALL,
    // LC_MESSAGES and LANG; the others unset.
    static Run run(const QStringList& arguments, const QMap<QString, QString>& languageSettings,
                   Screen display = Screen::Offscreen)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& name : {u"LANGUAGE"_s, u"LC_ALL"_s, u"LC_MESSAGES"_s, u"LANG"_s})
            environment.remove(name);
        for (auto setting = languageSettings.begin(); setting != languageSettings.end(); ++setting)
            environment.insert(setting.key(), setting.value());
        if (display != Screen::Offscreen) {
            for (const QString& name : {u"QT_QPA_PLATFORM"_s, u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s})
                environment.remove(name);
        }
        if (display == Screen::Unreachable)
            environment.insert(u"DISPLAY"_s, u":4711"_s);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(NUMBREL_EXECUTABLE), arguments);
        Run result;
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished();
            return result;
        }
        if (process.exitStatus() == QProcess::NormalExit)
            result.exitCode = process.exitCode();
        result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        // Qt 6.5 and later say so when the language's locale is not installed
        // as UTF-8 (as in a minimal system); that is the system's, not ours.
        static const QRegularExpression localeNotice(
            u"Detected locale [^\n]*\n(?:[^\n]*\n)*?for more information[.]\n"_s);
        result.err = QString::fromLocal8Bit(process.readAllStandardError()).remove(localeNotice);
        return result;
    }

private Q_SLOTS:
    // Qt's own options are taken by Qt before the program reads the rest. The
    // version needs no display.
    void version_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Screen>("display");
        const QList<std::pair<const char*, Screen>> displays{
            {"offscreen", Screen::Offscreen},
            {"no display", Screen::None},
            {"unreachable display", Screen::Unreachable}};
        const QList<std::pair<const char*, QStringList>> commandLines{
            {"--version", {u"--version"_s}},
            {"-v", {u"-v"_s}},
            {"after -style", {u"-style"_s, u"fusion"_s, u"--version"_s}},
            {"before -reverse", {u"--version"_s, u"-reverse"_s}}};
        // Three displays times four command lines make twelve rows, named for instance "-v, no
        // display".
        for (const auto& [where, display] : displays) {
            for (const auto& [name, arguments] : commandLines)
                QTest::addRow("%s, %s", name, where) << arguments << display;
        }
        // Here the platform comes from the command line alone, since Screen::None takes
        // QT_QPA_PLATFORM out of the environment.
        QTest::newRow("after -platform")
            << QStringList{u"-platform"_s, u"offscreen"_s, u"-v"_s} << Screen::None;
        QTest::newRow("after --platform")
            << QStringList{u"--platform"_s, u"offscreen"_s, u"--version"_s} << Screen::None;
    }
    void version()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Screen, display);
        const Run result = run(arguments, u"C.UTF-8"_s, display);
        QCOMPARE(result.exitCode, 0);
        // The whole output is compared, final newline included, so one more line on either stream
        // fails the row.
        QCOMPARE(result.out, u"Numbrel 1.2.7\n"
                             u"License GPL-3.0-or-later: GNU GPL version 3 or later "
                             u"<https://gnu.org/licenses/gpl.html>.\n"_s);
        QCOMPARE(result.err, QString());
    }

    void help_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("language");
        QTest::addColumn<Screen>("display");
        QTest::addColumn<QStringList>("shown");
        const QString license = u"License GPL-3.0-or-later: GNU GPL version 3 or later"_s;
        // What each row expects whatever its language: the option names and the start of the
        // licence line are not translated.
        const QStringList options{u"-h, --help"_s, u"--help-all"_s, u"-v, --version"_s, license};
        QTest::newRow("English") << u"--help"_s << u"en_US.UTF-8"_s << Screen::Offscreen
                                 << (QStringList{u"Numbrel, a number guessing game."_s} + options);
        QTest::newRow("German") << u"--help"_s << u"de_DE.UTF-8"_s << Screen::Offscreen
                                << (QStringList{u"Numbrel, ein Zahlenratespiel."_s} + options);
        QTest::newRow("with Qt's")
            << u"--help-all"_s << u"C.UTF-8"_s << Screen::Offscreen
            << (options + QStringList{u"--platform"_s, u"--platformtheme"_s, u"--reverse"_s});
        QTest::newRow("no display")
            << u"--help"_s << u"en_US.UTF-8"_s << Screen::None
            << (QStringList{u"Numbrel, a number guessing game."_s} + options);
        QTest::newRow("-h, unreachable display")
            << u"-h"_s << u"de_DE.UTF-8"_s << Screen::Unreachable
            << (QStringList{u"Numbrel, ein Zahlenratespiel."_s} + options);
        // Expects less than its offscreen counterpart: --platformtheme is not asked for here.
        QTest::newRow("with Qt's, no display")
            << u"--help-all"_s << u"C.UTF-8"_s << Screen::None
            << (options + QStringList{u"--platform"_s, u"--reverse"_s});
    }
    void help()
    {
        QFETCH(QString, option);
        QFETCH(QString, language);
        QFETCH(Screen, display);
        QFETCH(QStringList, shown);
        const Run result = run({option}, language, display);
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.err, QString());
        // The texts may stand in any order and with anything between them. The first one missing
        // ends the row, and the failure shows the whole output.
        for (const QString& text : shown)
            QVERIFY2(result.out.contains(text),
                     qPrintable(u"missing: "_s + text + u"\n"_s + result.out));
    }

    // The language follows the system's settings, in the order and with the
    // fallbacks of QLocale::uiLanguages(): LANGUAGE's list first, then
    // LC_ALL, LC_MESSAGES and LANG; a language not shipped gives the next
    // one of the list, else English.
    void languageFollowsTheSystem_data()
    {
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<QString>("description");
        const QString spanish = u"Numbrel, un juego de adivinar números."_s;
        const QString french = u"Numbrel, le jeu du nombre mystère."_s;
        const QString portuguese = u"Numbrel, um jogo de adivinhar números."_s;
        const QString japanese = u"Numbrel: 数当てゲーム。"_s;
        const QString english = u"Numbrel, a number guessing game."_s;
        QTest::newRow("LANG") << Settings{{u"LANG"_s, u"es_ES.UTF-8"_s}} << spanish;
        QTest::newRow("LC_MESSAGES over LANG")
            << Settings{{u"LC_MESSAGES"_s, u"fr_FR.UTF-8"_s}, {u"LANG"_s, u"es_ES.UTF-8"_s}}
            << french;
        QTest::newRow("LC_ALL over LC_MESSAGES")
            << Settings{{u"LC_ALL"_s, u"es_MX.UTF-8"_s}, {u"LC_MESSAGES"_s, u"fr_FR.UTF-8"_s}}
            << spanish;
        QTest::newRow("LANGUAGE over LC_ALL")
            << Settings{{u"LANGUAGE"_s, u"ja"_s}, {u"LC_ALL"_s, u"fr_FR.UTF-8"_s}} << japanese;
        QTest::newRow("Portugal's Portuguese reads Brazil's")
            << Settings{{u"LANG"_s, u"pt_PT.UTF-8"_s}} << portuguese;
        QTest::newRow("Taiwan's Chinese: English")
            << Settings{{u"LANG"_s, u"zh_TW.UTF-8"_s}} << english;
        QTest::newRow("LANGUAGE's next language where the first is not shipped")
            << Settings{{u"LANGUAGE"_s, u"sv:zh_TW:ja"_s}, {u"LANG"_s, u"sv_SE.UTF-8"_s}}
            << japanese;
        QTest::newRow("English first in LANGUAGE")
            << Settings{{u"LANGUAGE"_s, u"en_GB:fr"_s}, {u"LANG"_s, u"fr_FR.UTF-8"_s}} << english;
        QTest::newRow("nothing shipped") << Settings{{u"LANG"_s, u"fi_FI.UTF-8"_s}} << english;
    }
    void languageFollowsTheSystem()
    {
        QFETCH(Settings, settings);
        QFETCH(QString, description);
        const Run result = run({u"--help"_s}, settings);
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.out.contains(description), qPrintable(result.out));
    }

    // A start that needs the display, without one: one line that says so,
    // and status 1 rather than Qt's abort.
    void withoutDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Screen>("display");
        QTest::addColumn<QString>("said");
        QTest::newRow("none") << QStringList{} << Screen::None
                              << u"numbrel: cannot open the display: "
                                 u"neither DISPLAY nor WAYLAND_DISPLAY is set\n"_s;
        // With DISPLAY set, the message names its value; with neither variable set, it says that
        // instead.
        QTest::newRow("unreachable") << QStringList{} << Screen::Unreachable
                                     << u"numbrel: cannot open the display (DISPLAY=:4711)\n"_s;
        QTest::newRow("a Qt option, unreachable")
            << QStringList{u"-reverse"_s} << Screen::Unreachable
            << u"numbrel: cannot open the display (DISPLAY=:4711)\n"_s;
        // After "--" nothing is read as an option, so "--version" prints no version here and the
        // program goes on to a normal start, which needs the display.
        QTest::newRow("an option after --") << QStringList{u"--"_s, u"--version"_s} << Screen::None
                                            << u"numbrel: cannot open the display: "
                                               u"neither DISPLAY nor WAYLAND_DISPLAY is set\n"_s;
    }
    void withoutDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Screen, display);
        QFETCH(QString, said);
        const Run result = run(arguments, u"C.UTF-8"_s, display);
        // An abort would arrive here as -1, so 1 shows that the program ended by itself.
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.err, said);
        QCOMPARE(result.out, QString());
    }

    void unknownOption()
    {
        const Run result = run({u"--cheat"_s}, u"C.UTF-8"_s);
        QCOMPARE(result.exitCode, 1);
        // Only the option's name is looked for, which leaves the rest of the wording free to
        // change.
        QVERIFY2(result.err.contains(u"cheat"_s), qPrintable(result.err));
        QCOMPARE(result.out, QString());
    }
};

// The test opens no window of its own, so it runs without a GUI application; only the child
// process needs a platform.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "commandline_test.moc"
