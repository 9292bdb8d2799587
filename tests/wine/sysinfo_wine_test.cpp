// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// The System Info lookup on Windows (run under wine by run.sh): the real registry, the real file
// test and real process starts. run.sh arranges the registry with reg.exe and then runs one phase:
//
//   sysinfo_wine_test launch <program>         the lookup starts exactly <program>
//   sysinfo_wine_test unavailable [<path>...]  the lookup tries to start exactly these paths (none
//                                              if not given), starts nothing and shows the message
//   sysinfo_wine_test values <key>             GetKeyValue reads the values run.sh put in
//                                              HKLM\<key> (see valueCases)
//
// Started programs are copies of markme.exe, which leave their mark in the folder named by
// NUMBREL_MARK_DIR.

#include "about/sysinfo.h"
#include "sysinfo/fakes.h"
#include "sysinfo/harness.h"
#include "sysinfoservices.h"
#include "windows/windowslauncher.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>
#include <windows.h>

namespace
{

using sysinfo::fakes::RecordingRegistry;
namespace winapi = sysinfo::fakes::winapi;

const std::string Unavailable = "System Information Is Unavailable At This Time";

// Passes starts on to the real launcher and records them.
class RecordingLauncher : public sysinfo::Launcher
{
public:
    explicit RecordingLauncher(sysinfo::Launcher& inner) : inner_(inner) {}

    bool startProgram(const std::string& path) override
    {
        attempts.push_back(path);
        const bool ok = inner_.startProgram(path);
        if (ok)
            started.push_back(path);
        return ok;
    }

    std::vector<std::string> attempts;
    std::vector<std::string> started;

private:
    sysinfo::Launcher& inner_;
};

// The lookup with the system's own services, as the About box uses it.
struct Lookup {
    std::unique_ptr<sysinfo::Registry> systemRegistry = sysinfo::makeSystemRegistry();
    std::unique_ptr<sysinfo::Launcher> systemLauncher =
        std::make_unique<sysinfo::WindowsLauncher>();
    std::unique_ptr<sysinfo::FileTest> files = sysinfo::makeSystemFileTest();
    RecordingRegistry registry{*systemRegistry};
    RecordingLauncher launcher{*systemLauncher};
    std::vector<std::string> messages;

