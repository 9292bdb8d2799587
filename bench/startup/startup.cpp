// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up benchmark: how long a program takes from its start to its first
// window on the screen, and how much memory it has taken by then.
//
//   session.sh --x --bus benchmark_startup [--runs N] [--settle MS] <program> <baseline>...
//
// Runs in a private session (tools/session.sh): an X server of its own
// (Xvfb, without a window manager), a session bus of its own, as a desktop
// has, and an empty home. On them it starts <program> and each <baseline> in
// turn, N times each after one run each to warm up, in an order that changes
// from round to round (ABBA for two). A run times from just before the
// program is started to the X server's report that its first top-level
// window was mapped, and to the first drawing in a mapped window (what the
// player first sees in it). The program then has MS milliseconds to paint
// before it is stopped, and its peak memory (VmHWM) is read just before.
// Prints the medians and the ratios program / baseline for each baseline.
//
// Each run starts from the session's empty folders: what the run before left
// in the home, configuration, runtime or temporary folder is removed first,
// so no settings are read or written.

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

// Failures end the benchmark through main(), which reports them, so that the
// X connection is closed on the way.
[[noreturn]] void fail(const std::string& message)
{
    throw std::runtime_error(message);
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// What the private session sets in an environment variable; the benchmark
// runs only in one.
std::string sessionSetting(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || !*value)
        fail(std::string(name) + " is not set: run the benchmark through tools/session.sh "
                                 "--x --bus, as the run_benchmark target does");
    return value;
}

// The session's own folders, emptied before each run.
class SessionFolders
{
public:
    SessionFolders()
    {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "TMPDIR"})
            folders_.emplace_back(sessionSetting(name));
    }

    void empty() const
    {
        for (const std::filesystem::path& folder : folders_) {
            std::error_code ignored;
            for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
                std::filesystem::remove_all(entry.path(), ignored);
        }
    }

private:
    std::vector<std::filesystem::path> folders_;
};

struct Sample {
    double mapped; // ms to the first window mapped
    double drawn;  // ms to the first drawing in a mapped window
    double peakKiB;
};

// The peak resident memory of a running process, in KiB.
std::optional<double> peakMemory(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr);
    }
    return std::nullopt;
}

// Windows can go before the benchmark gets to them (a damage watch asked for
// a window already destroyed): such errors are no reason to stop.
int ignoreXError(Display*, XErrorEvent*)
{
    return 0;
}

class Bench
{
public:
    explicit Bench(int settleMilliseconds) : settle_(settleMilliseconds)
    {
        // A session bus must be there: without one, a Qt program waits for
        // its attempt to start one to fail, which no desktop makes it do.
        sessionSetting("DBUS_SESSION_BUS_ADDRESS");
        const std::string display = sessionSetting("DISPLAY");
        display_ = XOpenDisplay(display.c_str());
        if (!display_)
            fail("cannot connect to " + display);
        int damageError = 0;
        if (!XDamageQueryExtension(display_, &damageEvent_, &damageError))
            fail("the X server has no DAMAGE extension");
        XSetErrorHandler(ignoreXError);
        // Top-level windows are the root window's children: their creation
        // and mapping are reported to whoever watches the root's structure.
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        XSync(display_, False);
    }

    ~Bench() { XCloseDisplay(display_); }

    Bench(const Bench&) = delete;
    Bench& operator=(const Bench&) = delete;

    Sample run(const std::string& program)
    {
        drainEvents();
        folders_.empty();
        const Clock::time_point start = Clock::now();
        const pid_t pid = fork();
        if (pid < 0)
            fail("fork: " + std::string(std::strerror(errno)));
        if (pid == 0)
            startProgram(program);

        const std::optional<Shown> shown = waitForFirstWindow(pid, start);
        if (!shown) {
            stop(pid);
            fail(program + " mapped and drew no window within 30 s");
        }
        // Let it paint what it has mapped, as a player would see it.
        const Clock::time_point settled = Clock::now();
        while (millisecondsSince(settled) < settle_) {
            drainEvents();
            usleep(10000);
        }
        const std::optional<double> peak = peakMemory(pid);
        const double rusagePeak = stop(pid);
        return {shown->mapped, shown->drawn, peak.value_or(rusagePeak)};
    }

private:
    struct Shown {
        double mapped;
        double drawn;
    };

    // In the session's environment: its display, bus and folders.
    [[noreturn]] static void startProgram(const std::string& program)
    {
        const int quiet = open("/dev/null", O_RDWR);
        dup2(quiet, STDIN_FILENO);
        dup2(quiet, STDOUT_FILENO);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        std::fprintf(stderr, "benchmark_startup: cannot start %s: %s\n", program.c_str(),
                     std::strerror(errno));
        _exit(127);
    }

