// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// Tests of the System Info lookup: GetKeyValue and StartSysInfo over a table-driven fake registry,
// the system file test on real files, and PathRegistry on search paths built in temporary folders.

#include "about/sysinfo.h"
#include "filetest.h"
#include "linux/pathregistry.h"
#include "sysinfo/fakes.h"
#include "sysinfo/harness.h"
#include "sysinfoservices.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using sysinfo::fakes::FakeFileTest;
using sysinfo::fakes::FakeLauncher;
using sysinfo::fakes::FakeRegistry;
using sysinfo::fakes::RecordingRegistry;
namespace winapi = sysinfo::fakes::winapi;

// Feeds tables of arranged registries and folders to the lookup and compares what it returned,
// started, asked and showed with the expected values. The fakes also record how keys were opened
// and closed, and checkKeysHandled() reads that record at the end of a case, so a key left open
// fails the case even when the result was right. Fakes and temporary folders are built anew inside
// the case bodies, so that no state passes from one case to the next. The launcher is a fake
// throughout: it notes the program it is asked for, which lets the tables name programs that do
// not exist.
const std::string MsinfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string MsinfoValue = "PATH";
// The two keys hold different things: PATH of the first is the program itself, while MSINFO of
// this one is a folder, to which the tests expect "\MSINFO32.EXE" to be added.
const std::string LocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string LocationValue = "MSINFO";
const std::string Unavailable = "System Information Is Unavailable At This Time";

// GetKeyValue reads a value into a buffer of 1024 characters.
const std::size_t valueBuffer = 1024;

std::vector<unsigned char> bytes(const std::string& text)
{
    // The braces choose the constructor that takes a range, since string iterators do not convert
    // to unsigned char. Zero bytes inside the text are copied like the others, and none is added.
    return {text.begin(), text.end()};
}

// The text followed by a terminating zero byte, as Windows stores it.
std::vector<unsigned char> terminated(const std::string& text)
{
    std::vector<unsigned char> result = bytes(text);
    result.push_back(0);
    return result;
}

// Every key is opened under HKEY_LOCAL_MACHINE for reading only, and closed exactly once.
void checkKeysHandled(const FakeRegistry& registry)
{
    // Opens that fail are recorded too: the cases of keys that do not open expect one entry here
    // and no close.
    for (const FakeRegistry::OpenCall& open : registry.opens) {
        CHECK_EQ(open.root, winapi::HkeyLocalMachine);
        CHECK_EQ(open.access, winapi::KeyRead);
    }
    CHECK(registry.openKeys.empty());
    CHECK_EQ(registry.badCloses, 0);
}

// The root is not compared here, because one PathRegistry case asks for a key under
// HkeyCurrentUser on purpose. Closes are matched against the keys that did open, since the number
// of successful opens differs from case to case.
void checkKeysHandled(const RecordingRegistry& registry)
{
    for (const FakeRegistry::OpenCall& open : registry.opens)
        CHECK_EQ(open.access, winapi::KeyRead);
    CHECK(registry.held.empty());
    CHECK_EQ(registry.closes, registry.openedKeys);
    CHECK_EQ(registry.badCloses, 0);
    CHECK_EQ(registry.badQueries, 0);
}

// Collects the messages StartSysInfo shows.
struct Messages {
    std::vector<std::string> shown;
    sysinfo::MessageSink sink()
    {
        // The sink keeps a pointer to this object, so the Messages must stay alive and in place
        // for as long as the sink may be called.
        return [this](const std::string& text) { shown.push_back(text); };
    }
};

