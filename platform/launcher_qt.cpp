#include "platform/sysinfoservices.h"

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace sysinfo
{
namespace
{

// Starts the program directly (no shell, no arguments) as a detached process, so it outlives
// the game and leaves no zombie behind.
class QtLauncher : public Launcher
{
public:
    bool startProgram(const std::string& path) override
    {
        // A zero byte would silently shorten the path.
        if (path.empty() || path.find('\0') != std::string::npos)
            return false;
        const QString program = QFile::decodeName(QByteArray::fromStdString(path));
        return QProcess::startDetached(program, QStringList());
    }
};

} // namespace

std::unique_ptr<Launcher> makeSystemLauncher()
{
    return std::make_unique<QtLauncher>();
}

} // namespace sysinfo
