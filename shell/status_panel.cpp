#include "shell/status_panel.h"

namespace shell {

namespace {

QLabel* digits(const QString& text, QRect geometry, const QColor& colour, const QFont& font,
               QWidget* parent) {
    QLabel* label = makeLabel(text, geometry, colour, parent);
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

    using Kind = Picture::Kind;
    IPoints =
        named(new Picture(QStringLiteral("points"), QRect(45, 60, 76, 25), Kind::Plain, pallapot),
              "IPoints");
    const QFont points = pixelFont(QStringLiteral("Haettenschweiler"), 51);
    pont1 = named(
        digits(QStringLiteral("00"), QRect(24, 80, 56, 58), QColor(40, 193, 40), points, pallapot),
        "pont1");
    pont2 = named(
        digits(QStringLiteral("00"), QRect(98, 80, 56, 58), QColor(255, 0, 0), points, pallapot),
        "pont2");
    igreen = named(
        new Picture(QStringLiteral("next_green"), QRect(43, 8, 82, 49), Kind::Plain, pallapot),
        "igreen");
    Ired =
        named(new Picture(QStringLiteral("next_red"), QRect(42, 8, 83, 49), Kind::Plain, pallapot),
              "Ired");
    Ired->hide();
    inegreen = named(new Picture(QStringLiteral("stoppage_green"), QRect(16, 213, 129, 25),
                                 Kind::Plain, pallapot),
                     "inegreen");
    inered = named(
        new Picture(QStringLiteral("stoppage_red"), QRect(16, 213, 129, 25), Kind::Plain, pallapot),
        "inered");
    inegreen->hide();
    inered->hide();

    Image4 =
        named(new Picture(QStringLiteral("time"), QRect(51, 137, 68, 25), Kind::Plain, pallapot),
              "Image4");
    const QFont clock = pixelFont(QStringLiteral("Book Antiqua"), 40);
    time1 = named(
        digits(QStringLiteral("00"), QRect(32, 160, 44, 45), QColor(40, 193, 40), clock, pallapot),
        "time1");
    Label13 = named(
        digits(QStringLiteral(":"), QRect(75, 157, 10, 48), QColor(255, 255, 0), clock, pallapot),
        "Label13");
    time2 = named(
        digits(QStringLiteral("00"), QRect(88, 160, 44, 45), QColor(255, 0, 0), clock, pallapot),
        "time2");
}

}  // namespace shell
