/*
 * Builds the 800 by 600 stage, with the board, buttons, captions and option panels all under one
 * area widget. The constructor sets the starting layout. Later, slidePositions and placeSlides
 * carry the sliding controls' coordinates out of the widgets and back, so a step can be worked out
 * on plain numbers.
 */
#include "shell/main_stage.h"

#include "shell/board_area.h"
#include "shell/controls.h"
#include "shell/picture.h"

namespace shell {

namespace {

constexpr int kStageWidth = 800;
constexpr int kStageHeight = 600;

QWidget* makeArea(QWidget* window) {
    auto* area = named(new QWidget(window), "stage");
    area->setGeometry(0, 0, kStageWidth, kStageHeight);
    area->setMouseTracking(true);
    return area;
}

Picture* button(const char* name, const char* art, QRect geometry, QWidget* parent) {
    return makePicture(name, art, geometry, Picture::Kind::Button, parent);
}

// The captions are drawn unscaled from their top-left corner and cut at the
// control's right edge; the first table drawing places and shows them.
Picture* caption(const char* name, const char* art, QRect geometry, QSize natural,
                 QWidget* parent) {
    Picture* picture = makePicture(name, art, geometry, Picture::Kind::Plain, parent);
    // The natural size may exceed the control: IMystic's 78 pixels meet a width of 73, so the last
    // 5 are cut off.
    picture->setNaturalSize(natural);
    picture->hide();
    return picture;
}

BoardArea* makeBox(const render::Canvas& canvas, QWidget* parent) {
    auto* box = named(new BoardArea(canvas, parent), "Box");
    box->setGeometry(8, 2, render::Canvas::kWidth, render::Canvas::kHeight);
    return box;
}

}  // namespace

// Every control takes area as its parent, so area must be declared ahead of them in the class: C++
// initialises members in declaration order.
MainStage::MainStage(QWidget* window, const render::Canvas& canvas)
    : area(makeArea(window)),
      Box(makeBox(canvas, area)),
      Image1(button("Image1", "quit", QRect(776, 0, 19, 17), area)),
      istart(button("istart", "start", QRect(645, 40, 85, 43), area)),
      IAbort(button("IAbort", "abort", QRect(645, 24, 85, 43), area)),
      Ioptions(button("Ioptions", "options", QRect(645, 88, 85, 43), area)),
      IHelp(button("IHelp", "help", QRect(645, 450, 84, 43), area)),
      Image3(makePicture("Image3", "logo", QRect(607, 520, 185, 73), Picture::Kind::Plain, area)),
      IDefault(caption("IDefault", "caption_default", QRect(0, 0, 97, 35), QSize(78, 24), area)),
      IHoled(caption("IHoled", "caption_holed", QRect(0, 0, 73, 29), QSize(68, 24), area)),
      IMystic(caption("IMystic", "caption_mystic", QRect(0, 0, 73, 24), QSize(78, 24), area)),
      status(area),
      options(area),
      more(area),
      media(area) {
    // Abort and start overlap (tops at 24 and 40, both 43 high), so abort begins hidden.
    IAbort->hide();
}

Picture* MainStage::styleCaption(match::TableStyle style) const {
    switch (style) {
        case match::TableStyle::Holed:
            return IHoled;
        case match::TableStyle::Mystic:
            return IMystic;
        case match::TableStyle::Default:
            return IDefault;
        case match::TableStyle::None:
            break;
    }
    // Reached for None, so a caller must expect a null pointer.
    return nullptr;
}

// The values are positional and have to follow the field order of SlidePositions. Each control
// slides along one axis, x for four of them and y for IAbort.
SlidePositions MainStage::slidePositions() const {
    return {status.pallapot->x(), media.panel->x(), IAbort->y(), istart->x(), options.panel->x()};
}

void MainStage::placeSlides(const SlidePositions& p) {
    status.pallapot->move(p.pallapotLeft, status.pallapot->y());
    media.panel->move(p.pmediaLeft, media.panel->y());
    IAbort->move(IAbort->x(), p.iabortTop);
    istart->move(p.istartLeft, istart->y());
    options.panel->move(p.panel1Left, options.panel->y());
}

}  // namespace shell
