#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSlider>

#include "shell/controls.h"
#include "shell/picture.h"

namespace shell {

// optionsPanel: the options panel offered before a match (players, strength, time
// limit, soundBox and musicBox). It slides in from the right while it is enabled.
struct OptionsPanel {
    explicit OptionsPanel(QWidget* stage);

    TexturedPanel* panel;
    QRadioButton* onePlayerRadio;  // one human player, against the computer
    QRadioButton* twoPlayersRadio;  // two human players
    QWidget* strengthGroup;   // the computer's strength, shown while onePlayerRadio is ticked
    QRadioButton* easyRadio;  // "Easy"
    QRadioButton* normalRadio;  // "Normal"
    QRadioButton* hardRadio;  // "Hard", never available
    QSlider* timeBar;
    QCheckBox* soundBox;
    QCheckBox* musicBox;
    Picture* okButton;
    Picture* moreButton;
};

// moreOptionsPanel: the more-options panel (table size and style, ball colours,
// animation), shown on top of the options panel.
struct MoreOptionsPanel {
    explicit MoreOptionsPanel(QWidget* stage);

    TexturedPanel* panel;
    QGroupBox* tableSizeGroup;
    QSlider* tableSizeBar;
    QRadioButton* defaultStyleRadio;
    QRadioButton* holedStyleRadio;
    QRadioButton* mysticStyleRadio;
    QCheckBox* variedColoursBox;
    QCheckBox* animatedWindowsBox;
    Picture* okButton;
};

// mediaPanel: soundBox and musicBox during a match.
struct MediaPanel {
    explicit MediaPanel(QWidget* stage);

    TexturedPanel* panel;
    QCheckBox* soundBox;
    QCheckBox* musicBox;
    Picture* okButton;
};

}  // namespace shell
