// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file under faults, and behind links. Whatever is in the
// file's place and whatever the disk does, the program starts (with the
// defaults where the file holds no settings it may read), plays and ends; a
// save changes only the settings file itself, or the file a link in its place
// leads to, keeps everything else in it, and leaves alone what it must not
// touch, the links among them.
//
// Some faults need a tiny tmpfs: the test mounts one in a mount namespace of
// its own where it may, and otherwise makes the save fail where the disk
// would have.

#include "linux/inisettingsstore.h"
#include "support.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <chrono>
#include <condition_variable>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace
{

using SaveStep = IniSettingsStore::SaveStep;

enum class Fault {
    None,           // a regular file holding `content`
    Folder,         // a folder in the file's place
    Fifo,           // a FIFO in the file's place
    LinkLoop,       // two links pointing at each other
    LinkToDevice,   // a link to a device node
    LinkToFifo,     // a link to a FIFO
    LinkToFolder,   // a link to a folder
    LinkToFile,     // a relative link to elsewhere.conf, holding `content`
    WholePathLink,  // the same link by the whole path
    LinkToLink,     // a link to a link in another folder, to elsewhere/Numbrel.conf
    LinkToReadOnly, // a link to elsewhere.conf, holding `content`, that no one may write
    DanglingLink,   // a link to elsewhere.conf, which is not there
    LinkToNoFolder, // a link to missing/Numbrel.conf, where there is no such folder
    LinkedFolder,   // the application's folder is a link to elsewhere/, holding the file
    WholePathLinks, // the folder a link by the whole path, the file in it one to elsewhere.conf
    HugeRandom,     // 50 MB of random bytes
    ReadOnlyFolder, // the file in a folder that may not be written
    DiskFull,       // the file on a full disk
    ReadOnlyFile,   // the file grants no one write access
    OwnFile,        // the file with mode 0600 and, as root, someone else's owner
    FailingStep,    // the file, and one step of the save fails
};

const QByteArray timerOffListHidden("[Settings]\nTimer=off\nList Guesses=True\n");
// The store reads a settings file of up to 64 KiB; anything larger is no
// settings file of ours.
constexpr qsizetype largestSettingsFile = 64 * 1024;

// What is in a place, without following a link: enough to tell that nothing was touched.
struct PathState {
    mode_t mode = 0; // type and permission bits
    uid_t owner = 0;
    gid_t group = 0;
    dev_t device = 0; // for device nodes
    ino_t inode = 0;
    QByteArray target; // for links
    QByteArray bytes;  // for regular files
    friend bool operator==(const PathState&, const PathState&) = default;
};

QByteArray describe(const PathState& state)
{
    return "mode " + QByteArray::number(state.mode, 8) + ", owner " +
           QByteArray::number(state.owner) + ':' + QByteArray::number(state.group) + ", " +
           QByteArray::number(state.bytes.size()) + " bytes" +
           (state.target.isEmpty() ? QByteArray() : ", link to " + state.target);
}

// Everything in a folder and, where they are real folders, in its subfolders.
QMap<QString, PathState> snapshot(const QString& folder)
{
    QMap<QString, PathState> states;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return states;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const QString path = folder + u'/' + QFile::decodeName(name);
        const QByteArray encoded = QFile::encodeName(path);
        struct stat status = {};
        if (::lstat(encoded.constData(), &status) != 0)
            continue;
        PathState state;
        state.mode = status.st_mode;
        state.owner = status.st_uid;
        state.group = status.st_gid;
        state.device = status.st_rdev;
        state.inode = status.st_ino;
        if (S_ISLNK(status.st_mode)) {
            char target[4096];
            const ssize_t size = ::readlink(encoded.constData(), target, sizeof target);
            state.target = QByteArray(target, size > 0 ? size : 0);
        } else if (S_ISREG(status.st_mode)) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                state.bytes = file.readAll();
        } else if (S_ISDIR(status.st_mode)) {
            states.insert(snapshot(path));
        }
        states.insert(path, state);
    }
    ::closedir(dir);
    return states;
}

