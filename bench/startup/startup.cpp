// Start-up benchmark: how long a program takes from its start to its first
// window on the screen, and how much memory it has taken by then.
//
//   benchmark_startup [--runs N] [--settle MS] <program> <baseline>
//
// Starts an X server of its own (Xvfb, without a window manager) and on it
// starts <program> and <baseline> in turn, N times each after one run each to
// warm up, in the order ABBA so that neither always goes first. A run times
// from just before the program is started to the X server's report that its
// first top-level window was mapped; the program then has MS milliseconds to
// paint it before it is stopped, and its peak memory (VmHWM) is read just
// before. Prints the medians and the ratios program / baseline.
//
// Each run gets an empty home, configuration and runtime folder, so no
// settings are read or written.

#include <X11/Xlib.h>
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
// X server and the scratch folders are cleaned up on the way.
[[noreturn]] void fail(const std::string& message)
{
    throw std::runtime_error(message);
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// An Xvfb of its own, on the first free display.
class XServer
{
public:
    XServer()
    {
        int ready[2];
        if (pipe(ready) != 0)
            fail("pipe: " + std::string(std::strerror(errno)));
        pid_ = fork();
        if (pid_ < 0)
            fail("fork: " + std::string(std::strerror(errno)));
        if (pid_ == 0) {
            close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        // Xvfb writes its display number when clients can connect.
        std::string number;
        char c;
        while (read(ready[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(ready[0]);
        if (number.empty()) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            fail("Xvfb did not start (is the package xvfb installed?)");
        }
        name_ = ":" + number;
    }

    ~XServer()
    {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }

    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

// Empty folders for one run of a program, removed afterwards.
class Scratch
{
public:
    Scratch()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "numbrel-bench.XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            fail("mkdtemp: " + std::string(std::strerror(errno)));
        root_ = pattern;
        for (const char* sub : {"home", "config", "runtime"})
            std::filesystem::create_directory(root_ / sub);
        std::filesystem::permissions(root_ / "runtime", std::filesystem::perms::owner_all);
    }
    ~Scratch()
    {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::string path(const char* sub) const { return (root_ / sub).string(); }

private:
    std::filesystem::path root_;
};

struct Sample {
    double milliseconds;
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

class Bench
{
public:
    Bench(const std::string& display, int settleMilliseconds)
        : displayName_(display), settle_(settleMilliseconds)
    {
        display_ = XOpenDisplay(display.c_str());
        if (!display_)
            fail("cannot connect to " + display);
        // Top-level windows are the root window's children: their mapping
        // is reported to whoever watches the root's structure.
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        XSync(display_, False);
    }

    ~Bench() { XCloseDisplay(display_); }

    Bench(const Bench&) = delete;
    Bench& operator=(const Bench&) = delete;

    Sample run(const std::string& program)
    {
        drainEvents();
        Scratch scratch;
        const Clock::time_point start = Clock::now();
        const pid_t pid = fork();
        if (pid < 0)
            fail("fork: " + std::string(std::strerror(errno)));
        if (pid == 0)
            startProgram(program, scratch);

        const std::optional<double> mapped = waitForFirstMap(pid, start);
        if (!mapped) {
            stop(pid);
            fail(program + " showed no window within 30 s");
        }
        // Let it paint what it has mapped, as a player would see it.
        const Clock::time_point settled = Clock::now();
        while (millisecondsSince(settled) < settle_) {
            drainEvents();
            usleep(10000);
        }
        const std::optional<double> peak = peakMemory(pid);
        const double rusagePeak = stop(pid);
        return {*mapped, peak.value_or(rusagePeak)};
    }

private:
    [[noreturn]] void startProgram(const std::string& program, const Scratch& scratch)
    {
        setenv("DISPLAY", displayName_.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("HOME", scratch.path("home").c_str(), 1);
        setenv("XDG_CONFIG_HOME", scratch.path("config").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", scratch.path("runtime").c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SESSION_MANAGER");
        const int quiet = open("/dev/null", O_RDWR);
        dup2(quiet, STDIN_FILENO);
        dup2(quiet, STDOUT_FILENO);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        std::fprintf(stderr, "benchmark_startup: cannot start %s: %s\n", program.c_str(),
                     std::strerror(errno));
        _exit(127);
    }

    // Milliseconds from start to the first window mapped, or nothing when
    // the program ends or 30 s pass first.
    std::optional<double> waitForFirstMap(pid_t pid, Clock::time_point start)
    {
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        while (millisecondsSince(start) < 30000) {
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == MapNotify)
                    return millisecondsSince(start);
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

    Display* display_ = nullptr;
    std::string displayName_;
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
    if (programs.size() != 2) {
        std::fprintf(stderr, "usage: benchmark_startup [--runs N] [--settle MS] <program> "
                             "<baseline>\n");
        return 2;
    }
    for (const std::string& program : programs) {
        if (access(program.c_str(), X_OK) != 0)
            fail("not a program: " + program);
    }
    std::signal(SIGPIPE, SIG_IGN);

    XServer server;
    Bench bench(server.name(), settle);
    std::vector<Sample> samples[2];
    // One run each to warm up the file cache and the font cache.
    bench.run(programs[0]);
    bench.run(programs[1]);
    for (int round = 0; round < runs; ++round) {
        const int first = round % 2;
        for (const int which : {first, 1 - first})
            samples[which].push_back(bench.run(programs[which]));
    }

    Summary time[2];
    Summary memory[2];
    for (int which = 0; which < 2; ++which) {
        std::vector<double> ms;
        std::vector<double> mib;
        for (const Sample& s : samples[which]) {
            ms.push_back(s.milliseconds);
            mib.push_back(s.peakKiB / 1024);
        }
        time[which] = summarize(ms);
        memory[which] = summarize(mib);
    }
    const auto name = [](const std::string& path) {
        return std::filesystem::path(path).filename().string();
    };
    std::printf("Start-up on Xvfb, %d runs each, median (interquartile range):\n", runs);
    for (int which = 0; which < 2; ++which)
        std::printf("  %-16s first window %7.1f ms (%.1f)   peak memory %6.1f MiB (%.1f)\n",
                    name(programs[which]).c_str(), time[which].median, time[which].spread,
                    memory[which].median, memory[which].spread);
    std::printf("  %s / %s: time %.3f, memory %.3f\n", name(programs[0]).c_str(),
                name(programs[1]).c_str(), time[0].median / time[1].median,
                memory[0].median / memory[1].median);
    return 0;
} catch (const std::exception& e) {
    std::fprintf(stderr, "benchmark_startup: %s\n", e.what());
    return 1;
}
