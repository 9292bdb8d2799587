// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// Setting the application up: the names the desktop and the settings store
// know it by, and the translations that follow the locale.

#include "application.h"
#include "language.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace
{

QString contents(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

const QLocale english(QLocale::English, QLocale::UnitedStates);

} // namespace

class ApplicationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { setUpApplication(*qApp, english); }

    void namesAndVersion()
    {
        setUpApplication(*qApp, english);
        // The settings are kept under the program's name.
        QCOMPARE(QCoreApplication::applicationName(), u"Numbrel"_s);
        QCOMPARE(QCoreApplication::applicationVersion(), u"1.2.7"_s);
        QVERIFY(!QApplication::quitOnLastWindowClosed());
    }

    // The desktop matches the running program to its desktop entry, and so to
    // its icon and AppStream metadata, by the desktop file name.
    void desktopFileNameNamesTheInstalledFiles()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows has no desktop entries");
#endif
        setUpApplication(*qApp, english);
        const QString name = QGuiApplication::desktopFileName();
        // Published in the installed files' names: it never changes.
        QCOMPARE(name, u"io.github.tamblor.numbrel"_s);
        const QString data = QStringLiteral(NUMBREL_BINARY_DIR "/data/");
        const QString entry = contents(data + name + u".desktop"_s);
        QVERIFY2(!entry.isEmpty(), qPrintable(u"no desktop entry "_s + name + u".desktop"_s));
        QVERIFY(entry.split(u'\n').contains(u"Icon="_s + name));
        const QString metainfo = contents(data + name + u".metainfo.xml"_s);
        QVERIFY(metainfo.contains(u"<id>"_s + name + u"</id>"_s));
        QVERIFY(metainfo.contains(u"<launchable type=\"desktop-id\">"_s + name +
                                  u".desktop</launchable>"_s));
        // Its newest release is this version.
        const QRegularExpressionMatch release =
            QRegularExpression(u"<release version=\"([^\"]*)\""_s).match(metainfo);
        QVERIFY(release.hasMatch());
        QCOMPARE(release.captured(1), QCoreApplication::applicationVersion());
    }

    // The nearest language shipped to the locale's, English where none is;
    // each call replaces the translations of the one before.
    void translationsFollowTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("higher");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("cancel"); // a text of Qt's own
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << u"Höher!"_s
                                << u"Schwer(0-999)"_s << u"Abbrechen"_s;
        QTest::newRow("Austrian German") << QLocale(QLocale::German, QLocale::Austria)
                                         << u"Höher!"_s << u"Schwer(0-999)"_s << u"Abbrechen"_s;
        QTest::newRow("Swiss German") << QLocale(QLocale::German, QLocale::Switzerland)
                                      << u"Höher!"_s << u"Schwer(0-999)"_s << u"Abbrechen"_s;
        QTest::newRow("English") << english << u"Higher!"_s << u"Hard(0-999)"_s << u"Cancel"_s;
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France)
                                << u"Plus grand\u00a0!"_s << u"Difficile(0-999)"_s << u"Annuler"_s;
        QTest::newRow("Portugal's Portuguese, as Brazil's")
            << QLocale(QLocale::Portuguese, QLocale::Portugal) << u"Maior!"_s << u"Difícil(0-999)"_s
            << u"Cancelar"_s;
        // Not shipped: English, Qt's texts too.
        QTest::newRow("Swedish") << QLocale(QLocale::Swedish, QLocale::Sweden) << u"Higher!"_s
                                 << u"Hard(0-999)"_s << u"Cancel"_s;
        QTest::newRow("Taiwan's Chinese")
            << QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan)
            << u"Higher!"_s << u"Hard(0-999)"_s << u"Cancel"_s;
        QTest::newRow("C") << QLocale::c() << u"Higher!"_s << u"Hard(0-999)"_s << u"Cancel"_s;
    }
    void translationsFollowTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, higher);
        QFETCH(QString, item);
        QFETCH(QString, cancel);
        // From German to the locale of the row, so that every row shows
        // that the earlier translations are gone.
        setUpApplication(*qApp, QLocale(QLocale::German, QLocale::Germany));
        setUpApplication(*qApp, locale);
        QCOMPARE(QLocale(), locale);
        QCOMPARE(QCoreApplication::translate("Form1", "Higher!"), higher);
        QCOMPARE(QCoreApplication::translate("NewNumber", "Hard(0-999)"), item);
        if (cancel.isEmpty())
            return; // the system may have Qt's French
#ifdef Q_OS_WIN
        // Built into the program for every language it speaks: Windows has
        // no Qt of its own to take them from.
        for (const QString& language : shippedLanguages()) {
            QTranslator qt;
            QVERIFY2(qt.load(u":/i18n/qt/qtbase_"_s + language + u".qm"_s),
                     qPrintable(u"Qt's texts in "_s + language + u" are not built in"_s));
            QVERIFY(!qt.translate("QPlatformTheme", "Cancel").isEmpty());
        }
#else
        // The system's, where its Qt has them.
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u"/qtbase_de.qm"_s))
            QSKIP("Qt's own German translation is not installed");
#endif
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    }
};

QTEST_MAIN(ApplicationTest)
#include "application_test.moc"
