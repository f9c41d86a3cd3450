// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace match {

// The visible states of the main screen that the rules set and read back.
// They live here rather than in the widgets: a widget reports itself
// disabled whenever a parent is, so an open panel behind a dialog would read
// as closed. The shell shows these after every event and never reads its
// widgets back. At program start the start screen shows with green's turn
// picture.
struct Screen {
    bool stageEnabled = true;  // dialogs and the help screen disable it
    bool greenIndicatorShown = true;
    bool redIndicatorShown = false;
    bool startShown = true;
    bool startEnabled = true;
    bool abortShown = false;  // from the start of a match until it is abandoned or closed
    bool abortEnabled = true;
    bool optionsEnabled = true;
    bool optionsPanelOpen = false;  // slides in while open
    bool mediaPanelOpen = false;    // the in-match multimedia panel; slides in while open

    bool operator==(const Screen&) const = default;
};

}  // namespace match
