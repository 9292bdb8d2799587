// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// The installed program's command line, run as a player would run it.

#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

class CommandLineTest : public QObject
{
    Q_OBJECT

    struct Run {
        int exitCode = -1;
        QString out;
        QString err;
    };

    // Runs the program with the arguments and the language settings given,
    // the rest of the environment as the test's (headless).
    static Run run(const QStringList& arguments, const QString& language)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& name : {u"LANGUAGE"_s, u"LC_ALL"_s, u"LC_MESSAGES"_s, u"LANG"_s})
            environment.remove(name);
        environment.insert(u"LC_ALL"_s, language);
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
        result.err = QString::fromLocal8Bit(process.readAllStandardError());
        return result;
    }

private Q_SLOTS:
    // Qt's own options are taken by Qt before the program reads the rest.
    void version_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--version") << QStringList{u"--version"_s};
        QTest::newRow("-v") << QStringList{u"-v"_s};
        QTest::newRow("after -platform") << QStringList{u"-platform"_s, u"offscreen"_s, u"-v"_s};
        QTest::newRow("after --platform")
            << QStringList{u"--platform"_s, u"offscreen"_s, u"--version"_s};
        QTest::newRow("after -style") << QStringList{u"-style"_s, u"fusion"_s, u"--version"_s};
        QTest::newRow("before -reverse") << QStringList{u"--version"_s, u"-reverse"_s};
    }
    void version()
    {
        QFETCH(QStringList, arguments);
        const Run result = run(arguments, u"C"_s);
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out, u"Numbrel 1.2.7\n"_s);
    }

    void help_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("shown");
        const QStringList options{u"-h, --help"_s, u"--help-all"_s, u"-v, --version"_s};
        QTest::newRow("English") << u"--help"_s << u"en_US.UTF-8"_s
                                 << (QStringList{u"Numbrel, a number guessing game."_s} + options);
        QTest::newRow("German") << u"--help"_s << u"de_DE.UTF-8"_s
                                << (QStringList{u"Numbrel, ein Zahlenratespiel."_s} + options);
        QTest::newRow("with Qt's")
            << u"--help-all"_s << u"C"_s
            << (options + QStringList{u"--platform"_s, u"--platformtheme"_s, u"--reverse"_s});
    }
    void help()
    {
        QFETCH(QString, option);
        QFETCH(QString, language);
        QFETCH(QStringList, shown);
        const Run result = run({option}, language);
        QCOMPARE(result.exitCode, 0);
        for (const QString& text : shown)
            QVERIFY2(result.out.contains(text),
                     qPrintable(u"missing: "_s + text + u"\n"_s + result.out));
    }

    void unknownOption()
    {
        const Run result = run({u"--cheat"_s}, u"C"_s);
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.contains(u"cheat"_s), qPrintable(result.err));
        QCOMPARE(result.out, QString());
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "commandline_test.moc"
