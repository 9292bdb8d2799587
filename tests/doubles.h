// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Stand-ins for the system's services, so that a test decides what the
// program draws, stores and shows.

#include "messagebox.h"
#include "randomsource.h"
#include "settingsstore.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <functional>

// Records the texts in order and returns at once, after running onShow (if
// set) as if the player did something while the box was up.
class RecordingMessageBox final : public MessageBox
{
public:
    void show(const QString& text) override
    {
        texts.append(text);
        if (onShow)
            onShow(text);
    }
    QStringList texts;
    std::function<void(const QString&)> onShow;
};

// Hands out scripted values in turn; the last one repeats once the script is
// used up, and an empty script gives 0.
class ScriptedRandomSource final : public RandomSource
{
public:
    explicit ScriptedRandomSource(QList<double> values = {}) : values(std::move(values)) {}
    void randomize(float) override { ++seedings; }
    double next() override
    {
        if (values.isEmpty())
            return 0.0;
        return values.size() > 1 ? values.takeFirst() : values.first();
    }

    QList<double> values;
    int seedings = 0;
};

// Keeps the values in memory, by "application/section/key", and which were
// written, in order.
class MemorySettingsStore final : public SettingsStore
{
public:
    QString read(const QString& application, const QString& section, const QString& key,
                 const QString& defaultValue) override
    {
        return values.value(path(application, section, key), defaultValue);
    }
    void write(const QString& application, const QString& section, const QString& key,
               const QString& value) override
    {
        values.insert(path(application, section, key), value);
        written.append(path(application, section, key));
    }

    static QString path(const QString& application, const QString& section, const QString& key)
    {
        return application + QLatin1Char('/') + section + QLatin1Char('/') + key;
    }
    QMap<QString, QString> values;
    QStringList written;
};
