#pragma once

#include "platform/form.h"

#include <functional>
#include <memory>

class MessageBox;
class RandomSource;
class SettingsStore;
namespace sysinfo
{
class Registry;
class Launcher;
class FileTest;
} // namespace sysinfo

class Form1;
class NewNumber;
class frmAbout;
class frmSplash;

// What the program needs from the system, each behind a small interface.
struct Services {
    std::unique_ptr<MessageBox> messageBox;
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<sysinfo::Registry> registry;
    std::unique_ptr<sysinfo::Launcher> launcher;
    std::unique_ptr<sysinfo::FileTest> fileTest;

    // The real ones: Qt's message box, a seeded generator, the user's
    // settings file, and the system's registry, launcher and files.
    static Services system();

    Services();
    Services(Services&&) noexcept;
    Services& operator=(Services&&) noexcept;
    ~Services();
};

// The running program: owns the platform services and the one instance of
// each window, created on first use.
class Program final : public FormHost
{
public:
    explicit Program(Services services);
    ~Program();

    // Starts the program with the splash window.
    void start();
    // Called once when the program has closed its last window.
    void setOnEnd(std::function<void()> onEnd) { onEnd_ = std::move(onEnd); }
    bool hasEnded() const { return ended_; }

    Form1& mainWindow();
    NewNumber& newNumberDialog();
    frmAbout& aboutBox();
    frmSplash& splashWindow();

    MessageBox& messageBox() { return *services_.messageBox; }
    RandomSource& random() { return *services_.random; }
    SettingsStore& settings() { return *services_.settings; }
    sysinfo::Registry& registry() { return *services_.registry; }
    sysinfo::Launcher& launcher() { return *services_.launcher; }
    sysinfo::FileTest& fileTest() { return *services_.fileTest; }

    void formUnloaded(Form& form) override;

private:
    bool anyLoaded() const;

    Services services_;
    std::unique_ptr<Form1> mainWindow_;
    std::unique_ptr<NewNumber> newNumberDialog_;
    std::unique_ptr<frmAbout> aboutBox_;
    std::unique_ptr<frmSplash> splashWindow_;
    std::function<void()> onEnd_;
    bool ended_ = false;
};