// A folder under the system's temporary folder, removed with everything in it.
class TempFolder
{
public:
    TempFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "numbrel-sysinfo-XXXXXX").string();
        // mkdtemp writes the name it chose over the six X in the buffer, which is why pattern is a
        // writable string and is copied to path_ only afterwards. If it fails, the constructor
        // throws, the destructor does not run and nothing is removed.
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    // A copy would hold the same path, and the first of the two to go would remove the folder
    // under the other.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder()
    {
        // With an error code, remove_all reports a file system failure there and does not throw.
        // An exception leaving a destructor would end the whole test program.
        std::error_code error;
        fs::remove_all(path_, error);
    }

    const fs::path& path() const { return path_; }

    // Creates a file at relative (and the folders it is in) with the given permissions.
    std::string file(const std::string& relative, fs::perms perms = fs::perms::owner_all) const
    {
        // relative must not begin with "/": the path operator would then drop path_ and the file
        // would land outside the temporary folder.
        const fs::path file = path_ / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "#!/bin/sh\nexit 0\n";
        // Permissions are set last, after the temporary stream has closed the file. That way a
        // file can end up without write permission, as with owner_read in the system file test,
        // and still have its content.
        fs::permissions(file, perms);
        return file.string();
    }

    std::string folder(const std::string& relative) const
    {
        // A backslash in relative is part of the name, not a separator: "tools\MSINFO32.EXE" makes
        // one folder, not two. A folder that already exists is kept.
        const fs::path folder = path_ / relative;
        fs::create_directories(folder);
        return folder.string();
    }

private:
    fs::path path_;
};

// Makes folder the current one until it goes out of scope.
class CurrentFolder
{
public:
    // The old folder is saved in the initializer, before the body changes it. If the change
    // throws, the current folder is still the old one and there is nothing to restore.
    explicit CurrentFolder(const fs::path& folder) : saved_(fs::current_path())
    {
        fs::current_path(folder);
    }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;
    ~CurrentFolder()
    {
        std::error_code error;
        fs::current_path(saved_, error);
    }

private:
    fs::path saved_;
};

// ---------------------------------------------------------------------------------------------
// GetKeyValue

struct ValueCase {
    std::string name;
    std::optional<FakeRegistry::Value> value; // PATH of the MSINFO key; none: the key is missing
    // The return value. True does not promise that the text was set: the expandable and binary
    // rows expect true with the text untouched.
    bool expected;
    // The text after the call, checked in the rows that expect false as well.
    std::string expectedText;
};

