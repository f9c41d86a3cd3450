// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/widgets/text_fit.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>
#include <utility>

namespace shell {

namespace {

// A group's title starts this far in from the frame's left edge (the style
// sheet's 6 pixels and its 2 of padding, see makeGroup); it may run as far
// towards the right edge.
constexpr int kTitleInset = 8;

// A choice in a group keeps a pixel clear of the frame's line, and this much
// from the one before it on its row, when it moves towards it.
constexpr int kFrameClearance = 2;
constexpr int kChoiceSpacing = 8;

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
    QList<QAbstractButton*> choices =
        group->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
    // Row by row, each from the left, so that a choice that moves left finds
    // the one before it in its final place.
    std::sort(choices.begin(), choices.end(), [](const QWidget* a, const QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    for (qsizetype i = 0; i < choices.size(); ++i) {
        QAbstractButton* choice = choices[i];
        const bool previousOnRow = i > 0 && choices[i - 1]->y() == choice->y();
        const bool nextOnRow = i + 1 < choices.size() && choices[i + 1]->y() == choice->y();
        const int right = nextOnRow ? choices[i + 1]->x() : group->width() - kFrameClearance;
        if (choice->text().isEmpty() || choice->sizeHint().width() <= right - choice->x()) {
            continue;
        }
        // First it moves left, into the space the one before it leaves.
        const int leftmost = previousOnRow ? choices[i - 1]->geometry().right() + 1 + kChoiceSpacing
                                           : kFrameClearance;
        const int left = std::clamp(right - choice->sizeHint().width(), leftmost, choice->x());
        choice->move(left, choice->y());
        const int room = right - left;
        if (choice->sizeHint().width() <= room) {
            continue;
        }
        // Then it is set smaller, about the middle of its row. The indicator
        // and the spaces around the caption are the style's: the button is
        // measured as it would be at each size.
        const int middle = choice->geometry().center().y();
        choice->setFont(fittingFont(choice->font(), [choice, room](const QFont& candidate) {
            choice->setFont(candidate);
            return choice->sizeHint().width() <= room;
        }));
        choice->adjustSize();
        choice->move(left, middle - choice->height() / 2);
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