// While a phase of a test runs, releases any read or write that has waited on
// a FIFO for longer than `patience` by opening the other end, and records that
// it had to: a hang becomes a failure.
class FifoWatchdog
{
public:
    FifoWatchdog(QByteArray path, std::chrono::seconds patience)
        : path_(std::move(path)), thread_([this, patience] { watch(patience); })
    {
    }
    ~FifoWatchdog() { stop(); }
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;

    // Ends the watch; true when something waited on the FIFO.
    bool stop()
    {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable())
            thread_.join();
        return released_;
    }

private:
    void watch(std::chrono::seconds patience)
    {
        std::unique_lock lock(mutex_);
        if (wake_.wait_for(lock, patience, [this] { return done_; }))
            return;
        released_ = true;
        while (!done_) {
            const int reader = ::open(path_.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            const int writer = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0)
                ::close(writer);
            if (reader >= 0)
                ::close(reader);
            wake_.wait_for(lock, std::chrono::milliseconds(50), [this] { return done_; });
        }
    }

    QByteArray path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    bool released_ = false;
    std::thread thread_;
};

// A mount namespace of the test's own, so that its mounts vanish with it.
bool enterPrivateMountNamespace()
{
    return ::unshare(CLONE_NEWNS) == 0 &&
           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

} // namespace

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(SaveStep)

class SettingsFaultsTest : public QObject, ProgramFixture
{
    Q_OBJECT
public:
    explicit SettingsFaultsTest(bool mayMount) : mayMount_(mayMount) {}

private:
    const bool mayMount_;
    std::unique_ptr<QTemporaryDir> folder;
    QStringList mounts;
    QList<SaveStep> stepsSeen;
    std::optional<SaveStep> failingStep;
    int failure = 0; // the error number a failing step gives

    QString root() const { return folder->path(); }
    QString settingsFolder() const { return folder->filePath(QStringLiteral("Numbrel")); }
    QString settingsFile() const
    {
        return folder->filePath(QStringLiteral("Numbrel/Numbrel.conf"));
    }
    QString fifo; // the FIFO the program must not wait on, where there is one

    Form1& startWithFile()
    {
        auto store = std::make_unique<IniSettingsStore>(root());
        store->setSaveFault([this](SaveStep step) {
            stepsSeen.append(step);
            return step == failingStep ? failure : 0;
        });
        test = std::make_unique<TestProgram>(QList<double>{0.5}, std::move(store));
        return test->showMain();
    }

    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    bool mountTmpfs(const QString& where, const QByteArray& options)
    {
        if (!mayMount_ || ::mount("tmpfs", QFile::encodeName(where).constData(), "tmpfs", 0,
                                  options.constData()) != 0)
            return false;
        mounts.prepend(where);
        return true;
    }

    QString elsewhere() const { return folder->filePath(QStringLiteral("elsewhere.conf")); }

    // Whether the permission bits stop this user from writing.
    static bool permissionsHold() { return ::geteuid() != 0; }

