// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/stage/option_panels.h"

#include <QLabel>

#include "shell/stage/stage_layout.h"
#include "shell/widgets/palette.h"

namespace shell {

namespace {

const QColor kFuchsia(255, 0, 255);
const QColor kWhite(255, 255, 255);

const QString kTexture = QStringLiteral("texture_panel");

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
    : panel(named(
          new TexturedPanel(kTexture, QRect(layout::kOptionsPanelLaidOut, 145, 149, 292), stage),
          "optionsPanel")) {
    auto* players = named(
        makeGroup(QStringLiteral(" Human Players "), QRect(10, 20, 129, 33), panel), "players");
    onePlayerRadio = named(
        choice<QRadioButton>(QStringLiteral("One"), QPoint(11, 15), kGreenSideColour, players),
        "onePlayerRadio");
    twoPlayersRadio =
        named(choice<QRadioButton>(QStringLiteral("Two"), QPoint(68, 15), kRedSideColour, players),
              "twoPlayersRadio");

    strengthGroup = named(new QWidget(panel), "strengthGroup");
    strengthGroup->setGeometry(10, 70, 129, 63);
    strengthGroup->hide();
    auto* strength = named(
        makeGroup(QStringLiteral("Difficulty of Computer"), QRect(0, 0, 129, 63), strengthGroup),
        "strengthFrame");
    easyRadio = named(
        choice<QRadioButton>(QStringLiteral("Easy"), QPoint(8, 16), kGreenSideColour, strength),
        "easyRadio");
    normalRadio =
        named(choice<QRadioButton>(QStringLiteral("Normal"), QPoint(31, 31), kFuchsia, strength),
              "normalRadio");
    hardRadio = named(
        choice<QRadioButton>(QStringLiteral("Hard"), QPoint(56, 46), kRedSideColour, strength),
        "hardRadio");
    easyRadio->setChecked(true);

    auto* times = named(makeGroup(QStringLiteral(" Time (min)"), QRect(10, 147, 129, 48), panel),
                        "timeGroup");
    timeBar = named(makeTrackBar(5, QRect(8, 15, 113, 16), times), "timeBar");
    timeBar->setAccessibleName(QStringLiteral("Time (min)"));
    timeBar->setValue(1);
    labelPositions({QStringLiteral("Not"), QStringLiteral("1"), QStringLiteral("3"),
                    QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("10")},
                   timeBar->geometry(), times);

    auto* multi = named(makeGroup(QStringLiteral(" Multimedia "), QRect(10, 209, 129, 41), panel),
                        "multimediaGroup");
    soundBox =
        named(choice<QCheckBox>(QStringLiteral("Sound"), QPoint(5, 16), kGreenSideColour, multi),
              "soundBox");
    musicBox =
        named(choice<QCheckBox>(QStringLiteral("Music"), QPoint(69, 16), kRedSideColour, multi),
              "musicBox");

    okButton = makeButton("optionsOkButton", "button_ok", QStringLiteral("Ok"),
                          QRect(5, 268, 68, 19), panel);
    moreButton = makeButton("moreButton", "button_more", QStringLiteral("More"),
                            QRect(82, 268, 58, 19), panel);
}

MoreOptionsPanel::MoreOptionsPanel(QWidget* stage)
    : panel(named(new TexturedPanel(kTexture, QRect(648, 145, 149, 292), stage),
                  "moreOptionsPanel")) {
    panel->hide();

    tableSizeGroup =
        named(makeGroup(QStringLiteral(" Size of Table "), QRect(8, 23, 129, 48), panel),
              "tableSizeGroup");
    tableSizeBar = named(makeTrackBar(2, QRect(18, 16, 90, 17), tableSizeGroup), "tableSizeBar");
    tableSizeBar->setAccessibleName(QStringLiteral("Size of Table"));
    labelPositions({QStringLiteral("5*5"), QStringLiteral("6*6"), QStringLiteral("7*7")},
                   tableSizeBar->geometry(), tableSizeGroup);

    auto* style = named(makeGroup(QStringLiteral("Style of Table"), QRect(8, 80, 129, 69), panel),
                        "styleGroup");
    defaultStyleRadio =
        named(choice<QRadioButton>(QStringLiteral("Default"), QPoint(8, 15), kRedSideColour, style),
              "defaultStyleRadio");
    holedStyleRadio = named(
        choice<QRadioButton>(QStringLiteral("Holed"), QPoint(24, 32), kGreenSideColour, style),
        "holedStyleRadio");
    mysticStyleRadio =
        named(choice<QRadioButton>(QStringLiteral("Mystic"), QPoint(40, 49), kRedSideColour, style),
              "mysticStyleRadio");

    // These boxes have no text of their own: the label beside each is its
    // buddy, which names it for a screen reader.
    QLabel* varied = named(makeLabel(QStringLiteral("Varied colours of balls"),
                                     QRect(4, 161, 125, 16), kGreenSideColour, panel),
                           "variedColoursLabel");
    variedColoursBox = named(new QCheckBox(panel), "variedColoursBox");
    variedColoursBox->setGeometry(130, 166, 13, 13);
    varied->setBuddy(variedColoursBox);
    QLabel* animated = named(makeLabel(QStringLiteral("Animator windows"), QRect(25, 182, 104, 16),
                                       kRedSideColour, panel),
                             "animatedWindowsLabel");
    animatedWindowsBox = named(new QCheckBox(panel), "animatedWindowsBox");
    animatedWindowsBox->setGeometry(130, 187, 13, 13);
    animated->setBuddy(animatedWindowsBox);
    // One row below, its caption ending where the two above end.
    QLabel* marked = named(makeLabel(QStringLiteral("Marked red balls"), QRect(4, 203, 109, 16),
                                     kGreenSideColour, panel),
                           "markedRedLabel");
    marked->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    markedRedBox = named(new QCheckBox(panel), "markedRedBox");
    markedRedBox->setGeometry(130, 208, 13, 13);
    marked->setBuddy(markedRedBox);

    okButton = makeButton("moreOptionsOkButton", "button_ok", QStringLiteral("Ok"),
                          QRect(41, 268, 68, 19), panel);
}

MediaPanel::MediaPanel(QWidget* stage)
    : panel(named(new TexturedPanel(kTexture, QRect(layout::kOffStage, 23, 165, 65), stage),
                  "mediaPanel")) {
    auto* group =
        named(makeGroup(QStringLiteral("Multimedia"), QRect(19, 2, 129, 39), panel), "mediaGroup");
    soundBox =
        named(choice<QCheckBox>(QStringLiteral("Sound"), QPoint(5, 16), kGreenSideColour, group),
              "mediaSoundBox");
    musicBox =
        named(choice<QCheckBox>(QStringLiteral("Music"), QPoint(69, 16), kRedSideColour, group),
              "mediaMusicBox");
    okButton = makeButton("mediaOkButton", "button_ok", QStringLiteral("Ok"), QRect(45, 43, 73, 19),
                          panel);
}

}  // namespace shell
