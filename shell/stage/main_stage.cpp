// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/stage/main_stage.h"

#include "shell/stage/board_area.h"
#include "shell/stage/stage_layout.h"
#include "shell/widgets/accessibility.h"
#include "shell/widgets/controls.h"
#include "shell/widgets/picture.h"

namespace shell {

namespace {

// Builds the stage's controls at their fixed places and moves the sliding ones. The window owns
// the stage widget, which in turn is the parent handed to the controls made here, so Qt deletes
// them with it and their coordinates count from its corner. The slides work as a round trip:
// slidePositions reads where the controls stand, and placeSlides puts an altered copy of those
// numbers back on the widgets.
QWidget* makeArea(QWidget* window) {
    auto* area = named(new QWidget(window), "stage");
    area->setGeometry(0, 0, layout::kStageWidth, layout::kStageHeight);
    area->setMouseTracking(true);
    return area;
}

// The captions are drawn unscaled from their top-left corner and cut at the
// control's right edge; the first table drawing places and shows them.
Picture* caption(const char* name, const char* art, QRect geometry, QSize natural,
                 QWidget* parent) {
    Picture* picture = makePicture(name, art, geometry, Picture::Kind::Plain, parent);
    // The natural size may exceed the control: the mystic caption is 78 pixels wide in a control
    // of 73, so its last 5 columns are cut, while the default one, 78 in 97, shows whole.
    picture->setNaturalSize(natural);
    picture->hide();
    return picture;
}

BoardArea* makeBoardArea(const render::Canvas& canvas, QWidget* parent) {
    auto* box = named(new BoardArea(canvas, parent), "boardArea");
    box->setGeometry(8, 2, render::Canvas::kWidth, render::Canvas::kHeight);
    return box;
}

}  // namespace

// Members are built in the order the header declares them, whatever the order here. The area must
// stay first, being the parent of the others, and the more-options panel must follow the options
// panel, since a later sibling is stacked above an earlier one.
MainStage::MainStage(QWidget* window, const render::Canvas& canvas)
    : area(makeArea(window)),
      boardArea(makeBoardArea(canvas, area)),
      quitButton(makeButton("quitButton", "quit", tr("Quit"), QRect(776, 0, 19, 17), area)),
      startButton(makeButton("startButton", "start", tr("Start"),
                             QRect(layout::kButtonLeft, layout::kStartTop, 85, 43), area)),
      abortButton(makeButton("abortButton", "abort", tr("Abort"),
                             QRect(layout::kButtonLeft, layout::kAbortTop, 85, 43), area)),
      optionsButton(makeButton("optionsButton", "options", tr("Options"),
                               QRect(layout::kButtonLeft, layout::kOptionsTop, 85, 43), area)),
      helpButton(makeButton("helpButton", "help", tr("Help"),
                            QRect(layout::kButtonLeft, layout::kHelpTop, 84, 43), area)),
      logo(makePicture("logo", "logo", QRect(607, 520, 185, 73), Picture::Kind::Plain, area)),
      defaultCaption(
          caption("defaultCaption", "caption_default", QRect(0, 0, 97, 35), QSize(78, 24), area)),
      holedCaption(
          caption("holedCaption", "caption_holed", QRect(0, 0, 73, 29), QSize(68, 24), area)),
      mysticCaption(
          caption("mysticCaption", "caption_mystic", QRect(0, 0, 73, 24), QSize(78, 24), area)),
      notice(new StageNotice(area)),
      keyHints(area),
      status(area),
      options(area),
      more(area),
      media(area),
      announcement(named(new Announcement(area), "announcement")) {
    abortButton->hide();
    keyboardByTabOnly(*area);
}

Picture* MainStage::styleCaption(match::TableStyle style) const {
    switch (style) {
        case match::TableStyle::Holed:
            return holedCaption;
        case match::TableStyle::Mystic:
            return mysticCaption;
        case match::TableStyle::Default:
            return defaultCaption;
        // No caption belongs to this style, so the caller gets null and must check for it.
        case match::TableStyle::None:
            break;
    }
    return nullptr;
}

SlidePositions MainStage::slidePositions() const {
    // The values fill SlidePositions in the order of its fields. As they are plain ints, two
    // swapped ones would still compile.
    return {status.panel->x(), media.panel->x(), abortButton->y(), startButton->x(),
            options.panel->x()};
}

void MainStage::placeSlides(const SlidePositions& p) {
    // A panel that has slid off the stage is hidden as well, so that neither
    // Tab nor a screen reader finds its controls out there.
    const auto place = [](QWidget* panel, int left) {
        panel->move(left, panel->y());
        // At 800 the panel is hidden; one step of 15 inwards, at 785, it shows.
        panel->setVisible(left < layout::kStageWidth);
    };
    place(status.panel, p.statusPanelLeft);
    place(media.panel, p.mediaPanelLeft);
    place(options.panel, p.optionsPanelLeft);
    abortButton->move(abortButton->x(), p.abortTop);
    startButton->move(p.startLeft, startButton->y());
}

}  // namespace shell
