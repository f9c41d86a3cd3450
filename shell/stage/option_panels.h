// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QSlider>

#include "shell/widgets/controls.h"
#include "shell/widgets/picture.h"

namespace shell {

// The options panel offered before a match (players, strength, time
// limit, sound and music). It slides in from the right while it is enabled.
struct OptionsPanel {
    Q_DECLARE_TR_FUNCTIONS(shell::OptionsPanel)

public:
    explicit OptionsPanel(QWidget* stage);

    TexturedPanel* panel;
    QRadioButton* onePlayerRadio;   // one human player, against the computer
    QRadioButton* twoPlayersRadio;  // two human players
    QWidget* strengthGroup;         // the computer's strength, shown while "One" is ticked
    QRadioButton* easyRadio;        // "Easy"
    QRadioButton* normalRadio;      // "Normal"
    QRadioButton* hardRadio;        // "Hard"
    QSlider* timeBar;
    QCheckBox* soundBox;
    QCheckBox* musicBox;
    Picture* okButton;
    Picture* moreButton;
};

// The more-options panel (table size and style, ball colours,
// animation, the mark on red's balls), shown on top of the options panel.
struct MoreOptionsPanel {
    Q_DECLARE_TR_FUNCTIONS(shell::MoreOptionsPanel)

public:
    explicit MoreOptionsPanel(QWidget* stage);

    TexturedPanel* panel;
    QGroupBox* tableSizeGroup;
    QSlider* tableSizeBar;
    QRadioButton* defaultStyleRadio;
    QRadioButton* holedStyleRadio;
    QRadioButton* mysticStyleRadio;
    QCheckBox* variedColoursBox;
    QCheckBox* animatedWindowsBox;
    QCheckBox* markedRedBox;  // red's balls carry a ring, told apart without their colour
    QCheckBox* cellNamesBox;  // the table's columns and rows named at its edges
    Picture* okButton;
};

// The multimedia panel: sound and music switched during a match.
struct MediaPanel {
    Q_DECLARE_TR_FUNCTIONS(shell::MediaPanel)

public:
    explicit MediaPanel(QWidget* stage);

    TexturedPanel* panel;
    QCheckBox* soundBox;
    QCheckBox* musicBox;
    Picture* okButton;
};

}  // namespace shell