    // Milliseconds from start to the first window mapped and to the first
    // drawing in a mapped window, or nothing when the program ends or 30 s
    // pass first.
    std::optional<Shown> waitForFirstWindow(pid_t pid, Clock::time_point start)
    {
        std::optional<double> mappedAt;
        std::vector<Window> mapped;
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        while (millisecondsSince(start) < 30000) {
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == CreateNotify) {
                    // Watched from its creation on, before the program can
                    // map it, let alone draw in it. Reports the first change.
                    XDamageCreate(display_, event.xcreatewindow.window, XDamageReportNonEmpty);
                    XFlush(display_);
                } else if (event.type == MapNotify) {
                    mapped.push_back(event.xmap.window);
                    if (!mappedAt)
                        mappedAt = millisecondsSince(start);
                } else if (event.type == damageEvent_ + XDamageNotify) {
                    const Window drawn =
                        reinterpret_cast<const XDamageNotifyEvent&>(event).drawable;
                    if (std::find(mapped.begin(), mapped.end(), drawn) != mapped.end())
                        return Shown{*mappedAt, millisecondsSince(start)};
                }
            }
            if (waitpid(pid, nullptr, WNOHANG) == pid)
                return std::nullopt;
            poll(&connection, 1, 50);
        }
        return std::nullopt;
    }

    // Stops the program; gives its peak memory in KiB as the kernel counts it.
    static double stop(pid_t pid)
    {
        kill(pid, SIGTERM);
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) < 0)
            return 0;
        return static_cast<double>(usage.ru_maxrss);
    }

    void drainEvents()
    {
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
        }
    }

    const SessionFolders folders_;
    Display* display_ = nullptr;
    int damageEvent_ = 0;
    int settle_;
};

// The value at fraction q (0 to 1) of the sorted values, interpolated.
double quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    const double at = q * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - static_cast<double>(below));
}

struct Summary {
    double median;
    double spread; // the interquartile range
};

Summary summarize(const std::vector<double>& values)
{
    return {quantile(values, 0.5), quantile(values, 0.75) - quantile(values, 0.25)};
}

int number(const char* text, const char* option)
{
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (!end || *end || value < 1 || value > 100000)
        fail(std::string("bad value for ") + option + ": " + text);
    return static_cast<int>(value);
}

} // namespace

int main(int argc, char** argv)
try {
    int runs = 15;
    int settle = 500;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            runs = number(argv[++i], "--runs");
        else if (arg == "--settle" && i + 1 < argc)
            settle = number(argv[++i], "--settle");
        else
            programs.push_back(arg);
    }
    if (programs.size() < 2) {
        std::fprintf(stderr, "usage: session.sh --x --bus benchmark_startup [--runs N] "
                             "[--settle MS] <program> <baseline>...\n");
        return 2;
    }
    for (const std::string& program : programs) {
        if (access(program.c_str(), X_OK) != 0)
            fail("not a program: " + program);
    }
    std::signal(SIGPIPE, SIG_IGN);

    Bench bench(settle);
    const std::size_t count = programs.size();
    std::vector<std::vector<Sample>> samples(count);
    // One run each to warm up the file cache and the font cache.
    for (const std::string& program : programs)
        bench.run(program);
    // Each round starts with another program and goes the other way round
    // than the one before (ABBA for two), so that none always goes first or
    // always follows the same one.
    for (int round = 0; round < runs; ++round) {
        for (std::size_t step = 0; step < count; ++step) {
            const std::size_t offset = static_cast<std::size_t>(round / 2) + step;
            const std::size_t which =
                round % 2 == 0 ? offset % count : (count - 1 - offset % count);
            samples[which].push_back(bench.run(programs[which]));
        }
    }

    struct Summaries {
        Summary mapped;
        Summary drawn;
        Summary memory;
    };
    std::vector<Summaries> results;
    for (const std::vector<Sample>& runsOfOne : samples) {
        std::vector<double> mappedMs;
        std::vector<double> drawnMs;
        std::vector<double> mib;
        for (const Sample& sample : runsOfOne) {
            mappedMs.push_back(sample.mapped);
            drawnMs.push_back(sample.drawn);
            mib.push_back(sample.peakKiB / 1024);
        }
        results.push_back({summarize(mappedMs), summarize(drawnMs), summarize(mib)});
    }
    const auto name = [](const std::string& path) {
        return std::filesystem::path(path).filename().string();
    };
    std::printf("Start-up on Xvfb, %d runs each, median (interquartile range):\n", runs);
    std::printf("  %-28s %18s %18s %18s\n", "", "window mapped", "first drawn", "peak memory");
    for (std::size_t which = 0; which < count; ++which) {
        const Summaries& r = results[which];
        std::printf("  %-28s %8.1f ms (%4.1f) %8.1f ms (%4.1f) %7.1f MiB (%.1f)\n",
                    name(programs[which]).c_str(), r.mapped.median, r.mapped.spread, r.drawn.median,
                    r.drawn.spread, r.memory.median, r.memory.spread);
    }
    for (std::size_t baseline = 1; baseline < count; ++baseline) {
        const Summaries& a = results[0];
        const Summaries& b = results[baseline];
        std::printf("  %-28s %18.3f %18.3f %18.3f\n",
                    (name(programs[0]) + " / " + name(programs[baseline])).c_str(),
                    a.mapped.median / b.mapped.median, a.drawn.median / b.drawn.median,
                    a.memory.median / b.memory.median);
    }
    return 0;
} catch (const std::exception& e) {
    std::fprintf(stderr, "benchmark_startup: %s\n", e.what());
    return 1;
}
