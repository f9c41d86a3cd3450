// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/stage/option_panels.h"

#include <QLabel>
#include <optional>

#include "shell/stage/stage_layout.h"
#include "shell/widgets/palette.h"
#include "shell/widgets/text_fit.h"

namespace shell {

namespace {

const QColor kFuchsia(255, 0, 255);
const QColor kWhite(255, 255, 255);

// Built during static initialisation, so a panel must not be made from another file's static
// initialiser, where this could still be empty.
const QString kTexture = QStringLiteral("texture_panel");

// The bar's value is the index of a position, from 0 to maximum, not the quantity its caption
// shows. A page step of 1 makes Page Up and Page Down move by one position, where Qt's default of
// 10 would jump past them all.
QSlider* makeTrackBar(int maximum, QRect geometry, QWidget* parent) {
    auto* bar = new QSlider(Qt::Horizontal, parent);
    bar->setRange(0, maximum);
    bar->setPageStep(1);
    bar->setTickPosition(QSlider::TicksBelow);
    bar->setGeometry(geometry);
    return bar;
}

// The captions under a track bar, one under each position.
void labelPositions(const QStringList& captions, QRect bar, QWidget* parent) {
    const int steps = static_cast<int>(captions.size()) - 1;
    const int handle = 8;
    for (int i = 0; i <= steps; ++i) {
        const int centre = bar.left() + handle + (bar.width() - 2 * handle) * i / steps;
        auto* label =
            makeLabel(captions[i], QRect(centre - 12, bar.bottom() + 1, 24, 12), kWhite, parent);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 10));
        fitLabelText(label);
    }
}

// A group's title and its check boxes' and radio buttons' captions, each
// kept to its place.
void fitGroup(QGroupBox* group) {
    fitGroupTitle(group);
    fitChoiceCaptions(group);
}

// A check box with no text of its own at the right of its caption's label,
// which is its buddy and so names it for a screen reader.
QCheckBox* labelledBox(const QString& caption, QRect place, const QColor& colour,
                       const char* labelName, const char* boxName, QWidget* panel,
                       std::optional<Qt::Alignment> alignment = std::nullopt) {
    QLabel* label = named(makeLabel(caption, place, colour, panel), labelName);
    if (alignment) {
        label->setAlignment(*alignment | Qt::AlignVCenter);
    }
    fitLabelText(label);
    QCheckBox* box = named(new QCheckBox(panel), boxName);
    box->setGeometry(130, place.y() + 5, 13, 13);
    label->setBuddy(box);
    return box;
}

// A check box or radio button at its natural size, its caption in colour.
template <typename Choice>
Choice* choice(const QString& caption, QPoint topLeft, const QColor& colour, QWidget* parent) {
    auto* button = new Choice(caption, parent);
    button->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    // Takes the size from the caption and style set above, so it has to follow them.
    button->adjustSize();
    button->move(topLeft);
    return button;
}

}  // namespace

