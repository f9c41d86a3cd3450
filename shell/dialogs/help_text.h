// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPoint>
#include <QString>
#include <cstddef>

class QLabel;
class QWidget;

namespace shell {

// The help screen's lines of text: Arial at 13 pixels, each label as wide as
// its words, set smaller where a translation would reach past the water's
// right edge.

// Where a line of text may reach: the water's right edge.
inline constexpr int kHelpTextRight = 553;
// Where the lines under a heading begin.
inline constexpr int kHelpTextLeft = 24;
// The title and the headings show this only until the first step of the
// colour play.
inline constexpr QColor kHelpFirstShade{140, 140, 140};

QFont helpTextFont();

// A transparent label as wide as its text, in Arial unless told otherwise,
// set smaller if need be to end before kHelpTextRight (or the right given).
QLabel* helpTextLabel(const QString& name, QPoint at, const QString& text, const QColor& colour,
                      QWidget* parent, const QFont& font = helpTextFont(),
                      int right = kHelpTextRight);

// The lines of a text on rows from the top given (a line past them on the
// next row at the last spacing), named name1, name2, ... and coloured red
// and green by turns, starting with first.
QList<QLabel*> helpTextLines(const char* name, const QString& text, const int* rows,
                             std::size_t rowCount, const QColor& first, QWidget* parent);

// An underlined heading, grey until the colour play gives it its colours.
QLabel* helpHeading(const char* name, QPoint at, const QString& text, QWidget* parent);

}  // namespace shell