    // Puts the fault in place, or where the system cannot make it, arranges for
    // the save to fail as it would.
    void makeFault(Fault fault, const QByteArray& content)
    {
        if (fault != Fault::LinkedFolder && fault != Fault::WholePathLinks)
            QVERIFY(QDir(root()).mkdir(QStringLiteral("Numbrel")));
        const QByteArray file = QFile::encodeName(settingsFile());
        switch (fault) {
        case Fault::None:
            writeFile(settingsFile(), content);
            break;
        case Fault::Folder:
            QVERIFY(QDir(settingsFolder()).mkdir(QStringLiteral("Numbrel.conf")));
            break;
        case Fault::Fifo:
            fifo = settingsFile();
            QCOMPARE(::mkfifo(file.constData(), 0644), 0);
            break;
        case Fault::LinkLoop:
            QCOMPARE(::symlink("loop", file.constData()), 0);
            QCOMPARE(::symlink("Numbrel.conf",
                               QFile::encodeName(settingsFolder() + QStringLiteral("/loop"))),
                     0);
            break;
        case Fault::LinkToDevice: {
            // A node of the test's own where it may make one: it must survive.
            const QByteArray node = QFile::encodeName(folder->filePath(QStringLiteral("null")));
            if (::mknod(node.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
                QCOMPARE(::symlink("../null", file.constData()), 0);
            else
                QCOMPARE(::symlink("/dev/null", file.constData()), 0);
            break;
        }
        case Fault::LinkToFifo:
            fifo = folder->filePath(QStringLiteral("elsewhere.fifo"));
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
            QCOMPARE(::symlink("../elsewhere.fifo", file.constData()), 0);
            break;
        case Fault::LinkToFolder:
            QVERIFY(QDir(root()).mkpath(QStringLiteral("elsewhere/Numbrel.conf")));
            QCOMPARE(::symlink("../elsewhere/Numbrel.conf", file.constData()), 0);
            break;
        case Fault::LinkToFile:
            writeFile(elsewhere(), content);
            QCOMPARE(::symlink("../elsewhere.conf", file.constData()), 0);
            break;
        case Fault::WholePathLink:
            writeFile(elsewhere(), content);
            QCOMPARE(::symlink(QFile::encodeName(elsewhere()).constData(), file.constData()), 0);
            break;
        case Fault::LinkToLink:
            QVERIFY(QDir(root()).mkpath(QStringLiteral("elsewhere")));
            QVERIFY(QDir(root()).mkpath(QStringLiteral("links")));
            writeFile(folder->filePath(QStringLiteral("elsewhere/Numbrel.conf")), content);
            QCOMPARE(::symlink("../elsewhere/Numbrel.conf",
                               QFile::encodeName(folder->filePath(QStringLiteral("links/conf")))),
                     0);
            QCOMPARE(::symlink("../links/conf", file.constData()), 0);
            break;
        case Fault::LinkToReadOnly:
            writeFile(elsewhere(), content);
            QVERIFY(QFile::setPermissions(elsewhere(),
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            QCOMPARE(::symlink("../elsewhere.conf", file.constData()), 0);
            break;
        case Fault::DanglingLink:
            QCOMPARE(::symlink("../elsewhere.conf", file.constData()), 0);
            break;
        case Fault::LinkToNoFolder:
            QCOMPARE(::symlink("../missing/Numbrel.conf", file.constData()), 0);
            break;
        case Fault::LinkedFolder:
            QVERIFY(QDir(root()).mkdir(QStringLiteral("elsewhere")));
            writeFile(folder->filePath(QStringLiteral("elsewhere/Numbrel.conf")), content);
            QCOMPARE(::symlink("elsewhere", QFile::encodeName(settingsFolder()).constData()), 0);
            break;
        case Fault::WholePathLinks:
            QVERIFY(QDir(root()).mkdir(QStringLiteral("elsewhere")));
            writeFile(elsewhere(), content);
            QCOMPARE(::symlink("../elsewhere.conf", QFile::encodeName(folder->filePath(
                                                        QStringLiteral("elsewhere/Numbrel.conf")))),
                     0);
            QCOMPARE(::symlink(QFile::encodeName(folder->filePath(QStringLiteral("elsewhere"))),
                               QFile::encodeName(settingsFolder()).constData()),
                     0);
            break;
        case Fault::HugeRandom: {
            QByteArray bytes(50 * 1024 * 1024, Qt::Uninitialized);
            QRandomGenerator(20240601).fillRange(reinterpret_cast<quint32*>(bytes.data()),
                                                 bytes.size() / 4);
            writeFile(settingsFile(), bytes);
            break;
        }
        case Fault::ReadOnlyFolder:
            if (mountTmpfs(settingsFolder(), "size=64k,mode=0755")) {
                writeFile(settingsFile(), content);
                QCOMPARE(::mount(nullptr, QFile::encodeName(settingsFolder()).constData(), nullptr,
                                 MS_REMOUNT | MS_RDONLY, nullptr),
                         0);
                qInfo("The folder is a read-only tmpfs");
            } else if (permissionsHold()) {
                writeFile(settingsFile(), content);
                QVERIFY(
                    QFile::setPermissions(settingsFolder(), QFile::ReadOwner | QFile::ExeOwner));
                qInfo("The folder has no write permission");
            } else {
                writeFile(settingsFile(), content);
                failingStep = SaveStep::CreateTemporary;
                failure = EROFS;
                qInfo("A read-only folder is simulated: creating a file fails");
            }
            break;
        case Fault::DiskFull:
            if (mountTmpfs(settingsFolder(), "size=64k,mode=0755")) {
                writeFile(settingsFile(), content);
                QFile filler(settingsFolder() + QStringLiteral("/filler"));
                QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
                const QByteArray block(4096, 'x');
                while (filler.write(block) == block.size()) {
                }
                qInfo("The disk is a full tmpfs");
            } else {
                writeFile(settingsFile(), content);
                failingStep = SaveStep::Write;
                failure = ENOSPC;
                qInfo("A full disk is simulated: writing fails");
            }
            break;
        case Fault::ReadOnlyFile:
            writeFile(settingsFile(), content);
            QVERIFY(QFile::setPermissions(settingsFile(),
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            break;
        case Fault::OwnFile:
            writeFile(settingsFile(), content);
            QCOMPARE(::chmod(file.constData(), 0600), 0);
            if (::geteuid() == 0)
                QCOMPARE(::chown(file.constData(), 12345, 23456), 0);
            break;
        case Fault::FailingStep:
            writeFile(settingsFile(), content);
            break;
        }
    }

    // Starts the program, checks the options it starts with, plays a guess,
    // switches the countdown and exits.
    void playAndExit(bool timerOn, bool listShown)
    {
        Form1& form = startWithFile();
        QCOMPARE(control<MenuItem>(form, u"timerMnu")->isChecked(), timerOn);
        QCOMPARE(control<QLineEdit>(form, u"timeLeft")->isVisible(), timerOn);
        QCOMPARE(control<MenuItem>(form, u"listMnu")->isChecked(), listShown);
        QCOMPARE(control<QListWidget>(form, u"lstGuesses")->isVisible(), listShown);
        guess(QStringLiteral("7"));
        QCOMPARE(control<StatusBar>(form, u"StatusBar1")->panelText(1),
                 QStringLiteral("Tries: 1/5"));
        QCOMPARE(control<QLabel>(form, u"Label3")->text(), QStringLiteral("Higher!"));
        QVERIFY(press(main(), Qt::Key_T, Qt::ControlModifier));
        QCOMPARE(control<MenuItem>(form, u"timerMnu")->isChecked(), !timerOn);
        QVERIFY(press(main(), Qt::Key_Q, Qt::ControlModifier));
        QCOMPARE(test->ends, 1);
    }

private Q_SLOTS:
    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        stepsSeen.clear();
        fifo.clear();
        failingStep.reset();
        failure = 0;
    }

    void cleanup()
    {
        test.reset();
        VERIFY_NO_WINDOWS_LEFT();
        for (const QString& where : std::as_const(mounts))
            ::umount2(QFile::encodeName(where).constData(), MNT_DETACH);
        mounts.clear();
        QFile::setPermissions(settingsFolder(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        folder.reset();
    }

    void programLivesThroughTheFault_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<std::optional<SaveStep>>("step"); // of the save that fails
        QTest::addColumn<bool>("timerOn");                 // at the start
        QTest::addColumn<bool>("listShown");
        // The file the save changes, in the test's folder, and its text after
        // the save; null when everything must stay as it was.
        QTest::addColumn<QString>("changed");
        QTest::addColumn<QByteArray>("after");
        const std::optional<SaveStep> none;
        const QString own = QStringLiteral("Numbrel/Numbrel.conf");
        const QString elsewhere = QStringLiteral("elsewhere.conf");
        const QString elsewhereFolder = QStringLiteral("elsewhere/Numbrel.conf");
        const QByteArray unchanged;
        const QByteArray timerOnListHidden("[Settings]\nTimer=on\nList Guesses=True\n");
        const QByteArray fromDefaults("[Settings]\nTimer=off\nList%20Guesses=False\n");

        QTest::newRow("a folder in the file's place")
            << Fault::Folder << QByteArray() << none << true << true << own << unchanged;
        QTest::newRow("a FIFO in the file's place")
            << Fault::Fifo << QByteArray() << none << true << true << own << unchanged;
        QTest::newRow("a loop of links")
            << Fault::LinkLoop << QByteArray() << none << true << true << own << unchanged;
        QTest::newRow("a link to a device node")
            << Fault::LinkToDevice << QByteArray() << none << true << true << own << unchanged;
        QTest::newRow("a link to a FIFO")
            << Fault::LinkToFifo << QByteArray() << none << true << true << own << unchanged;
        QTest::newRow("a link to a folder")
            << Fault::LinkToFolder << QByteArray() << none << true << true << own << unchanged;
        QTest::newRow("a link to a settings file")
            << Fault::LinkToFile << timerOffListHidden << none << false << false << elsewhere
            << timerOnListHidden;
        QTest::newRow("a link to a settings file by its whole path")
            << Fault::WholePathLink << timerOffListHidden << none << false << false << elsewhere
            << timerOnListHidden;
        QTest::newRow("a link to a link to a settings file")
            << Fault::LinkToLink << timerOffListHidden << none << false << false << elsewhereFolder
            << timerOnListHidden;
        QTest::newRow("a link to a read-only settings file")
            << Fault::LinkToReadOnly << timerOffListHidden << none << false << false << elsewhere
            << unchanged;
        QTest::newRow("a dangling link") << Fault::DanglingLink << QByteArray() << none << true
                                         << true << elsewhere << fromDefaults;
        QTest::newRow("a dangling link into a missing folder")
            << Fault::LinkToNoFolder << QByteArray() << none << true << true << own << unchanged;
        QTest::newRow("a link in the folder's place")
            << Fault::LinkedFolder << timerOffListHidden << none << false << false
            << elsewhereFolder << timerOnListHidden;
        QTest::newRow("a link by the whole path in the folder's place, to a link")
            << Fault::WholePathLinks << timerOffListHidden << none << false << false << elsewhere
            << timerOnListHidden;
        QTest::newRow("50 MB of random bytes")
            << Fault::HugeRandom << QByteArray() << none << true << true << own << fromDefaults;
        QTest::newRow("text larger than the store reads")
            << Fault::None << timerOffListHidden + QByteArray(largestSettingsFile, ';') + '\n'
            << none << true << true << own << fromDefaults;
        const QByteArray largest =
            timerOffListHidden + ';' +
            QByteArray(largestSettingsFile - timerOffListHidden.size() - 2, 'x') + '\n';
        QTest::newRow("text as large as the store reads")
            << Fault::None << largest << none << false << false << own
            << QByteArray(largest).replace("Timer=off", "Timer=on");
        QTest::newRow("the folder read-only") << Fault::ReadOnlyFolder << timerOffListHidden << none
                                              << false << false << own << unchanged;
        QTest::newRow("the disk full")
            << Fault::DiskFull << timerOffListHidden << none << false << false << own << unchanged;
        QTest::newRow("a # comment above Timer=off")
            << Fault::None << QByteArray("[Settings]\n# my options\nTimer=off\nList Guesses=True\n")
            << none << false << false << own
            << QByteArray("[Settings]\n# my options\nTimer=on\nList Guesses=True\n");
        QTest::newRow("an unterminated header above Timer=off")
            << Fault::None << QByteArray("[Settings\nTimer=off\nList Guesses=True\n") << none
            << false << false << own << QByteArray("[Settings\nTimer=on\nList Guesses=True\n");
        QTest::newRow("other programs' keys")
            << Fault::None
            << QByteArray("; Numbrel and friends\n[Other]\nkey = value\n\n[Settings]\n"
                          "Colour=blue\nList%20Guesses=True\nTimer=off ; chosen\n\n[Zzz]\nz=1")
            << none << false << false << own
            << QByteArray("; Numbrel and friends\n[Other]\nkey = value\n\n[Settings]\n"
                          "Colour=blue\nList%20Guesses=True\nTimer=on ; chosen\n\n[Zzz]\nz=1");
        QTest::newRow("a read-only file") << Fault::ReadOnlyFile << timerOffListHidden << none
                                          << false << false << own << unchanged;
        QTest::newRow("a private file of another owner")
            << Fault::OwnFile << timerOffListHidden << none << false << false << own
            << timerOnListHidden;
        for (const auto& [step, name] :
             {std::pair{SaveStep::CreateTemporary, "creating the new file fails"},
              std::pair{SaveStep::Write, "writing fails"},
              std::pair{SaveStep::Flush, "flushing to the disk fails"},
              std::pair{SaveStep::Replace, "replacing the old file fails"}}) {
            QTest::newRow(name) << Fault::FailingStep << timerOffListHidden << std::optional(step)
                                << false << false << own << unchanged;
        }
    }
    void programLivesThroughTheFault()
    {
        QFETCH(Fault, fault);
        QFETCH(QByteArray, content);
        QFETCH(std::optional<SaveStep>, step);
        QFETCH(bool, timerOn);
        QFETCH(bool, listShown);
        QFETCH(QString, changed);
        QFETCH(QByteArray, after);
        if (step) {
            failingStep = step;
            failure = EIO;
        }
        makeFault(fault, content);
        if (QTest::currentTestFailed())
            return;
        const QMap<QString, PathState> before = snapshot(root());

        if (!fifo.isEmpty()) {
            FifoWatchdog watchdog(QFile::encodeName(fifo), std::chrono::seconds(10));
            playAndExit(timerOn, listShown);
            QVERIFY2(!watchdog.stop(), "the program waited on the FIFO");
        } else {
            playAndExit(timerOn, listShown);
        }
        if (QTest::currentTestFailed())
            return;
        if (failingStep) {
            // The failure was met, not skipped.
            QVERIFY2(stepsSeen.contains(*failingStep), "the save did not reach the failing step");
        }

        const QMap<QString, PathState> now = snapshot(root());
        if (after.isNull()) {
            for (auto it = before.begin(); it != before.end(); ++it)
                QVERIFY2(now.value(it.key()) == it.value(),
                         qPrintable(it.key() + QStringLiteral(" was ") +
                                    QString::fromUtf8(describe(it.value())) +
                                    QStringLiteral(", is ") +
                                    QString::fromUtf8(describe(now.value(it.key())))));
            QCOMPARE(now.keys(), before.keys());
            return;
        }
        // Only the changed file changed, links included: its text, not its
        // permissions or owner. A file the save created is the user's own.
        const QString changedFile = folder->filePath(changed);
        QStringList expectedPaths = before.keys();
        if (!before.contains(changedFile)) {
            expectedPaths.append(changedFile);
            expectedPaths.sort();
        }
        QCOMPARE(now.keys(), expectedPaths);
        for (auto it = before.begin(); it != before.end(); ++it) {
            if (it.key() != changedFile)
                QVERIFY2(now.value(it.key()) == it.value(), qPrintable(it.key()));
        }
        const PathState file = now.value(changedFile);
        QVERIFY(S_ISREG(file.mode));
        QCOMPARE(file.bytes, after);
        if (before.contains(changedFile)) {
            QCOMPARE(file.mode, before.value(changedFile).mode);
            QCOMPARE(file.owner, before.value(changedFile).owner);
            QCOMPARE(file.group, before.value(changedFile).group);
        } else {
            QCOMPARE(file.owner, ::geteuid());
        }

        // The next start honours what was saved.
        test.reset();
        startWithFile();
        QCOMPARE(control<MenuItem>(main(), u"timerMnu")->isChecked(), !timerOn);
        QCOMPARE(control<MenuItem>(main(), u"listMnu")->isChecked(), listShown);
    }
};

int main(int argc, char* argv[])
{
    // Before any thread starts: a namespace is the calling thread's alone.
    const bool mayMount = enterPrivateMountNamespace();
    QApplication application(argc, argv);
    setUpApplication(application, QLocale(QLocale::English, QLocale::UnitedStates));
    SettingsFaultsTest test(mayMount);
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "settings_faults_test.moc"
