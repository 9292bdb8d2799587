// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "linux/inisettingsstore.h"

#include "linux/inifile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStandardPaths>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

// With POSIX's calls: the folder opened only as a folder; the links in the
// file's place followed one at a time to the name they end at, and what is
// there opened only as a regular file; at most MaxFileSize + 1 bytes read,
// without waiting; the new text written to a temporary file beside that
// name, flushed and put in its place only while that is still the file read;
// the save fault asked before each step (settings_faults_test checks each).
// On Windows the settings are in the registry
// (windows/registrysettingsstore.h).

namespace
{

QString settingsFileName(const QString& application)
{
    return application + QStringLiteral(".conf");
}

// What the file holds, read from the disk. Settings are read only from a
// regular file that is text and not too large.
struct StoredFile {
    enum class State {
        Missing,  // nothing in the file's place: a save creates the file
        Regular,  // a regular file, read
        Other,    // something else, or a file that cannot be read: left alone
        ReadOnly, // a regular file no one may write: read, but left alone
    };
    State state = State::Missing;
    QByteArray bytes; // at most MaxFileSize + 1 bytes
    bool holdsSettings() const
    {
        return state != State::Missing && state != State::Other &&
               bytes.size() <= IniSettingsStore::MaxFileSize && isIniText(bytes);
    }
    struct stat status = {};
};

// The text the file should hold with the value set, or nothing when the save
// has nothing to write: the file is not the program's to change, or it
// already holds that text. A file that holds no settings is replaced by one
// that holds this value.
std::optional<QByteArray> textToSave(const StoredFile& file, const QString& section,
                                     const QString& key, const QString& value)
{
    if (file.state == StoredFile::State::Other || file.state == StoredFile::State::ReadOnly)
        return std::nullopt;
    IniDocument document;
    if (file.holdsSettings())
        document = IniDocument::parse(file.bytes);
    document.setValue(section, key, value);
    QByteArray text = document.render();
    if (file.state == StoredFile::State::Regular && text == file.bytes)
        return std::nullopt;
    return text;
}

// A file descriptor, closed at the end of its scope.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    ~Descriptor() { reset(); }
    int get() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }
    // Closes it now; false when closing reported an error.
    bool reset()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

