// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "linux/qtlauncher.h"

#include "sysinfoservices.h"
#include "wholepath.h"

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace sysinfo
{

// Checks that the path is whole, then hands it to Qt as a detached process; the result tells only
// whether it started, not how it ended.
bool QtLauncher::startProgram(const std::string& path)
{
    if (!isWholePath(path))
        return false;
    // The path is bytes in the file system's encoding, which decodeName turns into a QString.
    const QString program = QFile::decodeName(QByteArray::fromStdString(path));
    return QProcess::startDetached(program, QStringList());
}

} // namespace sysinfo

namespace sysinfo
{

std::unique_ptr<Launcher> makeSystemLauncher()
{
    return std::make_unique<QtLauncher>();
}

} // namespace sysinfo