void testGetKeyValue()
{
    // With its zero byte this makes 1024 bytes, the most the buffer holds. The next text fills the
    // same 1024 bytes with characters and leaves no room for a zero byte.
    const std::string exact1023(1023, 'x');
    const std::string full1024(1024, 'y');
    using V = FakeRegistry::Value;
    // The last field of a value is the size the registry claims, where it differs from the data.
    // Claiming 3 for "abcdef" gives "abc": the third byte is not zero, so nothing is dropped.
    // Texts with inner zero bytes are built with a length, because the plain constructor would
    // stop at the first zero. For the little-endian row, the bytes 1, 2, 3, 4 make 1 + 2 * 256 + 3
    // * 65536 + 4 * 16777216 = 67305985.
    const std::vector<ValueCase> cases = {
        {"text ending in a zero byte loses it", V{winapi::RegSz, terminated("C:\\a b\\t.exe"), {}},
         true, "C:\\a b\\t.exe"},
        {"text without a zero byte is kept whole", V{winapi::RegSz, bytes("C:\\t.exe"), {}}, true,
         "C:\\t.exe"},
        {"only the last of two zero bytes is dropped",
         V{winapi::RegSz, bytes(std::string("ab\0\0", 4)), {}}, true, std::string("ab\0", 3)},
        {"an inner zero byte does not end the text",
         V{winapi::RegSz, bytes(std::string("a\0b", 3)), {}}, true, std::string("a\0b", 3)},
        {"a lone zero byte is empty text", V{winapi::RegSz, {0}, {}}, true, ""},
        {"text filling the buffer exactly", V{winapi::RegSz, terminated(exact1023), {}}, true,
         exact1023},
        {"text of buffer size without a zero byte", V{winapi::RegSz, bytes(full1024), {}}, true,
         full1024},
        {"number 42", V{winapi::RegDword, {0x2A, 0, 0, 0}, {}}, true, "42"},
        {"number 0", V{winapi::RegDword, {0, 0, 0, 0}, {}}, true, "0"},
        {"numbers are little-endian", V{winapi::RegDword, {0x01, 0x02, 0x03, 0x04}, {}}, true,
         "67305985"},
        {"number 256 ending in zero bytes", V{winapi::RegDword, {0x00, 0x01, 0x00, 0x00}, {}}, true,
         "256"},
        {"number with the top bit set is unsigned", V{winapi::RegDword, {0, 0, 0, 0x80}, {}}, true,
         "2147483648"},
        {"largest number", V{winapi::RegDword, {0xFF, 0xFF, 0xFF, 0xFF}, {}}, true, "4294967295"},
        {"expandable text leaves the text as it was",
         V{winapi::RegExpandSz, terminated("%SystemRoot%\\x.exe"), {}}, true, "as it was"},
        {"binary value leaves the text as it was", V{winapi::RegBinary, {1, 2, 3}, {}}, true,
         "as it was"},
        {"value larger than the buffer is not read",
         V{winapi::RegSz, bytes(std::string(1025, 'z')), {}}, false, ""},
        {"size claimed beyond the buffer reads only the buffer",
         V{winapi::RegSz, bytes(full1024), 4096u}, true, full1024},
        {"size claimed below the data reads only that size",
         V{winapi::RegSz, terminated("abcdef"), 3u}, true, "abc"},
        {"missing value", std::nullopt, false, ""},
    };

    for (const ValueCase& c : cases) {
        // Capturing by reference is enough, as run() calls the body before it returns.
        harness::run("GetKeyValue: " + c.name, [&] {
            FakeRegistry registry;
            // Without a value the key itself still exists, so it opens and only the reading of the
            // value fails. That is why one open and one close are expected in every row.
            if (c.value)
                registry.set(MsinfoKey, MsinfoValue, *c.value);
            else
                registry.addKey(MsinfoKey);
            // A marker that tells two outcomes apart: a type that is not converted leaves it as it
            // is, while a failed read must replace it with empty text.
            std::string text = "as it was";
            CHECK_EQ(sysinfo::GetKeyValue(registry, winapi::HkeyLocalMachine, MsinfoKey,
                                          MsinfoValue, text),
                     c.expected);
            CHECK_EQ(text, c.expectedText);
            CHECK_EQ(registry.opens.size(), std::size_t{1});
            CHECK_EQ(registry.closes, 1);
            checkKeysHandled(registry);
        });
    }

    harness::run("GetKeyValue: a value of size 0 throws and the key is still closed", [] {
        for (const std::uint32_t type : {winapi::RegSz, winapi::RegDword}) {
            FakeRegistry registry;
            // Neither data nor a claimed size: the value exists but holds no bytes.
            registry.set(MsinfoKey, MsinfoValue, {type, {}, {}});
            std::string text;
            bool threw = false;
            try {
                sysinfo::GetKeyValue(registry, winapi::HkeyLocalMachine, MsinfoKey, MsinfoValue,
                                     text);
            } catch (const std::runtime_error&) {
                // Only a runtime_error counts. Any other exception goes on to run() and fails the
                // case there.
                threw = true;
            }
            CHECK(threw);
            CHECK_EQ(registry.closes, 1);
            checkKeysHandled(registry);
        }
    });

    struct OpenCase {
        std::string name;
        // The root the lookup asks for, which may differ from the one the key was stored under.
        std::uint32_t root;
        std::function<void(FakeRegistry&)> arrange;
    };
    const std::vector<OpenCase> openCases = {
        {"missing key", winapi::HkeyLocalMachine, [](FakeRegistry&) {}},
        {"access denied", winapi::HkeyLocalMachine,
         [](FakeRegistry& r) {
             // The key and its value are both there, so only the refused open can make this lookup
             // fail.
             r.setText(MsinfoKey, MsinfoValue, "C:\\t.exe").failOpen(MsinfoKey);
         }},
        {"key under another root", winapi::HkeyCurrentUser,
         [](FakeRegistry& r) { r.setText(MsinfoKey, MsinfoValue, "C:\\t.exe"); }},
    };
    for (const OpenCase& c : openCases) {
        harness::run("GetKeyValue: key that does not open: " + c.name, [&] {
            FakeRegistry registry;
            c.arrange(registry);
            std::string text = "stale";
            CHECK(!sysinfo::GetKeyValue(registry, c.root, MsinfoKey, MsinfoValue, text));
            CHECK_EQ(text, "");
            CHECK_EQ(registry.opens.size(), std::size_t{1});
            // A failed CHECK_EQ does not end the case, so without this test opens[0] would read
            // from an empty vector.
            if (!registry.opens.empty()) {
                CHECK_EQ(registry.opens[0].root, c.root);
                CHECK_EQ(registry.opens[0].path, MsinfoKey);
                CHECK_EQ(registry.opens[0].access, winapi::KeyRead);
            }
            // A key that did not open must not be closed. checkKeysHandled() cannot be used here,
            // because it demands HkeyLocalMachine and one row asks for another root.
            CHECK_EQ(registry.closes, 0);
            CHECK_EQ(registry.badCloses, 0);
        });
    }
}

