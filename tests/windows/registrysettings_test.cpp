// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings in the Windows registry: where they are, what counts as a
// value, that a bad one is replaced, that a key the user may not write is
// left alone and that nothing else is touched; and the options kept there
// from one run of the game to the next.

#include "support.h"
#include "windows/registrysettingsstore.h"

#include <QLineEdit>
#include <aclapi.h>
#include <optional>
#include <windows.h>

namespace
{

// Under HKEY_CURRENT_USER, in place of "Software": the tests' own.
const QString base = QStringLiteral("Software\\Numbrel Tests");
const QString application = QStringLiteral("Numbrel");
const QString section = QStringLiteral("Settings");
// Must stay in step with base, application and section: the tests place and check values here
// directly, while the store has to reach the same key from the names.
const QString sectionPath = base + u"\\Numbrel\\Settings"_s;
// None of the stored texts equals this one, so getting it back shows that the store turned the
// value down or found none.
const QString fallback = QStringLiteral("<default>");

// The pointer borrows the string's own buffer, which ends in a zero. It holds only while the
// string lives unchanged; a temporary lasts just to the end of the calling expression.
const wchar_t* wide(const QString& text)
{
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

// A value as the registry holds it.
struct Value {
    DWORD type = REG_NONE;
    QByteArray bytes;
    // The type counts as well as the bytes, so the same text as REG_SZ and as REG_EXPAND_SZ is not
    // equal.
    bool operator==(const Value&) const = default;
};

// The size is in bytes, two for each UTF-16 unit: "off" gives 6, or 8 with the closing zero.
// Without it the result is a text that the registry stores but that is not terminated.
QByteArray utf16(const QString& text, bool terminated = true)
{
    QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    if (terminated)
        bytes.append(2, '\0');
    return bytes;
}

Value text(const QString& value)
{
    return {REG_SZ, utf16(value)};
}

// Creates the key and any missing parents, then stores type and bytes just as given, so malformed
// values can be set up too. False means that either the key or the value was refused.
bool setValue(const QString& keyPath, const QString& name, const Value& value)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, wide(keyPath), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
        return false;
    const LSTATUS status = RegSetValueExW(key, wide(name), 0, value.type,
                                          reinterpret_cast<const BYTE*>(value.bytes.constData()),
                                          static_cast<DWORD>(value.bytes.size()));
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

// Reads past the store, straight from the registry, so that a test does not check the store with
// itself. A missing key, a missing value and a failed query all give nullopt.
std::optional<Value> valueOf(const QString& keyPath, const QString& name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, wide(keyPath), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return std::nullopt;
    Value value;
    DWORD size = 0;
    // With no buffer this call reports only type and size; the second one needs that size as the
    // room it may fill.
    LSTATUS status = RegQueryValueExW(key, wide(name), nullptr, &value.type, nullptr, &size);
    if (status == ERROR_SUCCESS) {
        value.bytes.resize(size);
        status = RegQueryValueExW(key, wide(name), nullptr, &value.type,
                                  reinterpret_cast<BYTE*>(value.bytes.data()), &size);
    }
    RegCloseKey(key);
    if (status != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

// Opens without creating, so asking does not itself make the key. A key that may not be read also
// counts as absent.
bool keyExists(const QString& keyPath)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, wide(keyPath), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

// Everything under a key: its values and its subkeys' values, by path.
QMap<QString, Value> everythingUnder(const QString& keyPath)
{
    QMap<QString, Value> found;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, wide(keyPath), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return found;
    // Room for the longest value name the registry allows, 16383 characters, and its closing zero.
    // It takes 32 KB of stack at each level of the recursion below.
    wchar_t name[16384];
    for (DWORD index = 0;; ++index) {
        // Goes in as the room in the buffer and comes back as the name's length, so it is set
        // afresh each round; otherwise a short name would leave too little room for a longer one
        // after it.
        DWORD length = 16384;
        if (RegEnumValueW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        const QString valueName = QString::fromWCharArray(name, static_cast<qsizetype>(length));
        if (const auto value = valueOf(keyPath, valueName))
            found.insert(keyPath + u':' + valueName, *value);
    }
    // The names are gathered first so that this key is closed before the recursion opens its
    // subkeys. A subkey without values adds no entry to the result.
    QStringList subkeys;
    for (DWORD index = 0;; ++index) {
        DWORD length = 16384;
        if (RegEnumKeyExW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        subkeys.append(QString::fromWCharArray(name, static_cast<qsizetype>(length)));
    }
    RegCloseKey(key);
    for (const QString& subkey : subkeys)
        found.insert(everythingUnder(keyPath + u'\\' + subkey));
    return found;
}

// Takes the right to set values, and to make subkeys, from everyone, as a
// player would with regedit's permissions; reading stays allowed.
bool makeReadOnly(const QString& keyPath)
{
    HKEY key = nullptr;
    // READ_CONTROL is needed to fetch the present access list and WRITE_DAC to replace it.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, wide(keyPath), 0, READ_CONTROL | WRITE_DAC, &key) !=
        ERROR_SUCCESS)
        return false;
    // Points into the descriptor, so it is not freed by itself, and the descriptor must stay until
    // the new list has been built from it.
    PACL granted = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    bool made = GetSecurityInfo(key, SE_REGISTRY_KEY, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                &granted, nullptr, &descriptor) == ERROR_SUCCESS;
    EXPLICIT_ACCESS_W deny{};
    wchar_t everyone[] = L"EVERYONE";
    BuildExplicitAccessWithNameW(&deny, everyone, KEY_SET_VALUE | KEY_CREATE_SUB_KEY, DENY_ACCESS,
                                 NO_INHERITANCE);
    PACL acl = nullptr;
    // The denial is merged into the existing list, ahead of the entries that allow, so it wins
    // over the user's own rights while the other rights remain. Each step runs only if the one
    // before it worked.
    made = made && SetEntriesInAclW(1, &deny, granted, &acl) == ERROR_SUCCESS &&
           SetSecurityInfo(key, SE_REGISTRY_KEY, DACL_SECURITY_INFORMATION, nullptr, nullptr, acl,
                           nullptr) == ERROR_SUCCESS;
    // LocalFree accepts null, so this cleanup serves the failed paths as well.
    LocalFree(acl);
    LocalFree(descriptor);
    RegCloseKey(key);
    return made;
}

} // namespace

// Runs against the real registry, but below base except for one path comparison. Each test starts
// and ends with that tree removed, and most compare the store's work with what the helpers above
// read directly.
class RegistrySettingsTest : public QObject, ProgramFixture
{
    Q_OBJECT

    static void removeTestKeys() { RegDeleteTreeW(HKEY_CURRENT_USER, wide(base)); }

    // The values the tests put around the one they look at, which no save
    // may touch.
    static void placeNeighbours()
    {
        // The length is given because the bytes contain zeros, at which the array would otherwise
        // end after the first byte. The other three neighbours are also called Timer, so a save
        // that lands in a wrong key shows up.
        QVERIFY(setValue(sectionPath, u"Other"_s, {REG_DWORD, QByteArray("\x07\0\0\0", 4)}));
        QVERIFY(setValue(sectionPath + u"\\Sub"_s, u"Timer"_s, text(u"kept"_s)));
        QVERIFY(setValue(base + u"\\Numbrel\\Elsewhere"_s, u"Timer"_s, text(u"kept too"_s)));
        QVERIFY(setValue(base + u"\\Other Game\\Settings"_s, u"Timer"_s, text(u"not ours"_s)));
    }

    // Everything the tests' key holds but the one value.
    static QMap<QString, Value> allBut(const QString& name)
    {
        QMap<QString, Value> all = everythingUnder(base);
        // Removing a name that is not there does nothing, so the result is comparable before and
        // after the first save.
        all.remove(sectionPath + u':' + name);
        return all;
    }

private Q_SLOTS:
    // Clears what an interrupted earlier run may have left, since cleanup would not have run then.
    void init() { removeTestKeys(); }
    void cleanup()
    {
        // The program goes before the keys, so anything written while it is destroyed is removed
        // too.
        test.reset();
        VERIFY_NO_WINDOWS_LEFT();
        removeTestKeys();
    }

    // Where a Windows program keeps a user's settings, under the names the
    // game gives: other programs and the player's own tools find them there.
    void theSettingsKey()
    {
        const RegistrySettingsStore store;
        QCOMPARE(store.keyPath(u"Numbrel"_s, u"Settings"_s), u"Software\\Numbrel\\Settings"_s);
    }

    void readingAValue_data()
    {
        QTest::addColumn<std::optional<Value>>("stored");
        QTest::addColumn<QString>("read");
        // A value holds at most 1024 characters.
        const QString longest(1024, u'x');
        // One past the limit, to pair with the longest text that is still read.
        const QString tooLong(1025, u'x');
        QTest::newRow("text") << std::optional(text(u"off"_s)) << u"off"_s;
        QTest::newRow("empty text") << std::optional(text(u""_s)) << u""_s;
        QTest::newRow("not German but Unicode")
            << std::optional(text(u"Größe ✓ 𝄞"_s)) << u"Größe ✓ 𝄞"_s;
        QTest::newRow("text without its closing zero")
            << std::optional(Value{REG_SZ, utf16(u"off"_s, false)}) << u"off"_s;
        QTest::newRow("the longest text") << std::optional(text(longest)) << longest;
        QTest::newRow("absent") << std::optional<Value>() << fallback;
        QTest::newRow("a number") << std::optional(Value{REG_DWORD, QByteArray(4, '\0')})
                                  << fallback;
        QTest::newRow("text to expand")
            << std::optional(Value{REG_EXPAND_SZ, utf16(u"off"_s)}) << fallback;
        QTest::newRow("several texts")
            << std::optional(Value{REG_MULTI_SZ, utf16(u"off"_s) + QByteArray(2, '\0')})
            << fallback;
        QTest::newRow("the text's bytes as bytes")
            << std::optional(Value{REG_BINARY, utf16(u"off"_s)}) << fallback;
        QTest::newRow("no bytes of no type") << std::optional(Value{REG_NONE, {}}) << fallback;
        QTest::newRow("one character too many") << std::optional(text(tooLong)) << fallback;
        QTest::newRow("far too long") << std::optional(text(QString(100000, u'x'))) << fallback;
        // The terminated text is 8 bytes; keeping 7 cuts its last UTF-16 unit in half.
        QTest::newRow("an odd number of bytes")
            << std::optional(Value{REG_SZ, utf16(u"off"_s).left(7)}) << fallback;
        // Stored whole, as the helper goes by the string's size. A reader that stopped at the
        // first zero would return "o".
        QTest::newRow("a zero inside")
            << std::optional(text(u"o"_s + QChar(u'\0') + u"ff"_s)) << fallback;
        // 0xD834 must be followed by a low surrogate, and "o" is none. The Unicode row above holds
        // the whole pair, 0xD834 0xDD1E, and is read as text.
        QTest::newRow("half of a surrogate pair")
            << std::optional(text(QChar(0xD834) + u"off"_s)) << fallback;
    }
    // Whatever was there, a save leaves the text saved, and nothing else
    // changed.
    void readingAValue()
    {
        QFETCH(std::optional<Value>, stored);
        QFETCH(QString, read);
        placeNeighbours();
        if (stored)
            QVERIFY(setValue(sectionPath, u"Timer"_s, *stored));
        RegistrySettingsStore store(base);
        QCOMPARE(store.read(application, section, u"Timer"_s, fallback), read);

        const QMap<QString, Value> before = allBut(u"Timer"_s);
        store.write(application, section, u"Timer"_s, u"on"_s);
        // Compared as raw data: the save must leave REG_SZ and 6 bytes, "on" with its closing
        // zero, even where another type stood before.
        QCOMPARE(valueOf(sectionPath, u"Timer"_s), std::optional(text(u"on"_s)));
        QCOMPARE(store.read(application, section, u"Timer"_s, fallback), u"on"_s);
        QCOMPARE(allBut(u"Timer"_s), before);
    }

    void aKeyThatIsNotThereYet()
    {
        RegistrySettingsStore store(base);
        QCOMPARE(store.read(application, section, u"List Guesses"_s, fallback), fallback);
        QVERIFY(!keyExists(sectionPath)); // reading makes nothing
        store.write(application, section, u"List Guesses"_s, u"True"_s);
        QCOMPARE(valueOf(sectionPath, u"List Guesses"_s), std::optional(text(u"True"_s)));
    }

    void namesThatWouldNameAnotherKey_data()
    {
        QTest::addColumn<QString>("application");
        QTest::addColumn<QString>("section");
        QTest::newRow("a backslash in the application") << u"Numbrel\\Settings"_s << u"X"_s;
        // Simply joined, these names would lead to the neighbour in Settings\Sub, and the read
        // would return "kept" instead of the default.
        QTest::newRow("a backslash in the section") << u"Numbrel"_s << u"Settings\\Sub"_s;
        QTest::newRow("no application") << u""_s << u"Settings"_s;
        QTest::newRow("no section") << u"Numbrel"_s << u""_s;
    }
    void namesThatWouldNameAnotherKey()
    {
        // These locals hide the file-wide names of the same spelling, so the store gets the row's
        // values.
        QFETCH(QString, application);
        QFETCH(QString, section);
        placeNeighbours();
        const QMap<QString, Value> before = everythingUnder(base);
        RegistrySettingsStore store(base);
        QCOMPARE(store.read(application, section, u"Timer"_s, fallback), fallback);
        store.write(application, section, u"Timer"_s, u"on"_s);
        QCOMPARE(everythingUnder(base), before);
    }

    // A player who made the key read-only keeps what it holds.
    void aKeyTheUserMayNotWrite()
    {
        placeNeighbours();
        QVERIFY(setValue(sectionPath, u"Timer"_s, text(u"off"_s)));
        // Comes after the values are placed, since from here on neither a value nor a subkey can
        // be added to this key.
        QVERIFY(makeReadOnly(sectionPath));
        if (setValue(sectionPath, u"Probe"_s, text(u"written"_s)))
            QSKIP("This system lets the user set values in a key that denies it");
        const QMap<QString, Value> before = everythingUnder(base);
        RegistrySettingsStore store(base);
        QCOMPARE(store.read(application, section, u"Timer"_s, fallback), u"off"_s);
        // Timer exists and List Guesses does not, so both replacing a value and adding one are
        // tried.
        store.write(application, section, u"Timer"_s, u"on"_s);
        store.write(application, section, u"List Guesses"_s, u"True"_s);
        QCOMPARE(everythingUnder(base), before);
    }

    // The game's two options, from one run to the next.
    void optionsLastFromOneRunToTheNext()
    {
        // Each start builds a new program and a new store over the same keys, so only the registry
        // can carry the options across.
        const auto start = [this] {
            test = std::make_unique<TestProgram>(QList<double>{0.5},
                                                 std::make_unique<RegistrySettingsStore>(base));
            return &test->showMain();
        };
        const auto options = [this] {
            return std::pair(control<MenuItem>(main(), u"timerMnu")->isChecked(),
                             control<QListWidget>(main(), u"lstGuesses")->isVisible());
        };
        start();
        // With nothing stored, both options start switched on.
        QCOMPARE(options(), std::pair(true, true));
        QVERIFY(press(main(), Qt::Key_L, Qt::ControlModifier));
        QVERIFY(press(main(), Qt::Key_T, Qt::ControlModifier));
        QVERIFY(press(main(), Qt::Key_Q, Qt::ControlModifier));
        QCOMPARE(test->ends, 1);
        QCOMPARE(valueOf(sectionPath, u"Timer"_s), std::optional(text(u"off"_s)));
        // The text is "True" although the list has just been hidden: the next start reads it and
        // leaves the list hidden.
        QCOMPARE(valueOf(sectionPath, u"List Guesses"_s), std::optional(text(u"True"_s)));
        QCOMPARE(everythingUnder(base).size(), 2);

        // Ends the first program before the second is built; the assignment in start alone would
        // build the new one while the old still existed.
        test.reset();
        start();
        QCOMPARE(options(), std::pair(false, false));
    }
};

NUMBREL_TEST_MAIN(RegistrySettingsTest)
#include "registrysettings_test.moc"