// A folder, named by a path relative to another folder or by a whole path,
// through any links. Nothing but a folder is opened, and nothing here can
// wait for a FIFO.
Descriptor openFolder(int base, const QByteArray& path)
{
    return Descriptor(
        ::openat(base, path.constData(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC));
}

// Where the settings file is once the links in its place are followed: the
// folder that holds the name the last link points to, and that name. What is
// there, if anything, is not a link.
struct FilePlace {
    Descriptor folder;
    QByteArray name;
};

// Follows the links at folder/name one at a time, as the system would follow
// them in a path, to a name that is not a link. Nothing when a link cannot be
// read, when one points to a folder by its form ("dir/", "..") or through a
// folder that is not there, or when there are more links in a row than the
// system itself follows (a loop).
std::optional<FilePlace> followLinks(Descriptor folder, QByteArray name)
{
    constexpr int mostLinks = 40; // Linux's own limit for one path
    for (int links = 0; links <= mostLinks; ++links) {
        struct stat seen = {};
        if (::fstatat(folder.get(), name.constData(), &seen, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISLNK(seen.st_mode))
            return FilePlace{std::move(folder), std::move(name)};
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t size =
            ::readlinkat(folder.get(), name.constData(), target.data(), size_t(target.size()));
        if (size <= 0 || size >= target.size())
            return std::nullopt;
        target.truncate(size);
        const qsizetype slash = target.lastIndexOf('/');
        name = target.mid(slash + 1);
        if (name.isEmpty() || name == "." || name == "..")
            return std::nullopt;
        if (slash >= 0) {
            folder = openFolder(folder.get(), slash == 0 ? QByteArray("/") : target.left(slash));
            if (!folder.isOpen())
                return std::nullopt;
        }
    }
    return std::nullopt;
}

// The settings file's place for an application, or nothing when its folder
// cannot be opened or the links in the file's place lead nowhere.
std::optional<FilePlace> findSettingsFile(const QString& folderPath, const QString& application)
{
    Descriptor folder = openFolder(AT_FDCWD, QFile::encodeName(folderPath));
    if (!folder.isOpen())
        return std::nullopt;
    return followLinks(std::move(folder), QFile::encodeName(settingsFileName(application)));
}

bool isReadOnly(const struct stat& status)
{
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// Looks at what is in the file's place without following a link or opening
// anything but a regular file, which it reads without waiting, up to one byte
// more than the store takes.
StoredFile readStoredFile(int folder, const QByteArray& name)
{
    StoredFile file;
    struct stat seen = {};
    if (::fstatat(folder, name.constData(), &seen, AT_SYMLINK_NOFOLLOW) != 0) {
        file.state = errno == ENOENT ? StoredFile::State::Missing : StoredFile::State::Other;
        return file;
    }
    file.state = StoredFile::State::Other;
    if (!S_ISREG(seen.st_mode))
        return file;
    const Descriptor fd(::openat(folder, name.constData(),
                                 O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // The file must still be the one looked at: it may have been swapped since.
    if (!fd.isOpen() || ::fstat(fd.get(), &file.status) != 0 || !S_ISREG(file.status.st_mode) ||
        file.status.st_dev != seen.st_dev || file.status.st_ino != seen.st_ino)
        return file;
    QByteArray bytes(IniSettingsStore::MaxFileSize + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t count = ::read(fd.get(), bytes.data() + got, size_t(bytes.size() - got));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return file;
        if (count == 0)
            break;
        got += count;
    }
    bytes.truncate(got);
    file.bytes = std::move(bytes);
    file.state = isReadOnly(file.status) ? StoredFile::State::ReadOnly : StoredFile::State::Regular;
    return file;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        done += count;
    }
    return true;
}

// Puts text in the place of folder/name through a temporary file: old is the
// file it replaces, or null when there was none.
bool replaceFile(int folder, const QByteArray& name, const QByteArray& text, const struct stat* old,
                 const IniSettingsStore::SaveFault& fault)
{
    using Step = IniSettingsStore::SaveStep;
    const auto failed = [&fault](Step step) {
        const int error = fault ? fault(step) : 0;
        if (error != 0)
            errno = error;
        return error != 0;
    };

    // Private until it is complete; a new file gets the usual permissions.
    const mode_t createMode = old ? S_IRUSR | S_IWUSR : 0666;
    QByteArray temporary;
    int created = -1;
    for (int attempt = 0; attempt < 16 && created < 0; ++attempt) {
        temporary =
            '.' + name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        if (failed(Step::CreateTemporary))
            return false;
        created = ::openat(folder, temporary.constData(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, createMode);
        if (created < 0 && errno != EEXIST)
            return false;
    }
    Descriptor fd(created);
    if (!fd.isOpen())
        return false;

    bool done = false;
    const auto removeTemporary = qScopeGuard([&] {
        if (!done)
            ::unlinkat(folder, temporary.constData(), 0);
    });
    if (failed(Step::Write) || !writeAll(fd.get(), text))
        return false;
    if (old) {
        // Giving a file away is for root; a group the user is in is allowed too.
        if ((old->st_uid != ::geteuid() || old->st_gid != ::getegid()) &&
            ::fchown(fd.get(), old->st_uid, old->st_gid) != 0 &&
            ::fchown(fd.get(), uid_t(-1), old->st_gid) != 0) {
            // The new file stays the user's own.
        }
        if (::fchmod(fd.get(), old->st_mode & 07777) != 0)
            return false;
    }
    if (failed(Step::Flush) || ::fsync(fd.get()) != 0 || !fd.reset())
        return false;

    // What is in the file's place now must still be what was read: nothing,
    // or the same regular file.
    struct stat now = {};
    if (::fstatat(folder, name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!old || !S_ISREG(now.st_mode) || now.st_dev != old->st_dev || now.st_ino != old->st_ino)
            return false;
    } else if (errno != ENOENT) {
        return false;
    }
    if (failed(Step::Replace) ||
        ::renameat(folder, temporary.constData(), folder, name.constData()) != 0)
        return false;
    done = true;
    // The rename lasts once the folder is on the disk too.
    ::fsync(folder);
    return true;
}

} // namespace

IniSettingsStore::IniSettingsStore(QString folder) : folder_(std::move(folder))
{
    if (folder_.isEmpty())
        folder_ = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString IniSettingsStore::read(const QString& application, const QString& section,
                               const QString& key, const QString& defaultValue)
{
    const std::optional<FilePlace> place =
        findSettingsFile(QDir(folder_).filePath(application), application);
    if (!place)
        return defaultValue;
    const StoredFile file = readStoredFile(place->folder.get(), place->name);
    if (!file.holdsSettings())
        return defaultValue;
    return IniDocument::parse(file.bytes).value(section, key).value_or(defaultValue);
}

void IniSettingsStore::write(const QString& application, const QString& section, const QString& key,
                             const QString& value)
{
    const QString folderPath = QDir(folder_).filePath(application);
    if (!QDir().mkpath(folderPath))
        return;
    const std::optional<FilePlace> place = findSettingsFile(folderPath, application);
    if (!place)
        return;
    const StoredFile file = readStoredFile(place->folder.get(), place->name);
    const std::optional<QByteArray> text = textToSave(file, section, key, value);
    if (!text)
        return;
    replaceFile(place->folder.get(), place->name, *text,
                file.state == StoredFile::State::Regular ? &file.status : nullptr, saveFault_);
}

std::unique_ptr<SettingsStore> makeUserSettings()
{
    return std::make_unique<IniSettingsStore>();
}
