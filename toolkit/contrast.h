// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPalette>
#include <optional>

// How well text stands out from what is behind it, as the Web Content
// Accessibility Guidelines (WCAG 2.x) measure it.

// Text of normal size needs at least this ratio to be read with ease (level AA).
inline constexpr double readableContrast = 4.5;

// The relative luminance of an opaque colour: 0 for black, 1 for white.
double relativeLuminance(const QColor& colour);

// The contrast ratio of two opaque colours, from 1 (the same) to 21 (black
// and white); the order does not matter.
double contrastRatio(const QColor& one, const QColor& other);

// The colour for text on the background: the designed one while it is
// readable there, else the palette's own text colour, else black or white,
// whichever stands out more.
QColor readableTextColour(const QColor& designed, const QColor& background,
                          const QColor& paletteText);

// Sets the palette's text role, in each colour group, to the colour
// readableTextColour chooses for text on its background role: the designed
// colour where given, else the palette's own, where readable.
void setReadableText(QPalette& palette, QPalette::ColorRole text, QPalette::ColorRole background,
                     std::optional<QColor> designed = std::nullopt);
