#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSlider>

#include "shell/controls.h"
#include "shell/picture.h"

namespace shell {

// Panel1: the options panel offered before a match (players, strength, time
// limit, sound and music). It slides in from the right while it is enabled.
struct OptionsPanel {
    explicit OptionsPanel(QWidget* stage);

    TexturedPanel* panel;
    QRadioButton* r2;  // one human player, against the computer
    QRadioButton* r3;  // two human players
    QWidget* Panel2;   // the computer's strength, shown while r2 is ticked
    QRadioButton* r4;  // "Easy"
    QRadioButton* r5;  // "Normal"
    QRadioButton* r6;  // "Hard", never available
    QSlider* Ttime;
    QCheckBox* sound;
    QCheckBox* music;
    Picture* IOk;
    Picture* Imore;
};

// Panel12: the more-options panel (table size and style, ball colours,
// animation), shown on top of the options panel.
struct MoreOptionsPanel {
    explicit MoreOptionsPanel(QWidget* stage);

    TexturedPanel* panel;
    QGroupBox* Tablesize;
    QSlider* Cmode;
    QRadioButton* rdefault;
    QRadioButton* rHoled;
    QRadioButton* rMystic;
    QCheckBox* Crandom;
    QCheckBox* Canimated;
    Picture* Image9;
};

// PMedia: sound and music during a match.
struct MediaPanel {
    explicit MediaPanel(QWidget* stage);

    TexturedPanel* panel;
    QCheckBox* sound1;
    QCheckBox* music1;
    Picture* Image7;
};

}  // namespace shell
