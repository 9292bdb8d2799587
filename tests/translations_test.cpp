// SPDX-FileCopyrightText: 2027 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// Every language the game ships, as a player whose system speaks it meets
// the game: every text seen or heard on the way through a game (the splash,
// the main window and its menus, each kind of hint, the end of a game, the
// countdown's warning, the new-number dialog, the About box, the message
// boxes, the command line's help) is in that language, Qt's own texts
// included; the tries left are told in the language's plural forms; the
// level list still picks the levels. (That no text is cut is the text-size
// suite's; the mirrored windows of Arabic and Hebrew are mirroring_test's.)

#include "about/frmabout.h"
#include "application.h"
#include "language.h"
#include "main/hints.h"
#include "messagebox.h"
#include "newnumber/newnumber.h"
#include "notice.h"
#include "showntexts.h"
#include "support.h"

#include <QComboBox>
#include <QGlyphRun>
#include <QMenu>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace
{

// A text the player meets, and where.
struct Said {
    QString where;
    QString text;
};

void noteWindow(QWidget* window, const QString& state, QList<Said>& said)
{
    if (!window->windowTitle().isEmpty())
        said.append({state + u": title"_s, window->windowTitle()});
    if (!window->accessibleName().isEmpty())
        said.append({state + u": window's name"_s, window->accessibleName()});
    for (const ShownText& shownText : shownTexts(window))
        said.append({state + u": "_s + shownText.control->objectName(), shownText.text});
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->accessibleName().isEmpty())
            said.append(
                {state + u": name of "_s + control->objectName(), control->accessibleName()});
        // The program's menus (Qt's own, such as the menu bar's for titles
        // that do not fit, are unnamed).
        if (auto* menu = qobject_cast<QMenu*>(control); menu && !menu->objectName().isEmpty())
            for (QAction* item : menu->actions())
                if (!item->isSeparator())
                    said.append({state + u": menu "_s + menu->objectName(),
                                 shown::withoutAccessKeys(item->text())});
        if (auto* combo = qobject_cast<QComboBox*>(control))
            for (int item = 0; item < combo->count(); ++item)
                said.append({state + u": item of "_s + combo->objectName(), combo->itemText(item)});
        if (auto* list = qobject_cast<QListWidget*>(control))
            for (int row = 0; row < list->count(); ++row)
                said.append({state + u": spoken item of "_s + list->objectName(),
                             list->item(row)->data(Qt::AccessibleTextRole).toString()});
    }
}

// Everything the player meets on the way through a game, in the order met.
QList<Said> everythingSaid()
{
    QList<Said> said;
    // The first secret is 50 at Medium, five tries.
    TestProgram test(QList<double>{0.5, 0.5});
    test.program->start();
    noteWindow(test.program->splashWindow().window(), u"splash"_s, said);
    test.program->splashWindow().unload();

    Form1& form = test.showMain();
    noteWindow(form.window(), u"main window"_s, said);
    // The countdown's warning, five seconds in.
    for (int second = 0; second < 5; ++second)
        if (!fire(control<QTimer>(form, u"Timer1")))
            qFatal("the countdown does not run");
    said.append({u"countdown's warning"_s, control<Notice>(form, u"notice")->accessibleName()});
    // Every kind of hint, then the last try: very close above and below,
    // higher, lower, lost.
    for (const QString& digits : {u"41"_s, u"59"_s, u"7"_s, u"90"_s, u"1"_s}) {
        guess(form, digits);
        noteWindow(form.window(), u"after "_s + digits, said);
        said.append(
            {u"spoken after "_s + digits, control<Notice>(form, u"notice")->accessibleName()});
    }
    for (const QString& text : test.messages->texts)
        said.append({u"message box"_s, text});

    NewNumber& dialog = test.program->newNumberDialog();
    noteWindow(dialog.window(), u"new-number dialog"_s, said);
    click(control<QPushButton>(dialog, u"canNum"));

    // A game won with the list hidden: the answer is announced.
    TestProgram won(QList<double>{0.5, 0.5});
    Form1& wonForm = won.showMain();
    control<MenuItem>(wonForm, u"listMnu")->trigger();
    guess(wonForm, u"41"_s);
    said.append({u"announced"_s, control<Notice>(wonForm, u"notice")->accessibleName()});
    guess(wonForm, u"50"_s);
    noteWindow(wonForm.window(), u"won"_s, said);
    for (const QString& text : won.messages->texts)
        said.append({u"message box"_s, text});
    won.program->newNumberDialog().unload();

    control<MenuItem>(form, u"timerMnu")->trigger();
    noteWindow(form.window(), u"without the timer"_s, said);

    control<MenuItem>(form, u"aboutMnu")->trigger();
    noteWindow(test.program->aboutBox().window(), u"About box"_s, said);
    // No System Info tool in the empty registry.
    click(control<QPushButton>(test.program->aboutBox(), u"cmdSysInfo"));
    said.append({u"System Info's message"_s, test.messages->texts.last()});

    // A message box as the game shows one, with Qt's button.
    QTimer::singleShot(0, [&said] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        noteWindow(box, u"message box"_s, said);
        box->close();
    });
    QtMessageBox().show(test.messages->texts.first());

    // The command line's help, the program's and Qt's own.
    said.append({u"--help"_s,
                 QCoreApplication::translate("CommandLine", "Numbrel, a number guessing game.")});
    said.append(
        {u"--version's help"_s,
         QCoreApplication::translate("QCommandLineParser", "Displays version information.")});
    said.append({u"--help's help, Qt's"_s,
                 QCoreApplication::translate("QCommandLineParser",
                                             "Displays help on commandline options.")});
    // Qt's own text boxes' menus.
    said.append({u"a text box's menu, Qt's"_s,
                 shown::withoutAccessKeys(QCoreApplication::translate("QLineEdit", "&Copy"))});
    return said;
}

