// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main screen's layout numbers, in the stage's 800 x 600 pixels: where
// the controls are laid out, where the sliding ones come to rest and the
// edges that stop their slides. Every file that places or moves a control
// takes its numbers from here.
namespace shell::layout {

inline constexpr int kStageWidth = 800;
inline constexpr int kStageHeight = 600;

// The panels that wait beyond the right edge of the stage start here, and
// so does the help screen.
inline constexpr int kOffStage = 800;

// The main buttons' column, and each button's top.
inline constexpr int kButtonLeft = 645;
inline constexpr int kStartTop = 40;
inline constexpr int kAbortTop = 24;
inline constexpr int kOptionsTop = 88;
inline constexpr int kHelpTop = 450;

// The status panel and the multimedia panel slide in by 15 pixels while
// their left edge is beyond kSidePanelStop, so from 800 they come to rest at
// 605, where a panel without animation jumps at once. The match clock waits
// until the status panel is at rest.
inline constexpr int kSidePanelStop = 610;
inline constexpr int kSidePanelRest = 605;

// The options panel is laid out at 464; while open it slides right by 14
// pixels while its left edge is beyond kOptionsPanelStop, coming to rest at
// 618 (and 618 without animation). The more-options panel covers it exactly
// once it is there.
inline constexpr int kOptionsPanelLaidOut = 464;
inline constexpr int kOptionsPanelStop = 622;
inline constexpr int kOptionsPanelRest = 618;

// Start moves right by 12 pixels out of the options panel's way while that is
// open, up to kOffStage (801 without animation), and back while its left edge
// is beyond kStartReturnStop.
inline constexpr int kStartAway = 801;
inline constexpr int kStartReturnStop = 654;

}  // namespace shell::layout