// ---------------------------------------------------------------------------------------------
// StartSysInfo

struct StartCase {
    std::string name;
    std::function<void(FakeRegistry&)> arrange;
    std::set<std::string> files;         // normal files the file test knows
    bool launcherFails;                  // every start fails
    // Compared as a whole list, so an extra, repeated or reordered start fails the case; the same
    // goes for the paths asked about.
    std::vector<std::string> attempts;   // programs the launcher is asked to start
    std::vector<std::string> filesAsked; // paths the file test is asked about
    bool message;                        // the single "unavailable" message is shown
};

void testStartSysInfo()
{
    const std::string toolFolder = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo";
    const std::string tool = toolFolder + "\\MSINFO32.EXE";
    // This program is in none of the sets given to the file test. The rows still expect it to be
    // started, which shows that the first value is taken without a check.
    const std::string firstTool = "C:\\Odd Place\\No Such\\msinfo.exe";
    // The second key names a folder that does hold the tool; the first key must still win.
    const auto second = [toolFolder](FakeRegistry& r) {
        r.setText(LocationKey, LocationValue, toolFolder);
    };
    const std::set<std::string> withTool = {tool};
    // One byte more than the 1024 of the buffer, when stored without a zero byte; the next text
    // just fits.
    const std::string bigText(1025, 'q');
    const std::string fullText(1024, 'f');

    const std::vector<StartCase> cases = {
        {"first value is started unchanged, without a file test",
         [&](FakeRegistry& r) {
             r.setText(MsinfoKey, MsinfoValue, firstTool);
             second(r);
         },
         withTool,
         false,
         {firstTool},
         {},
         false},
        {"first value keeps blanks and arguments-like text",
         [](FakeRegistry& r) { r.setText(MsinfoKey, MsinfoValue, " C:\\a b\\t.exe /x "); },
         {},
         false,
         {" C:\\a b\\t.exe /x "},
         {},
         false},
        {"first value without a zero byte",
         [&](FakeRegistry& r) { r.setText(MsinfoKey, MsinfoValue, firstTool, false); },
         {},
         false,
         {firstTool},
         {},
         false},
        {"second folder holding MSINFO32.EXE", second, withTool, false, {tool}, {tool}, false},
        {"second value without a zero byte",
         [&](FakeRegistry& r) { r.setText(LocationKey, LocationValue, toolFolder, false); },
         withTool,
         false,
         {tool},
         {tool},
         false},
        {"second folder without MSINFO32.EXE", second, {}, false, {}, {tool}, true},
        {"first key without its value falls to the second",
         [&](FakeRegistry& r) {
             // The key opens but has no value, which differs from a missing key: here there is an
             // open key to close before the second one is tried.
             r.addKey(MsinfoKey);
             second(r);
         },
         withTool,
         false,
         {tool},
         {tool},
         false},
        {"first key denied falls to the second",
         [&](FakeRegistry& r) {
             r.setText(MsinfoKey, MsinfoValue, firstTool).failOpen(MsinfoKey);
             second(r);
         },
         withTool,
         false,
         {tool},
         {tool},
         false},
        {"first value too large falls to the second",
         [&](FakeRegistry& r) {
             r.setText(MsinfoKey, MsinfoValue, bigText, false);
             second(r);
         },
         withTool,
         false,
         {tool},
         {tool},
         false},
        {"both keys missing", [](FakeRegistry&) {}, withTool, false, {}, {}, true},
        {"both keys denied",
         [&](FakeRegistry& r) {
             r.setText(MsinfoKey, MsinfoValue, firstTool).failOpen(MsinfoKey);
             second(r);
             // Both values are stored and the tool exists for the file test, so the two refusals
             // alone lead to the message.
             r.failOpen(LocationKey);
         },
         withTool,
         false,
         {},
         {},
         true},
        {"first program fails to start, the second is not tried",
         [&](FakeRegistry& r) {
             // The second key would lead to a tool that exists, yet the only attempt expected is
             // the first program: a failed start ends in the message, not in another try.
             r.setText(MsinfoKey, MsinfoValue, firstTool);
             second(r);
         },
         withTool,
         true,
         {firstTool},
         {},
         true},
        {"second program fails to start", second, withTool, true, {tool}, {tool}, true},
        {"first value empty",
         [&](FakeRegistry& r) {
             // Empty text counts as a value that was read. The launcher is asked to start "", the
             // message follows, and the second key is not used although it would give a tool.
             r.setText(MsinfoKey, MsinfoValue, "");
             second(r);
         },
         withTool,
         false,
         {""},
         {},
         true},
        {"first value of size 0",
         [&](FakeRegistry& r) {
             // GetKeyValue throws for a value without bytes. StartSysInfo must turn that into the
             // message, with no start and no question to the file test, even though the second key
             // is good.
             r.set(MsinfoKey, MsinfoValue, {winapi::RegSz, {}, {}});
             second(r);
         },
         withTool,
         false,
         {},
         {},
         true},
        {"first value of another type starts nothing",
         [&](FakeRegistry& r) {
             // GetKeyValue returns true for this type without setting the text, so the expected
             // attempt is the empty text and not "C:\t.exe".
             r.set(MsinfoKey, MsinfoValue, {winapi::RegExpandSz, terminated("C:\\t.exe"), {}});
             second(r);
         },
         withTool,
         false,
         {""},
         {},
         true},
        {"size claimed beyond the buffer starts the buffer's text",
         [&](FakeRegistry& r) {
             // The data is 1024 bytes and the claim 100000; the program started must be those 1024
             // characters, with nothing read past them.
             r.set(MsinfoKey, MsinfoValue, {winapi::RegSz, bytes(fullText), 100000u});
         },
         {},
         false,
         {fullText},
         {},
         false},
    };

    for (const StartCase& c : cases) {
        harness::run("StartSysInfo: " + c.name, [&] {
            FakeRegistry registry;
            c.arrange(registry);
            FakeLauncher launcher;
            launcher.fail = c.launcherFails;
            FakeFileTest files(c.files);
            Messages messages;
            sysinfo::StartSysInfo(registry, launcher, files, messages.sink());
            CHECK_EQ(launcher.attempts, c.attempts);
            CHECK_EQ(files.asked, c.filesAsked);
            // Either exactly one message or none: a message shown twice fails as well.
            CHECK_EQ(messages.shown, c.message ? std::vector<std::string>{Unavailable}
                                               : std::vector<std::string>{});
            checkKeysHandled(registry);
        });
    }

    // On this system a backslash is an ordinary character of a file name, so the tool the second
    // key points at is the file named "tools\MSINFO32.EXE" in the temporary folder.
    struct RealFileCase {
        std::string name;
        std::function<void(const TempFolder&)> arrange;
        bool started;
    };
    // In the first two rows no folder "tools" is made, only an entry beside it whose name begins
    // with "tools\". The last row makes "tools" itself, which must not pass for the tool.
    const std::vector<RealFileCase> realCases = {
        {"normal file", [](const TempFolder& t) { t.file("tools\\MSINFO32.EXE"); }, true},
        {"a folder of that name", [](const TempFolder& t) { t.folder("tools\\MSINFO32.EXE"); },
         false},
        {"no such file", [](const TempFolder& t) { t.folder("tools"); }, false},
    };
    for (const RealFileCase& c : realCases) {
        harness::run("StartSysInfo with the system file test: " + c.name, [&] {
            TempFolder temp;
            c.arrange(temp);
            // The registry holds the path ending in "/tools". Adding "\MSINFO32.EXE" to it gives a
            // name directly in the temporary folder, the one the rows create.
            const std::string folder = (temp.path() / "tools").string();
            FakeRegistry registry;
            registry.setText(LocationKey, LocationValue, folder);
            FakeLauncher launcher;
            const auto files = sysinfo::makeSystemFileTest();
            Messages messages;
            sysinfo::StartSysInfo(registry, launcher, *files, messages.sink());
            if (c.started) {
                CHECK_EQ(launcher.attempts, std::vector<std::string>{folder + "\\MSINFO32.EXE"});
                CHECK(messages.shown.empty());
            } else {
                CHECK(launcher.attempts.empty());
                CHECK_EQ(messages.shown, std::vector<std::string>{Unavailable});
            }
            checkKeysHandled(registry);
        });
    }
}

