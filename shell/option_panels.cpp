/*
 * Lays out the three option panels at fixed pixel positions. Each constructor first makes a
 * textured panel on the stage and then hangs groups, choices and picture buttons under it, so
 * moving or hiding the panel takes its contents along. Positions inside a group are relative to
 * that group. Only looks, ranges and starting states are set here; no signal is connected.
 */
#include "shell/option_panels.h"

#include <QLabel>

namespace shell {

namespace {

const QColor kLime(0, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kFuchsia(255, 0, 255);
const QColor kWhite(255, 255, 255);

const QString kTexture = QStringLiteral("texture_panel");

QSlider* makeTrackBar(int maximum, QRect geometry, QWidget* parent) {
    auto* bar = new QSlider(Qt::Horizontal, parent);
    bar->setRange(0, maximum);
    // Qt's default page step of 10 would carry a click beside the handle straight to the end of
    // these short ranges.
    bar->setPageStep(1);
    bar->setTickPosition(QSlider::TicksBelow);
    bar->setGeometry(geometry);
    return bar;
}

// The captions under a track bar, one under each position.
void labelPositions(const QStringList& captions, QRect bar, QWidget* parent) {
    // Needs at least two captions, as steps is the divisor below. The caption count should be the
    // bar's maximum plus one.
    const int steps = static_cast<int>(captions.size()) - 1;
    // Taken off both ends, since the centre of a slider's handle stops short of the bar's edges.
    const int handle = 8;
    for (int i = 0; i <= steps; ++i) {
        // Multiplying before dividing keeps the last caption exact. For Ttime (left 8, width 113,
        // six captions) the centres are 16 + 97 * i / 5, that is 16, 35, 54, 74, 93 and 113.
        const int centre = bar.left() + handle + (bar.width() - 2 * handle) * i / steps;
        auto* label =
            makeLabel(captions[i], QRect(centre - 12, bar.bottom() + 1, 24, 12), kWhite, parent);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 10));
    }
}

// A check box or radio button at its natural size, its caption in colour.
template <typename Choice>
Choice* choice(const QString& caption, QPoint topLeft, const QColor& colour, QWidget* parent) {
    auto* button = new Choice(caption, parent);
    button->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    button->adjustSize();
    button->move(topLeft);
    return button;
}

}  // namespace

OptionsPanel::OptionsPanel(QWidget* stage)
    : panel(named(new TexturedPanel(kTexture, QRect(464, 145, 149, 292), stage), "Panel1")) {
    auto* players = named(
        makeGroup(QStringLiteral(" Human Players "), QRect(10, 20, 129, 33), panel), "players");
    // Radio buttons under one parent exclude each other in Qt, so each set has a group of its own:
    // r2 and r3 here, r4 to r6 under strength.
    r2 = named(choice<QRadioButton>(QStringLiteral("One"), QPoint(11, 15), kLime, players), "r2");
    r3 = named(choice<QRadioButton>(QStringLiteral("Two"), QPoint(68, 15), kRed, players), "r3");

    // A plain holder around the group, so that the whole difficulty choice can be shown or hidden
    // at once; it starts hidden.
    Panel2 = named(new QWidget(panel), "Panel2");
    Panel2->setGeometry(10, 70, 129, 63);
    Panel2->hide();
    auto* strength =
        named(makeGroup(QStringLiteral("Difficulty of Computer"), QRect(0, 0, 129, 63), Panel2),
              "RadioGroup1");
    r4 = named(choice<QRadioButton>(QStringLiteral("Easy"), QPoint(8, 16), kLime, strength), "r4");
    r5 = named(choice<QRadioButton>(QStringLiteral("Normal"), QPoint(31, 31), kFuchsia, strength),
               "r5");
    r6 = named(choice<QRadioButton>(QStringLiteral("Hard"), QPoint(56, 46), kRed, strength), "r6");
    r4->setChecked(true);

    auto* times =
        named(makeGroup(QStringLiteral(" Time (min)"), QRect(10, 147, 129, 48), panel), "Times");
    Ttime = named(makeTrackBar(5, QRect(8, 15, 113, 16), times), "Ttime");
    // Position 1 is the second caption, "1"; position 0 is "Not".
    Ttime->setValue(1);
    labelPositions({QStringLiteral("Not"), QStringLiteral("1"), QStringLiteral("3"),
                    QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("10")},
                   Ttime->geometry(), times);

    auto* multi =
        named(makeGroup(QStringLiteral(" Multimedia "), QRect(10, 209, 129, 41), panel), "Multi");
    sound = named(choice<QCheckBox>(QStringLiteral("Sound"), QPoint(5, 16), kLime, multi), "sound");
    music = named(choice<QCheckBox>(QStringLiteral("Music"), QPoint(69, 16), kRed, multi), "music");

    IOk = makePicture("IOk", "button_ok", QRect(5, 268, 68, 19), Picture::Kind::Button, panel);
    Imore =
        makePicture("Imore", "button_more", QRect(82, 268, 58, 19), Picture::Kind::Button, panel);
}

