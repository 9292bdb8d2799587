#include "app/application.h"

#include "platform/title.h"
#include "version.h"

#include <QApplication>
#include <QFont>

void setUpApplication(QApplication& application)
{
    QApplication::setApplicationName(programTitle());
    QApplication::setApplicationVersion(QString::fromLatin1(NumbrelVersion::Text));
    // The windows are laid out for a small sans-serif face of 8 points.
    QFont font({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                QStringLiteral("DejaVu Sans")},
               8);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
    // The program ends when its last window has closed (see Program), not
    // when Qt sees no visible window.
    application.setQuitOnLastWindowClosed(false);
}
