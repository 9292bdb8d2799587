// SPDX-FileCopyrightText: 2027 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// Which translation the player gets from the languages they read, in their
// order: the same language in the same script from any country, English at
// once where English comes first, and English where nothing shipped serves.

#include "language.h"

#include <QTest>

// The languages Numbrel ships besides English.
constexpr const char* shippedHere[] = {"de", "es", "fr", "it", "pt_BR", "nl", "pl", "ru",
                                       "uk", "tr", "ja", "ko", "zh_CN", "ar", "he"};

class LanguageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nearestShippedLanguage_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("chosen");
        const auto row = [](const char* name, std::initializer_list<const char*> wanted,
                            const char* chosen) {
            QStringList names;
            for (const char* wantedName : wanted)
                names << QString::fromLatin1(wantedName);
            QTest::newRow(name) << names << QString::fromLatin1(chosen);
        };
        row("German", {"de-DE", "de"}, "de");
        row("Austrian German", {"de-AT", "de"}, "de");
        row("Brazil's Portuguese", {"pt-BR"}, "pt_BR");
        row("Portugal's Portuguese reads Brazil's", {"pt-PT", "pt"}, "pt_BR");
        row("Portuguese, no country", {"pt"}, "pt_BR");
        row("China's Chinese", {"zh-CN", "zh-Hans-CN", "zh-Hans"}, "zh_CN");
        row("Singapore's Chinese is simplified too", {"zh-SG"}, "zh_CN");
        row("Taiwan's Chinese is traditional: English", {"zh-TW", "zh-Hant-TW", "zh-Hant"}, "");
        row("Hong Kong's Chinese: English", {"zh-HK"}, "");
        row("Canada's French", {"fr-CA"}, "fr");
        row("Mexico's Spanish", {"es-MX", "es"}, "es");
        row("Arabic of Egypt", {"ar-EG", "ar"}, "ar");
        row("Arabic of Morocco", {"ar-MA"}, "ar");
        row("Hebrew", {"he-IL"}, "he");
        row("Hebrew by its old code", {"iw"}, "he");
        row("Japanese", {"ja-JP"}, "ja");
        row("Korean", {"ko"}, "ko");
        row("Ukrainian", {"uk-UA"}, "uk");
        row("Belgium's Dutch", {"nl-BE"}, "nl");
        row("the second language when the first is not shipped", {"sv-SE", "sv", "ru-RU"}, "ru");
        row("English first: English", {"en-GB", "en", "de-DE"}, "");
        row("English of the United States", {"en-US"}, "");
        row("nothing shipped: English", {"sv-SE", "fi-FI"}, "");
        row("no language at all: English", {}, "");
        row("the C locale passed over", {"C", "it-IT"}, "it");
        row("an unknown name passed over", {"xx-YY", "tr-TR"}, "tr");
        row("Serbian in Latin is not shipped", {"sr-Latn-RS"}, "");
    }
    void nearestShippedLanguage()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, chosen);
        QStringList shipped;
        for (const char* language : shippedHere)
            shipped << QString::fromLatin1(language);
        QCOMPARE(::nearestShippedLanguage(uiLanguages, shipped), chosen);
    }

    // Where two translations of a language are shipped, the player's country
    // is preferred to the first listed.
    void theSameCountryFirst()
    {
        const QStringList shipped = {QStringLiteral("pt_BR"), QStringLiteral("pt_PT")};
        QCOMPARE(::nearestShippedLanguage({QStringLiteral("pt-PT")}, shipped),
                 QStringLiteral("pt_PT"));
        QCOMPARE(::nearestShippedLanguage({QStringLiteral("pt-AO")}, shipped),
                 QStringLiteral("pt_BR"));
    }

    // The program carries a translation for each language it lists.
    void theBuiltInTranslationsAreListed()
    {
        const QStringList shipped = shippedLanguages();
        for (const char* language : shippedHere)
            QVERIFY2(shipped.contains(QLatin1String(language)), language);
        QCOMPARE(shipped.size(), 15);
    }
};

QTEST_GUILESS_MAIN(LanguageTest)
#include "language_test.moc"
