// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/stage/stage_notice.h"

#include "shell/widgets/controls.h"
#include "shell/widgets/text_fit.h"

namespace shell {

namespace {

// Long enough to read a line twice.
constexpr int kShownMilliseconds = 5000;
// Right of the style caption, which ends at 343 under a 7 x 7 table, up to
// the status panel.
const QRect kPlace(350, 568, 255, 28);
constexpr int kTextPixels = 13;

}  // namespace

StageNotice::StageNotice(QWidget* stage) : QLabel(stage) {
    setObjectName(QStringLiteral("stageNotice"));
    setGeometry(kPlace);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
    setPalette(palette);
    hide();
    m_shown.setSingleShot(true);
    m_shown.setInterval(kShownMilliseconds);
    connect(&m_shown, &QTimer::timeout, this, &QWidget::hide);
}

void StageNotice::say(const QString& line) {
    setText(line);
    // Set anew for each line: the last one may have been set smaller.
    setFont(pixelFont(QStringLiteral("Arial"), kTextPixels));
    fitLabelText(this);
    show();
    raise();
    m_shown.start();
}

}  // namespace shell