// Has the same top, width and height as OptionsPanel (145, 149 and 292), so matching the left edge
// is enough to cover it.
MoreOptionsPanel::MoreOptionsPanel(QWidget* stage)
    : panel(named(new TexturedPanel(kTexture, QRect(648, 145, 149, 292), stage), "Panel12")) {
    panel->hide();

    Tablesize = named(makeGroup(QStringLiteral(" Size of Table "), QRect(8, 23, 129, 48), panel),
                      "Tablesize");
    Cmode = named(makeTrackBar(2, QRect(18, 16, 90, 17), Tablesize), "Cmode");
    labelPositions({QStringLiteral("5*5"), QStringLiteral("6*6"), QStringLiteral("7*7")},
                   Cmode->geometry(), Tablesize);

    auto* style = named(makeGroup(QStringLiteral("Style of Table"), QRect(8, 80, 129, 69), panel),
                        "GroupBox1");
    rdefault = named(choice<QRadioButton>(QStringLiteral("Default"), QPoint(8, 15), kRed, style),
                     "rdefault");
    rHoled = named(choice<QRadioButton>(QStringLiteral("Holed"), QPoint(24, 32), kLime, style),
                   "rHoled");
    rMystic = named(choice<QRadioButton>(QStringLiteral("Mystic"), QPoint(40, 49), kRed, style),
                    "rMystic");

    named(
        makeLabel(QStringLiteral("Varied colours of balls"), QRect(4, 161, 125, 16), kLime, panel),
        "Label12");
    Crandom = named(new QCheckBox(panel), "Crandom");
    Crandom->setGeometry(130, 166, 13, 13);
    named(makeLabel(QStringLiteral("Animator windows"), QRect(25, 182, 104, 16), kRed, panel),
          "Label14");
    Canimated = named(new QCheckBox(panel), "Canimated");
    Canimated->setGeometry(130, 187, 13, 13);

    Image9 =
        makePicture("Image9", "button_ok", QRect(41, 268, 68, 19), Picture::Kind::Button, panel);
}

// Starts with its left edge at 800, just past the stage's right border, so it is out of sight
// until it slides in.
MediaPanel::MediaPanel(QWidget* stage)
    : panel(named(new TexturedPanel(kTexture, QRect(800, 23, 165, 65), stage), "PMedia")) {
    auto* group =
        named(makeGroup(QStringLiteral("Multimedia"), QRect(19, 2, 129, 39), panel), "GroupBox3");
    sound1 =
        named(choice<QCheckBox>(QStringLiteral("Sound"), QPoint(5, 16), kLime, group), "sound1");
    music1 =
        named(choice<QCheckBox>(QStringLiteral("Music"), QPoint(69, 16), kRed, group), "music1");
    Image7 =
        makePicture("Image7", "button_ok", QRect(45, 43, 73, 19), Picture::Kind::Button, panel);
}

}  // namespace shell