// ---------------------------------------------------------------------------------------------
// The system file test

void testSystemFileTest()
{
    harness::run("system file test: only existing normal files count", [] {
        TempFolder temp;
        // Readable but not executable: the file test asks only whether a normal file is there, not
        // whether it can be run.
        const std::string file = temp.file("tool.exe", fs::perms::owner_read);
        const std::string folder = temp.folder("folder.exe");
        const auto files = sysinfo::makeSystemFileTest();
        CHECK(files->normalFileExists(file));
        CHECK(!files->normalFileExists(folder));
        CHECK(!files->normalFileExists((temp.path() / "missing.exe").string()));
        CHECK(!files->normalFileExists(""));
        // The path up to the zero byte exists; the path as a whole does not.
        CHECK(!files->normalFileExists(file + std::string("\0.txt", 5)));
    });
}

// ---------------------------------------------------------------------------------------------
// PathRegistry

struct PathCase {
    std::string name;
    std::function<void(const TempFolder&)> arrange;
    std::vector<std::string> searchPath; // entries; absolute ones are relative to the temp folder
    std::vector<std::string> programs;
    // None means that no tool is found and the message is shown.
    std::optional<std::string> expected; // relative to the temp folder
};

void testPathRegistry()
{
    const auto executable = fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read;
    const auto plain = fs::perms::owner_read | fs::perms::owner_write;
    // The order is a ranking: a program named earlier is preferred wherever it is found.
    const std::vector<std::string> programs = {"hardinfo2", "hardinfo", "cpu-x"};

    const std::vector<PathCase> cases = {
        {"executable in a later folder",
         [&](const TempFolder& t) {
             t.folder("a");
             t.file("b/hardinfo", executable);
         },
         {"/a", "/b"},
         programs,
         "b/hardinfo"},
        {"file that is not executable is skipped",
         [&](const TempFolder& t) {
             t.file("a/hardinfo", plain);
             t.file("b/hardinfo", executable);
         },
         {"/a", "/b"},
         programs,
         "b/hardinfo"},
        {"folder of the program's name is skipped",
         [&](const TempFolder& t) {
             t.folder("a/hardinfo");
             t.file("b/hardinfo", executable);
         },
         {"/a", "/b"},
         programs,
         "b/hardinfo"},
        {"earlier program of the list wins over an earlier folder",
         [&](const TempFolder& t) {
             // All three folders hold a listed program. hardinfo2 is first in the list, so
             // "c/hardinfo2" is expected although /a and /b come earlier in the search path.
             t.file("a/cpu-x", executable);
             t.file("b/hardinfo", executable);
             t.file("c/hardinfo2", executable);
         },
         {"/a", "/b", "/c"},
         programs,
         "c/hardinfo2"},
        {"earlier folder wins for the same program",
         [&](const TempFolder& t) {
             t.file("a/hardinfo", executable);
             t.file("b/hardinfo", executable);
         },
         {"/a", "/b"},
         programs,
         "a/hardinfo"},
        {"relative and empty entries are skipped",
         [&](const TempFolder& t) {
             // The current folder (the temp folder) and its "rel" both hold the program.
             t.file("hardinfo", executable);
             t.file("rel/hardinfo", executable);
             t.file("b/hardinfo", executable);
         },
         {"", "rel", ".", "", "/b", ""},
         programs,
         "b/hardinfo"},
        {"program not in the list is ignored",
         [&](const TempFolder& t) { t.file("a/kinfocenter", executable); },
         {"/a"},
         programs,
         std::nullopt},
        {"no program installed",
         [&](const TempFolder& t) {
             t.file("a/hardinfo", plain);
             // The two entries are unfit for different reasons: hardinfo is not executable, and
             // hardinfo2 is a folder.
             t.folder("b/hardinfo2");
         },
         {"/a", "/b"},
         programs,
         std::nullopt},
        {"empty search path", [](const TempFolder&) {}, {}, programs, std::nullopt},
    };

    for (const PathCase& c : cases) {
        harness::run("PathRegistry: " + c.name, [&] {
            TempFolder temp;
            c.arrange(temp);
            // Declared after temp and so destroyed before it: the process has left the folder by
            // the time it is removed.
            CurrentFolder current(temp.path());
            std::string searchPath;
            for (std::size_t i = 0; i < c.searchPath.size(); ++i) {
                const std::string& entry = c.searchPath[i];
                // Entries are joined with colons, and only those starting with "/" get the
                // temporary folder in front. The row with relative and empty entries becomes
                // ":rel:.::", the folder's path, "/b:", so empty entries occur at the start, in
                // the middle and at the end.
                searchPath += (i > 0 ? ":" : "") +
                              (entry.starts_with("/") ? temp.path().string() + entry : entry);
            }
            sysinfo::PathRegistry path(searchPath, c.programs);
            // The lookup goes through the recorder, which notes the opens and closes, while path
            // stays at hand for asking findTool() directly.
            RecordingRegistry registry(path);
            FakeLauncher launcher;
            FakeFileTest files;
            Messages messages;
            sysinfo::StartSysInfo(registry, launcher, files, messages.sink());

            if (c.expected) {
                const std::string expected = (temp.path() / *c.expected).string();
                // value_or keeps a failed search from reading an empty optional and shows "(none)"
                // as the actual value.
                CHECK_EQ(path.findTool().value_or("(none)"), expected);
                CHECK_EQ(launcher.attempts, std::vector<std::string>{expected});
                CHECK(messages.shown.empty());
            } else {
                CHECK(!path.findTool());
                CHECK(launcher.attempts.empty());
                CHECK_EQ(messages.shown, std::vector<std::string>{Unavailable});
                // Neither key can be read.
                for (const auto& [key, value] :
                     {std::pair{MsinfoKey, MsinfoValue}, std::pair{LocationKey, LocationValue}}) {
                    // Starts non-empty, so that the check below proves a failed read clears it.
                    std::string text = "stale";
                    CHECK(!sysinfo::GetKeyValue(registry, winapi::HkeyLocalMachine, key, value,
                                                text));
                    CHECK_EQ(text, "");
                }
            }
            // A tool that is found arrives through the first key, whose value needs no file test.
            // When none is found the second key gives no folder to look in, so nothing is asked
            // either way.
            CHECK(files.asked.empty());
            checkKeysHandled(registry);
        });
    }

    harness::run("PathRegistry: only read access is granted", [&] {
        TempFolder temp;
        temp.file("bin/hardinfo", executable);
        sysinfo::PathRegistry registry((temp.path() / "bin").string(), programs);
        struct Access {
            std::uint32_t mask;
            bool granted;
        };
        // A part of the read rights is granted, but a single right beyond them refuses the whole
        // request, as the last row shows by adding one bit to KeyRead.
        const std::vector<Access> masks = {
            {winapi::KeyRead, true},
            {0x0001u /* query value */, true},
            {0x0002u /* set value */, false},
            {0x0004u /* create subkey */, false},
            {0x20006u /* write */, false},
            {0xF003Fu /* all access */, false},
            {winapi::KeyRead | 0x0002u, false},
        };
        for (const Access& access : masks) {
            sysinfo::RegKey key = 0;
            const sysinfo::RegStatus status =
                registry.openKey(winapi::HkeyLocalMachine, MsinfoKey, access.mask, key);
            if (access.granted) {
                CHECK_EQ(status, winapi::ErrorSuccess);
                // Closing with success shows that the open returned a key that is really held, not
                // just a good status.
                CHECK_EQ(registry.closeKey(key), winapi::ErrorSuccess);
            } else {
                CHECK_EQ(status, winapi::ErrorAccessDenied);
            }
        }
    });

    harness::run("PathRegistry: key names, roots and value names", [&] {
        TempFolder temp;
        const std::string tool = temp.file("bin/hardinfo", executable);
        sysinfo::PathRegistry path((temp.path() / "bin").string(), programs);
        RecordingRegistry registry(path);
        struct Lookup {
            std::uint32_t root;
            std::string key;
            std::string value;
            bool found;
        };
        // Letter case does not matter in key and value names, but the whole name does: "PATH2" and
        // a subkey of the MSINFO key must not match. The tool is installed for every row, so a
        // failed lookup can only come from the root or the names.
        const std::vector<Lookup> lookups = {
            {winapi::HkeyLocalMachine, MsinfoKey, MsinfoValue, true},
            {winapi::HkeyLocalMachine, "software\\MICROSOFT\\shared tools\\msinfo", "path", true},
            {winapi::HkeyCurrentUser, MsinfoKey, MsinfoValue, false},
            {winapi::HkeyLocalMachine, MsinfoKey, "PATH2", false},
            {winapi::HkeyLocalMachine, MsinfoKey + "\\Sub", MsinfoValue, false},
            {winapi::HkeyLocalMachine, LocationKey, LocationValue, false},
        };
        for (const Lookup& lookup : lookups) {
            std::string text = "stale";
            CHECK_EQ(sysinfo::GetKeyValue(registry, lookup.root, lookup.key, lookup.value, text),
                     lookup.found);
            CHECK_EQ(text, lookup.found ? tool : "");
        }
        checkKeysHandled(registry);
    });

    harness::run("PathRegistry: a tool path longer than the buffer is not started", [&] {
        TempFolder temp;
        std::string nested;
        // Each round adds 201 characters. Five make 1005, still under 1024, so six are added and
        // the path grows to 1206. The length is spread over folders of 200 characters because
        // common Linux file systems allow at most 255 bytes in one name.
        while (nested.size() < valueBuffer)
            nested += std::string(200, 'd') + "/";
        const std::string tool = temp.file(nested + "hardinfo", executable);
        CHECK(tool.size() >= valueBuffer);
        sysinfo::PathRegistry path((temp.path() / nested).string(), programs);
        // The search itself has no trouble with the long path. What stops the start is reading it
        // as a value, which does not fit the buffer, and the second key offers nothing to fall
        // back on.
        CHECK_EQ(path.findTool().value_or("(none)"), tool);
        RecordingRegistry registry(path);
        FakeLauncher launcher;
        FakeFileTest files;
        Messages messages;
        sysinfo::StartSysInfo(registry, launcher, files, messages.sink());
        CHECK(launcher.attempts.empty());
        CHECK_EQ(messages.shown, std::vector<std::string>{Unavailable});
        checkKeysHandled(registry);
    });
}

} // namespace

int main()
{
    // The tables are built outside run(), so an exception there is not caught by the harness and
    // ends the program. Failed cases do not stop the groups after them.
    testGetKeyValue();
    testStartSysInfo();
    testSystemFileTest();
    testPathRegistry();
    // Must come last, since it reads the totals of the cases run so far.
    return harness::finish();
}
