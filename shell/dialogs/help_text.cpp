// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/dialogs/help_text.h"

#include <QLabel>
#include <QStringList>

#include "shell/widgets/controls.h"
#include "shell/widgets/palette.h"
#include "shell/widgets/text_fit.h"

namespace shell {

namespace {

// Builds the help screen's labels: lines and headings alike go through helpTextLabel, which sizes
// a label to its words only after the font is set, then fits it to the space before the right
// edge. helpTextLines feeds it a text split at newlines, so an empty text still gives one label.
constexpr int kTextPixels = 13;

}  // namespace

QFont helpTextFont() {
    return pixelFont(QStringLiteral("Arial"), kTextPixels);
}

QLabel* helpTextLabel(const QString& name, QPoint at, const QString& text, const QColor& colour,
                      QWidget* parent, const QFont& font, int right) {
    QLabel* label = makeLabel(text, QRect(at, QSize()), colour, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->adjustSize();
    // The right edge is itself a column the text may use, hence the + 1: from x 24 to 553 there
    // are 553 + 1 - 24 = 530 pixels.
    fitLabelWidth(label, right + 1 - at.x());
    return label;
}

QList<QLabel*> helpTextLines(const char* name, const QString& text, const int* rows,
                             std::size_t rowCount, const QColor& first, QWidget* parent) {
    const QColor& second = first == kRedSideColour ? kGreenSideColour : kRedSideColour;
    QList<QLabel*> labels;
    const QStringList texts = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const auto row = static_cast<std::size_t>(i);
        // Needs at least one row. With rows 100, 118 and 136 the spacing is 18, so a fourth line
        // stands at 136 + 18 * 1 = 154; a single row has no spacing to measure, so 16 serves.
        const int spacing = rowCount > 1 ? rows[rowCount - 1] - rows[rowCount - 2] : 16;
        const int top = row < rowCount
                            ? rows[row]
                            : rows[rowCount - 1] + spacing * static_cast<int>(row - rowCount + 1);
        labels << helpTextLabel(QLatin1String(name) + QString::number(i + 1), {kHelpTextLeft, top},
                                texts[i], i % 2 == 0 ? first : second, parent);
    }
    return labels;
}

QLabel* helpHeading(const char* name, QPoint at, const QString& text, QWidget* parent) {
    QFont font = helpTextFont();
    font.setUnderline(true);
    return helpTextLabel(QLatin1String(name), at, text, kHelpFirstShade, parent, font);
}

}  // namespace shell