// Texts that read the same in a language as in English: names, numbers,
// and words the language borrows.
bool maySayTheSame(const QString& language, const QString& text)
{
    // The program's name, its maker's, numbers and ranges.
    static const QRegularExpression noWords(u"^[0-9 ()/:.,-]*$"_s);
    if (text == u"Numbrel"_s || text == u"Tamblor"_s || noWords.match(text).hasMatch())
        return true;
    // "OK", as these languages write it on their buttons (Qt's own
    // translations among them).
    static const QStringList okAsIs = {u"de"_s,    u"es"_s, u"fr"_s, u"it"_s, u"nl"_s, u"pl"_s,
                                       u"pt_BR"_s, u"ru"_s, u"uk"_s, u"tr"_s, u"ja"_s};
    if (text == u"OK"_s)
        return okAsIs.contains(language);
    // "Version 1.2.7" in German and French.
    if (text.startsWith(u"Version "_s) || text.startsWith(u"Numbrel version "_s))
        return language == u"de"_s || language == u"fr"_s;
    // Menu titles the languages borrow, as their desktops write them.
    const QList<std::pair<QString, QString>> borrowed = {
        {u"it"_s, u"File"_s}, {u"nl"_s, u"Help"_s}, {u"fr"_s, u"Options"_s}};
    return borrowed.contains(std::pair{language, text});
}

// Each language's plural forms of the tries left, and the counts that take
// each.
struct PluralForm {
    QList<int> counts;
    QString text; // N stands for the count
};
QList<std::pair<QString, QList<PluralForm>>> pluralTable()
{
    const QList<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const QList<int> one = {1};
    const QList<int> notOne = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const QList<int> fewSlavic = {2, 3, 4};
    const QList<int> manySlavic = {0, 5, 6, 7, 8, 9, 10};
    return {
        {u"de"_s, {{all, u"A, verbleibende Versuche: N"_s}}},
        {u"es"_s, {{one, u"A, queda N intento"_s}, {notOne, u"A, quedan N intentos"_s}}},
        // French counts 0 as one.
        {u"fr"_s,
         {{{0, 1}, u"A, il te reste N essai"_s},
          {{2, 3, 4, 5, 6, 7, 8, 9, 10}, u"A, il te reste N essais"_s}}},
        {u"it"_s, {{one, u"A, ti resta N tentativo"_s}, {notOne, u"A, ti restano N tentativi"_s}}},
        {u"pt_BR"_s, {{all, u"A, chances restantes: N"_s}}},
        {u"nl"_s, {{one, u"A, nog N poging over"_s}, {notOne, u"A, nog N pogingen over"_s}}},
        {u"pl"_s,
         {{one, u"A, pozostała N próba"_s},
          {fewSlavic, u"A, pozostały N próby"_s},
          {manySlavic, u"A, pozostało N prób"_s}}},
        {u"ru"_s,
         {{one, u"A, осталась N попытка"_s},
          {fewSlavic, u"A, осталось N попытки"_s},
          {manySlavic, u"A, осталось N попыток"_s}}},
        {u"uk"_s,
         {{one, u"A, залишилася N спроба"_s},
          {fewSlavic, u"A, залишилося N спроби"_s},
          {manySlavic, u"A, залишилося N спроб"_s}}},
        {u"tr"_s, {{all, u"A, kalan deneme: N"_s}}},
        {u"ja"_s, {{all, u"A、残り N 回"_s}}},
        {u"ko"_s, {{all, u"A, 남은 시도: N번"_s}}},
        {u"zh_CN"_s, {{all, u"A，剩余次数：N"_s}}},
        // Arabic: the singular after the number for none, the number after
        // the noun for one, the dual for two, the plural from three to ten.
        {u"ar"_s,
         {{{0}, u"A، بقيت N محاولة"_s},
          {one, u"A، بقيت محاولة N"_s},
          {{2}, u"A، بقيت محاولتان N"_s},
          {{3, 4, 5, 6, 7, 8, 9, 10}, u"A، بقيت N محاولات"_s}}},
        {u"he"_s, {{one, u"A, נותר ניסיון N"_s}, {notOne, u"A, נותרו N ניסיונות"_s}}},
    };
}

} // namespace

