// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/stage/status_panel.h"

#include "shell/stage/stage_layout.h"
#include "shell/widgets/accessibility.h"
#include "shell/widgets/palette.h"

namespace shell {

namespace {

// Builds the panel that shows points, turn, stoppages and clock, in its opening state. The
// pictures and digits are children of the one panel, so moving or hiding it carries them along,
// and their coordinates count from its corner. Nothing here updates the values later; that is done
// from outside through the struct's public pointers.
QLabel* digits(const char* name, const char* text, QRect geometry, const QColor& colour,
               const QFont& font, QWidget* parent) {
    QLabel* label = named(makeLabel(QLatin1String(text), geometry, colour, parent), name);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

// The marks need the panel as their parent, so it must be declared before them. They are built
// before the digits, which therefore lie above the balls where they overlap: the balls reach down
// to 84, the digits start at 80.
StatusPanel::StatusPanel(QWidget* stage)
    : panel(named(new TexturedPanel(QStringLiteral("texture_status"),
                                    QRect(layout::kOffStage, 155, 166, 250), stage),
                  "statusPanel")),
      marks(panel) {
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel->setLineWidth(1);

    const auto picture = [this](const char* name, const char* art, QRect geometry) {
        return makePicture(name, art, geometry, Picture::Kind::Plain, panel);
    };
    pointsPicture = picture("pointsPicture", "points", QRect(45, 60, 76, 25));
    const QFont points = pixelFont(QStringLiteral("Haettenschweiler"), 51);
    greenPoints =
        digits("greenPoints", "00", QRect(24, 80, 56, 58), kGreenSideDigitsColour, points, panel);
    redPoints = digits("redPoints", "00", QRect(98, 80, 56, 58), kRedSideColour, points, panel);
    // The spoken name is a copy of the value, so it must be set again whenever the text changes.
    // Leading zeros are dropped: "00" is named "Green points: 0".
    nameWithValue(greenPoints, greenPointsName(), greenPoints->text());
    nameWithValue(redPoints, redPointsName(), redPoints->text());
    greenTurnPicture = picture("greenTurnPicture", "next_green", QRect(43, 8, 82, 49));
    // A plain picture with an empty accessible name is reported to screen readers as not showing,
    // so those that carry news need one.
    greenTurnPicture->setAccessibleName(tr("Next: green"));
    redTurnPicture = picture("redTurnPicture", "next_red", QRect(42, 8, 83, 49));
    redTurnPicture->setAccessibleName(tr("Next: red"));
    // Both turn pictures take nearly the same place, so one at most may show; green is the one at
    // the start.
    redTurnPicture->hide();
    greenStoppedNotice = picture("greenStoppedNotice", "stoppage_green", QRect(16, 213, 129, 25));
    greenStoppedNotice->setAccessibleName(tr("Green stoppage!"));
    redStoppedNotice = picture("redStoppedNotice", "stoppage_red", QRect(16, 213, 129, 25));
    redStoppedNotice->setAccessibleName(tr("Red stoppage!"));
    // The two notices share one rectangle, and neither applies yet.
    greenStoppedNotice->hide();
    redStoppedNotice->hide();

    clockPicture = picture("clockPicture", "time", QRect(51, 137, 68, 25));
    const QFont clock = pixelFont(QStringLiteral("Book Antiqua"), 40);
    minutesLabel =
        digits("minutesLabel", "00", QRect(32, 160, 44, 45), kGreenSideDigitsColour, clock, panel);
    clockColon =
        digits("clockColon", ":", QRect(75, 157, 10, 48), QColor(255, 255, 0), clock, panel);
    secondsLabel =
        digits("secondsLabel", "00", QRect(88, 160, 44, 45), kRedSideColour, clock, panel);
    nameWithValue(minutesLabel, minutesName(), minutesLabel->text());
    nameWithValue(secondsLabel, secondsName(), secondsLabel->text());
}

}  // namespace shell
