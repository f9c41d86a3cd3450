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
    : pallapot(
          new TexturedPanel(QStringLiteral("texture_status"), QRect(800, 155, 166, 250), stage)) {
    pallapot->setFrameStyle(QFrame::Box | QFrame::Sunken);
    pallapot->setLineWidth(1);

    using Kind = Picture::Kind;
    IPoints = new Picture(QStringLiteral("points"), QRect(45, 60, 76, 25), Kind::Plain, pallapot);
    const QFont points = pixelFont(QStringLiteral("Haettenschweiler"), 51);
    pont1 =
        digits(QStringLiteral("00"), QRect(24, 80, 56, 58), QColor(40, 193, 40), points, pallapot);
    pont2 =
        digits(QStringLiteral("00"), QRect(98, 80, 56, 58), QColor(255, 0, 0), points, pallapot);
    igreen = new Picture(QStringLiteral("next_green"), QRect(43, 8, 82, 49), Kind::Plain, pallapot);
    Ired = new Picture(QStringLiteral("next_red"), QRect(42, 8, 83, 49), Kind::Plain, pallapot);
    Ired->hide();
    inegreen = new Picture(QStringLiteral("stoppage_green"), QRect(16, 213, 129, 25), Kind::Plain,
                           pallapot);
    inered =
        new Picture(QStringLiteral("stoppage_red"), QRect(16, 213, 129, 25), Kind::Plain, pallapot);
    inegreen->hide();
    inered->hide();

    Image4 = new Picture(QStringLiteral("time"), QRect(51, 137, 68, 25), Kind::Plain, pallapot);
    const QFont clock = pixelFont(QStringLiteral("Book Antiqua"), 40);
    time1 =
        digits(QStringLiteral("00"), QRect(32, 160, 44, 45), QColor(40, 193, 40), clock, pallapot);
    Label13 =
        digits(QStringLiteral(":"), QRect(75, 157, 10, 48), QColor(255, 255, 0), clock, pallapot);
    time2 =
        digits(QStringLiteral("00"), QRect(88, 160, 44, 45), QColor(255, 0, 0), clock, pallapot);
}

}  // namespace shell