OptionsPanel::OptionsPanel(QWidget* stage)
    : panel(named(
          new TexturedPanel(kTexture, QRect(layout::kOptionsPanelLaidOut, 145, 149, 292), stage),
          "optionsPanel")) {
    auto* players =
        named(makeGroup(tr(" Human Players "), QRect(10, 20, 129, 33), panel), "players");
    onePlayerRadio = named(
        //: One human player, against the computer.
        choice<QRadioButton>(tr("One"), QPoint(11, 15), kGreenSideColour, players),
        "onePlayerRadio");
    twoPlayersRadio =
        //: Two human players, sharing the mouse.
        named(choice<QRadioButton>(tr("Two"), QPoint(68, 15), kRedSideColour, players),
              "twoPlayersRadio");
    fitGroup(players);

    strengthGroup = named(new QWidget(panel), "strengthGroup");
    strengthGroup->setGeometry(10, 70, 129, 63);
    strengthGroup->hide();
    auto* strength =
        named(makeGroup(tr("Difficulty of Computer"), QRect(0, 0, 129, 63), strengthGroup),
              "strengthFrame");
    easyRadio = named(choice<QRadioButton>(tr("Easy"), QPoint(8, 16), kGreenSideColour, strength),
                      "easyRadio");
    normalRadio = named(choice<QRadioButton>(tr("Normal"), QPoint(31, 31), kFuchsia, strength),
                        "normalRadio");
    hardRadio = named(choice<QRadioButton>(tr("Hard"), QPoint(56, 46), kRedSideColour, strength),
                      "hardRadio");
    easyRadio->setChecked(true);
    fitGroup(strength);

    //: The time limit of a match, in minutes.
    auto* times = named(makeGroup(tr(" Time (min)"), QRect(10, 147, 129, 48), panel), "timeGroup");
    timeBar = named(makeTrackBar(5, QRect(8, 15, 113, 16), times), "timeBar");
    timeBar->setAccessibleName(tr("Time (min)"));
    timeBar->setValue(1);
    //: Under the time bar's first position: no time limit. Very short.
    labelPositions({tr("Not"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("5"),
                    QStringLiteral("7"), QStringLiteral("10")},
                   timeBar->geometry(), times);
    fitGroupTitle(times);

    auto* multi =
        named(makeGroup(tr(" Multimedia "), QRect(10, 209, 129, 41), panel), "multimediaGroup");
    soundBox =
        named(choice<QCheckBox>(tr("Sound"), QPoint(5, 16), kGreenSideColour, multi), "soundBox");
    musicBox =
        named(choice<QCheckBox>(tr("Music"), QPoint(69, 16), kRedSideColour, multi), "musicBox");
    fitGroup(multi);

    okButton = makeButton("optionsOkButton", "button_ok", tr("Ok"), QRect(5, 268, 68, 19), panel);
    //: The button that opens the panel of more options.
    moreButton = makeButton("moreButton", "button_more", tr("More"), QRect(82, 268, 58, 19), panel);
}

MoreOptionsPanel::MoreOptionsPanel(QWidget* stage)
    : panel(named(new TexturedPanel(kTexture, QRect(648, 145, 149, 292), stage),
                  "moreOptionsPanel")) {
    panel->hide();

    tableSizeGroup =
        named(makeGroup(tr(" Size of Table "), QRect(8, 23, 129, 48), panel), "tableSizeGroup");
    tableSizeBar = named(makeTrackBar(2, QRect(18, 16, 90, 17), tableSizeGroup), "tableSizeBar");
    tableSizeBar->setAccessibleName(tr("Size of Table"));
    //: The sizes of the table, under the size bar's three positions.
    labelPositions({tr("5*5"), tr("6*6"), tr("7*7")}, tableSizeBar->geometry(), tableSizeGroup);
    fitGroupTitle(tableSizeGroup);

    auto* style =
        named(makeGroup(tr("Style of Table"), QRect(8, 80, 129, 69), panel), "styleGroup");
    defaultStyleRadio =
        //: A style of the table: the plain one.
        named(choice<QRadioButton>(tr("Default"), QPoint(8, 15), kRedSideColour, style),
              "defaultStyleRadio");
    holedStyleRadio = named(
        //: A style of the table: some cells are holes no ball can take.
        choice<QRadioButton>(tr("Holed"), QPoint(24, 32), kGreenSideColour, style),
        "holedStyleRadio");
    mysticStyleRadio =
        //: A style of the table: now and then a ball vanishes from it.
        named(choice<QRadioButton>(tr("Mystic"), QPoint(40, 49), kRedSideColour, style),
              "mysticStyleRadio");
    fitGroup(style);

    //: Whether every ball takes a shade of its side's colour of its own.
    variedColoursBox =
        labelledBox(tr("Varied colours of balls"), QRect(4, 161, 125, 16), kGreenSideColour,
                    "variedColoursLabel", "variedColoursBox", panel);
    //: Whether the panels and the help screen slide in and out.
    animatedWindowsBox =
        labelledBox(tr("Animator windows"), QRect(25, 182, 104, 16), kRedSideColour,
                    "animatedWindowsLabel", "animatedWindowsBox", panel);
    // The rows below, their captions ending where the two above end.
    //: Whether every red ball carries a ring, for players who cannot tell
    //: the two colours apart.
    markedRedBox = labelledBox(tr("Marked red balls"), QRect(4, 203, 109, 16), kGreenSideColour,
                               "markedRedLabel", "markedRedBox", panel, Qt::AlignRight);
    //: Whether the table's columns (a, b, ...) and rows (1, 2, ...) are named
    //: at its edges, as the review and the records name the cells.
    cellNamesBox = labelledBox(tr("Cell names"), QRect(4, 224, 109, 16), kRedSideColour,
                               "cellNamesLabel", "cellNamesBox", panel, Qt::AlignRight);

    okButton =
        makeButton("moreOptionsOkButton", "button_ok", tr("Ok"), QRect(41, 268, 68, 19), panel);
}

MediaPanel::MediaPanel(QWidget* stage)
    : panel(named(new TexturedPanel(kTexture, QRect(layout::kOffStage, 23, 165, 65), stage),
                  "mediaPanel")) {
    auto* group = named(makeGroup(tr("Multimedia"), QRect(19, 2, 129, 39), panel), "mediaGroup");
    soundBox = named(choice<QCheckBox>(tr("Sound"), QPoint(5, 16), kGreenSideColour, group),
                     "mediaSoundBox");
    musicBox = named(choice<QCheckBox>(tr("Music"), QPoint(69, 16), kRedSideColour, group),
                     "mediaMusicBox");
    fitGroup(group);
    okButton = makeButton("mediaOkButton", "button_ok", tr("Ok"), QRect(45, 43, 73, 19), panel);
}

}  // namespace shell