class TranslationsTest : public QObject, ProgramFixture
{
    Q_OBJECT

    QList<Said> english;

private Q_SLOTS:
    void initTestCase()
    {
        setUpApplication(*qApp, QLocale(QLocale::English, QLocale::UnitedStates));
        english = everythingSaid();
    }
    void cleanup()
    {
        test.reset();
        setUpApplication(*qApp, QLocale(QLocale::English, QLocale::UnitedStates));
        VERIFY_NO_WINDOWS_LEFT();
    }

    void everyTextTranslated_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : shippedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyTextTranslated()
    {
        QFETCH(QString, language);
        setUpApplication(*qApp, QLocale(language));
        const QList<Said> translated = everythingSaid();
        QStringList faults;
        if (translated.size() != english.size()) {
            for (const Said& one : translated)
                faults.append(one.where);
            QStringList inEnglish;
            for (const Said& one : english)
                inEnglish.append(one.where);
            QFAIL(qPrintable(u"%1 texts met where English has %2:\n"_s.arg(translated.size())
                                 .arg(english.size()) +
                             faults.join(u"\n"_s) + u"\nin English:\n"_s +
                             inEnglish.join(u"\n"_s)));
        }
        for (int i = 0; i < english.size(); ++i) {
            if (translated[i].where != english[i].where)
                faults.append(u"met in another order: "_s + translated[i].where + u" where "_s +
                              english[i].where);
            else if (translated[i].text.isEmpty())
                faults.append(english[i].where + u": empty"_s);
            else if (translated[i].text == english[i].text &&
                     !maySayTheSame(language, english[i].text))
                faults.append(english[i].where + u": \""_s + english[i].text +
                              u"\" is in English"_s);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n"_s)));
    }

    // Every text is drawn in the windows' font or a face the system falls
    // back on for its script: none has a glyph missing, which Qt would draw
    // as a box.
    void everyScriptDrawn_data() { everyTextTranslated_data(); }
    void everyScriptDrawn()
    {
        QFETCH(QString, language);
        setUpApplication(*qApp, QLocale(language));
        QStringList faults;
        for (const Said& said : everythingSaid()) {
            QTextLayout layout(said.text, QApplication::font());
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            for (const QGlyphRun& run : layout.glyphRuns())
                if (run.glyphIndexes().contains(0))
                    faults.append(said.where + u": \""_s + said.text +
                                  u"\" has a glyph missing in "_s + run.rawFont().familyName());
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n"_s)));
    }

    // What a screen reader hears after a guess ends with the tries left, in
    // the language's plural form for each count from 0 to 10 (Hard has ten
    // tries). "A" stands for the answer before it.
    void pluralForms_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("told");
        for (const auto& [language, forms] : pluralTable())
            for (const PluralForm& form : forms)
                for (const int count : form.counts)
                    QTest::newRow(qPrintable(u"%1, %2"_s.arg(language).arg(count)))
                        << language << count
                        << QString(form.text).replace(u'N', QString::number(count));
    }
    void pluralForms()
    {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, told);
        setUpApplication(*qApp, QLocale(language));
        QCOMPARE(spokenAnswer(QString(), u"A"_s, count), told);
    }

    // Every language shipped has its forms in the table.
    void pluralFormsForEveryLanguage()
    {
        QStringList inTable;
        for (const auto& row : pluralTable())
            inTable.append(row.first);
        QStringList shipped = shippedLanguages();
        shipped.sort();
        inTable.sort();
        QCOMPARE(inTable, shipped);
    }
};

NUMBREL_TEST_MAIN(TranslationsTest)
#include "translations_test.moc"
