// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.h"

#include "applicationid.h"
#include "platform/title.h"
#include "version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace
{

// The object name of the translators installed here, to find them again.
const QString translatorName = QStringLiteral("numbrel-translator");

void installTranslator(QApplication& app, const QLocale& locale, const QString& file,
                       const QString& folder)
{
    auto* translator = new QTranslator(&app);
    translator->setObjectName(translatorName);
    if (translator->load(locale, file, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

void installTranslations(QApplication& app, const QLocale& locale)
{
    for (QTranslator* earlier :
         app.findChildren<QTranslator*>(translatorName, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(earlier);
        delete earlier;
    }
    // Qt's own texts (standard buttons, the text boxes' menus, the command
    // line's help), where the system has them.
    installTranslator(app, locale, QStringLiteral("qtbase"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The program's, built in.
    installTranslator(app, locale, QStringLiteral("numbrel"), QStringLiteral(":/i18n"));
}

} // namespace

void setUpApplication(QApplication& app, const QLocale& locale)
{
    QApplication::setApplicationName(programTitle());
    QApplication::setApplicationVersion(QString::fromLatin1(NumbrelVersion::Text));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(NumbrelApplication::Id));

    // The windows are laid out for a small sans-serif face of 8 points.
    QFont font({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                QStringLiteral("DejaVu Sans")},
               8);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
    // The program decides when it ends: when its last window has closed.
    QApplication::setQuitOnLastWindowClosed(false);

    QLocale::setDefault(locale);
    installTranslations(app, locale);
}

void readCommandLine(const QApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "Numbrel, a number guessing game."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);
}
