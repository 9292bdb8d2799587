// SPDX-FileCopyrightText: 2027 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "language.h"

#include <QDir>
#include <QLocale>
#include <algorithm>

QString nearestShippedLanguage(const QStringList& uiLanguages, const QStringList& shipped)
{
    for (const QString& name : uiLanguages) {
        const QLocale wanted(name);
        if (wanted.language() == QLocale::English)
            return QString();
        if (wanted.language() == QLocale::C || wanted.language() == QLocale::AnyLanguage)
            continue;
        const auto readable = [&wanted](const QString& translation, bool sameCountry) {
            const QLocale offered(translation);
            return offered.language() == wanted.language() && offered.script() == wanted.script() &&
                   (!sameCountry || offered.territory() == wanted.territory());
        };
        for (const bool sameCountry : {true, false}) {
            const auto found =
                std::find_if(shipped.begin(), shipped.end(), [&](const QString& translation) {
                    return readable(translation, sameCountry);
                });
            if (found != shipped.end())
                return *found;
        }
    }
    return QString();
}

QStringList shippedLanguages()
{
    // The build puts them in as numbrel_<language>.qm (cmake/translations.cmake).
    const QString prefix = QStringLiteral("numbrel_");
    QStringList languages;
    for (const QString& file :
         QDir(QStringLiteral(":/i18n")).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files))
        languages << file.mid(prefix.size()).chopped(3);
    return languages;
}
