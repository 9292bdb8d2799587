#include "app/program.h"
#include "version.h"

#include <QApplication>
#include <QFont>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Numbrel"));
    QApplication::setApplicationVersion(QString::fromLatin1(NumbrelVersion::Text));
    // The windows are laid out for a small sans-serif face of 8 points.
    QFont font({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                QStringLiteral("DejaVu Sans")},
               8);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
    // The program decides when it ends: when its last window has closed.
    QApplication::setQuitOnLastWindowClosed(false);

    Program program(Services::system());
    program.setOnEnd([] { QApplication::quit(); });
    program.start();
    return QApplication::exec();
}
