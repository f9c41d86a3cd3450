// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <functional>

class QGroupBox;
class QLabel;
class QWidget;

namespace shell {

// Every text stands at a fixed place on the 800 x 600 stage, laid out for
// its English words. A translation that would not fit its place is set
// smaller, never cut off: at the largest pixel size, at most the size it was
// laid out with, at which it fits. A text that fits keeps its font as it is,
// so the English stage is drawn exactly as it always was.

// Below this many pixels a text is not set smaller: one that still does not
// fit there overflows, and the tests' fit check reports it.
inline constexpr int kSmallestTextPixels = 6;

// The font at the largest pixel size, from the font's own down to
// kSmallestTextPixels, for which fits holds; the font itself if it fits.
QFont fittingFont(const QFont& font, const std::function<bool(const QFont&)>& fits);

// A label's text set to fit its rectangle: a single line by its width, a
// text of several lines (or a word-wrapped one) by its lines as well.
void fitLabelText(QLabel* label);

// A label that is as large as its text, kept within width: set smaller if
// need be, then sized to its text again.
void fitLabelWidth(QLabel* label, int width);

// The check boxes and radio buttons of a group, each kept to its place: up to
// the next one standing on the same row, or to the group's inner edge. One
// that would not fit there first moves left, into the room the one before it
// on its row leaves, and only then is set smaller.
void fitChoiceCaptions(QWidget* group);

// A group frame's title kept within the frame (one made by makeGroup, whose
// controls keep the font they had).
void fitGroupTitle(QGroupBox* group);

}  // namespace shell
