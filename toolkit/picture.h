// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

class QLabel;

// The program's pictures are pixel art. Where the windows are laid out larger
// for larger text, or on a screen that scales, they are enlarged pixel by
// pixel (never smoothed), so that they stay sharp.

// The picture of the given file under resources/, at the windows' scale (see
// twips::scale), for a screen of the given device pixel ratio.
QPixmap picture(const QString& fileName, qreal devicePixelRatio);

// Shows the picture of the given file in the label, at the windows' scale,
// and again at the new scale whenever that changes (see twips::atScale).
void showPicture(QLabel& label, const QString& fileName);

// The program icon, at the sizes window systems ask for: the one installed in
// the desktop's icon theme under the application's desktop file name, or else
// the built-in one.
QIcon programIcon();
