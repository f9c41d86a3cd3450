// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/widgets/text_fit.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>

namespace shell {

namespace {

// A group's title starts this far in from the frame's left edge (the style
// sheet's 6 pixels and its 2 of padding, see makeGroup); it may run as far
// towards the right edge.
constexpr int kTitleInset = 8;

// A choice in a group keeps a pixel clear of the frame's line.
constexpr int kFrameClearance = 2;

// The width a text takes: its longest line's advance, in whole pixels as
// Qt rounds it. ("Abandoned" in the statistics' 66-pixel column is 66.4
// pixels wide, and has always stood there.)
int textWidth(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    return width;
}

// A line may be taller than its label (the captions under the track bars
// are), but a text of several lines needs their height.
bool fitsLabel(const QLabel& label, const QFont& font) {
    const QRect room = label.contentsRect();
    const QFontMetrics metrics(font);
    if (label.wordWrap()) {
        const QRect needed = metrics.boundingRect(room, Qt::TextWordWrap, label.text());
        return needed.width() <= room.width() && needed.height() <= room.height();
    }
    const auto lines = label.text().count(QLatin1Char('\n')) + 1;
    return textWidth(font, label.text()) <= room.width() &&
           (lines == 1 || lines * metrics.lineSpacing() <= room.height());
}

// Sets the font only when it differs, so that a text that fits keeps its
// font exactly as it was given (inherited or its own).
void setFontIfChanged(QWidget* widget, const QFont& font) {
    if (font != widget->font()) {
        widget->setFont(font);
    }
}

}  // namespace

QFont fittingFont(const QFont& font, const std::function<bool(const QFont&)>& fits) {
    if (fits(font)) {
        return font;
    }
    QFont smaller = font;
    const int designPixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    for (int pixels = designPixels - 1; pixels >= kSmallestTextPixels; --pixels) {
        smaller.setPixelSize(pixels);
        if (fits(smaller)) {
            break;
        }
    }
    return smaller;
}

void fitLabelText(QLabel* label) {
    setFontIfChanged(label, fittingFont(label->font(), [label](const QFont& font) {
                         return fitsLabel(*label, font);
                     }));
}

void fitLabelWidth(QLabel* label, int width) {
    const QFont font = fittingFont(label->font(), [label, width](const QFont& candidate) {
        return textWidth(candidate, label->text()) <= width;
    });
    if (font != label->font()) {
        label->setFont(font);
        label->adjustSize();
    }
}

void fitChoiceCaptions(QWidget* group) {
    const QList<QAbstractButton*> choices =
        group->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
    for (QAbstractButton* choice : choices) {
        if (choice->text().isEmpty()) {
            continue;
        }
        int right = group->width() - kFrameClearance;
        for (const QAbstractButton* other : choices) {
            if (other->y() == choice->y() && other->x() > choice->x()) {
                right = std::min(right, other->x());
            }
        }
        const int room = right - choice->x();
        if (choice->sizeHint().width() <= room) {
            continue;
        }
        // The indicator and the spaces around the caption are the style's:
        // the button is measured as it would be at each size.
        choice->setFont(fittingFont(choice->font(), [choice, room](const QFont& candidate) {
            choice->setFont(candidate);
            return choice->sizeHint().width() <= room;
        }));
        choice->adjustSize();
    }
}

void fitGroupTitle(QGroupBox* group) {
    const int room = group->width() - 2 * kTitleInset;
    // The frame's style sheet (makeGroup) keeps its controls' font from
    // following the frame's: style sheets pass fonts on only by their rules.
    setFontIfChanged(group, fittingFont(group->font(), [&](const QFont& candidate) {
                         return textWidth(candidate, group->title()) <= room;
                     }));
}

}  // namespace shell
