// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

class QLabel;

// The program's pictures are pixel art. Where the windows are laid out larger
// for larger text, or on a screen that scales, they are enlarged pixel by
// pixel, so that they stay sharp (see enlargedPixelArt).

// The picture of the given file under resources/, at the windows' scale (see
// twips::scale), for a screen of the given device pixel ratio.
QPixmap picture(const QString& fileName, qreal devicePixelRatio);

// Shows the picture of the given file in the label, at the windows' scale,
// and again at the new scale whenever that changes (see twips::atScale).
void showPicture(QLabel& label, const QString& fileName);

// Pixel art enlarged by a factor, to its size rounded to whole pixels. By a
// whole factor each pixel becomes a block of that many pixels a side,
// exactly. Between whole factors, every pixel still covers as many screen
// pixels as every other (one and a half at 150 %, where pixel by pixel they
// would cover one and then two): a screen pixel that two pixels of the
// picture share takes their colours as they share it, so only the seams
// between pixels of different colours are blended.
QImage enlargedPixelArt(const QImage& image, qreal factor);

// The program icon, at the sizes window systems ask for: the one installed in
// the desktop's icon theme under the application's desktop file name, or else
// the built-in one.
QIcon programIcon();