    void start()
    {
        sysinfo::StartSysInfo(registry, launcher, *files,
                              [this](const std::string& text) { messages.push_back(text); });
    }
};

// Every key is opened for reading only and closed exactly once.
void checkKeysHandled(const RecordingRegistry& registry)
{
    CHECK(!registry.opens.empty());
    for (const auto& open : registry.opens)
        CHECK_EQ(open.access, static_cast<std::uint32_t>(KEY_READ));
    CHECK(registry.held.empty());
    CHECK_EQ(registry.closes, registry.openedKeys);
    CHECK_EQ(registry.badCloses, 0);
    CHECK_EQ(registry.badQueries, 0);
}

struct Mark {
    std::string program;
    std::string commandLine;
};

std::string markFolder()
{
    char folder[MAX_PATH];
    const DWORD length = GetEnvironmentVariableA("NUMBREL_MARK_DIR", folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        throw std::runtime_error("NUMBREL_MARK_DIR is not set");
    return folder;
}

std::vector<Mark> readMarks()
{
    const std::string folder = markFolder();
    std::vector<Mark> marks;
    WIN32_FIND_DATAA found{};
    const HANDLE search = FindFirstFileA((folder + "\\mark-*.txt").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return marks;
    do {
        std::ifstream file(folder + "\\" + found.cFileName);
        Mark mark;
        std::getline(file, mark.program);
        std::getline(file, mark.commandLine);
        marks.push_back(mark);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return marks;
}

// Started programs run on their own: wait up to 10 s for count marks.
std::vector<Mark> waitForMarks(std::size_t count)
{
    std::vector<Mark> marks = readMarks();
    for (int i = 0; i < 100 && marks.size() < count; ++i) {
        Sleep(100);
        marks = readMarks();
    }
    return marks;
}

bool sameFileName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

void launchPhase(const std::string& program)
{
    harness::run("starts " + program, [&] {
        Lookup lookup;
        lookup.start();
        CHECK_EQ(lookup.launcher.attempts, std::vector<std::string>{program});
        CHECK_EQ(lookup.launcher.started, std::vector<std::string>{program});
        CHECK(lookup.messages.empty());
        checkKeysHandled(lookup.registry);

        std::vector<Mark> marks = waitForMarks(1);
        // Anything else, such as a program named by the path up to a blank, would show up too.
        Sleep(1000);
        marks = readMarks();
        CHECK_EQ(marks.size(), std::size_t{1});
        for (const Mark& mark : marks) {
            std::cout << "    started: " << mark.program << "  command line: " << mark.commandLine
                      << "\n";
            CHECK(sameFileName(mark.program, program));
            CHECK_EQ(mark.commandLine, "\"" + program + "\"");
        }
    });
}

void unavailablePhase(const std::vector<std::string>& attempts)
{
    harness::run("shows the message", [&] {
        Lookup lookup;
        lookup.start();
        CHECK_EQ(lookup.launcher.attempts, attempts);
        CHECK(lookup.launcher.started.empty());
        CHECK_EQ(lookup.messages, std::vector<std::string>{Unavailable});
        checkKeysHandled(lookup.registry);
        Sleep(1500);
        const std::vector<Mark> marks = readMarks();
        CHECK(marks.empty());
        for (const Mark& mark : marks)
            std::cout << "    started anyway: " << mark.program << "\n";
    });
}

struct ValueCase {
    std::string value;
    bool expected;
    std::string expectedText;
};

// The values run.sh puts in the test key.
const std::vector<ValueCase> valueCases = {
    {"Text", true, "C:\\Some Folder\\tool.exe"},
    {"Empty", true, ""},
    {"Number", true, "42"},
    {"HighBit", true, "2147483648"},
    {"Largest", true, "4294967295"},
    {"Expand", true, "as it was"},
    {"Binary", true, "as it was"},
    {"Fits", true, std::string(1023, 'x')},
    {"TooLong", false, ""},
    {"Missing", false, ""},
};

void valuesPhase(const std::string& key)
{
    for (const ValueCase& c : valueCases) {
        harness::run("GetKeyValue " + c.value, [&] {
            auto system = sysinfo::makeSystemRegistry();
            RecordingRegistry registry(*system);
            std::string text = "as it was";
            CHECK_EQ(sysinfo::GetKeyValue(registry, winapi::HkeyLocalMachine, key, c.value, text),
                     c.expected);
            CHECK_EQ(text, c.expectedText);
            CHECK_EQ(registry.openedKeys, 1);
            checkKeysHandled(registry);
        });
    }

    harness::run("GetKeyValue of a missing key", [&] {
        auto system = sysinfo::makeSystemRegistry();
        RecordingRegistry registry(*system);
        std::string text = "stale";
        CHECK(!sysinfo::GetKeyValue(registry, winapi::HkeyLocalMachine, key + "\\Missing", "Text",
                                    text));
        CHECK_EQ(text, "");
        CHECK_EQ(registry.openedKeys, 0);
        checkKeysHandled(registry);
    });

    harness::run("GetKeyValue of a value of size 0 throws", [&] {
        auto system = sysinfo::makeSystemRegistry();
        RecordingRegistry registry(*system);
        std::string text;
        bool threw = false;
        try {
            sysinfo::GetKeyValue(registry, winapi::HkeyLocalMachine, key, "Nothing", text);
        } catch (const std::runtime_error&) {
            threw = true;
        }
        CHECK(threw);
        CHECK_EQ(registry.openedKeys, 1);
        checkKeysHandled(registry);
    });
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "launch")
        launchPhase(args[1]);
    else if (!args.empty() && args[0] == "unavailable")
        unavailablePhase({args.begin() + 1, args.end()});
    else if (args.size() == 2 && args[0] == "values")
        valuesPhase(args[1]);
    else {
        std::cout << "usage: sysinfo_wine_test launch <program> | unavailable [<path>...] | "
                     "values <key>\n";
        return 2;
    }
    return harness::finish();
}
