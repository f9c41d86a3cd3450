/*
 * Builds the status panel as one textured frame that starts at x 800 and holds its pictures and
 * digits as children. The constructor makes the frame first, since the children take it as parent
 * and are placed from its corner. A local helper makes the pictures, while digits makes the labels
 * for the points and the clock. Pictures that share a place are told apart by visibility, and the
 * constructor sets which of them show at first.
 */
#include "shell/status_panel.h"

namespace shell {

namespace {

// Sets the font and alignment after the label is made; the rectangle stays fixed, so a longer text
// would be cut, not make the label grow.
QLabel* digits(const char* name, const char* text, QRect geometry, const QColor& colour,
               const QFont& font, QWidget* parent) {
    QLabel* label = named(makeLabel(QLatin1String(text), geometry, colour, parent), name);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

StatusPanel::StatusPanel(QWidget* stage)
    : pallapot(named(
          new TexturedPanel(QStringLiteral("texture_status"), QRect(800, 155, 166, 250), stage),
          "pallapot")) {
    pallapot->setFrameStyle(QFrame::Box | QFrame::Sunken);
    pallapot->setLineWidth(1);

    const auto picture = [this](const char* name, const char* art, QRect geometry) {
        return makePicture(name, art, geometry, Picture::Kind::Plain, pallapot);
    };
    IPoints = picture("IPoints", "points", QRect(45, 60, 76, 25));
    const QFont points = pixelFont(QStringLiteral("Haettenschweiler"), 51);
    pont1 = digits("pont1", "00", QRect(24, 80, 56, 58), QColor(40, 193, 40), points, pallapot);
    pont2 = digits("pont2", "00", QRect(98, 80, 56, 58), QColor(255, 0, 0), points, pallapot);
    igreen = picture("igreen", "next_green", QRect(43, 8, 82, 49));
    Ired = picture("Ired", "next_red", QRect(42, 8, 83, 49));
    // Overlaps the picture made just before it, which stays visible as the starting state.
    Ired->hide();
    inegreen = picture("inegreen", "stoppage_green", QRect(16, 213, 129, 25));
    inered = picture("inered", "stoppage_red", QRect(16, 213, 129, 25));
    // These two occupy one and the same rectangle, so at most one should be shown.
    inegreen->hide();
    inered->hide();

    Image4 = picture("Image4", "time", QRect(51, 137, 68, 25));
    const QFont clock = pixelFont(QStringLiteral("Book Antiqua"), 40);
    time1 = digits("time1", "00", QRect(32, 160, 44, 45), QColor(40, 193, 40), clock, pallapot);
    Label13 = digits("Label13", ":", QRect(75, 157, 10, 48), QColor(255, 255, 0), clock, pallapot);
    time2 = digits("time2", "00", QRect(88, 160, 44, 45), QColor(255, 0, 0), clock, pallapot);
}

}  // namespace shell
