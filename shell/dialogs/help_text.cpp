// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/dialogs/help_text.h"

#include <QLabel>

#include "shell/widgets/controls.h"
#include "shell/widgets/text_fit.h"

namespace shell {

namespace {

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
    fitLabelWidth(label, right + 1 - at.x());
    return label;
}

QLabel* helpHeading(const char* name, QPoint at, const QString& text, QWidget* parent) {
    QFont font = helpTextFont();
    font.setUnderline(true);
    return helpTextLabel(QLatin1String(name), at, text, kHelpFirstShade, parent, font);
}

}  // namespace shell
