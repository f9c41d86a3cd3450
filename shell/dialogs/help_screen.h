// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTimer>
#include <QUrl>
#include <functional>

#include "shell/dialogs/overlay.h"
#include "shell/widgets/verb_runner.h"

class QLabel;

namespace match {
struct Game;
}

namespace shell {

class HelpKeysPage;
class Picture;

// The help screen, a black box of fixed text about the
// rules, this version and its makers, with a contact address, and a second
// page of every key and feature ("Keys" or the right arrow; "Back" or the
// left arrow goes back, and every opening starts on the first). It slides in
// from the right edge of the stage and out again when closed with "Ok" or
// Enter, and keeps its title swinging and its headings changing colour on its
// own 100 ms timer. While it shows, the stage is disabled through the game's
// screen state; closing it gives the stage back.
class HelpScreen : public Overlay {
    Q_OBJECT

public:
    // The help screen's place is measured from the corner of the main
    // window's 800 x 600 stage, so it lands where the layout puts it however
    // large the main window is and wherever the stage shows in it. The
    // screen shows the game's help motion and changes it through run.
    HelpScreen(const match::Game& game, QWidget& mainWindow, const QWidget& stage, RunVerb run);

    // Help: the click, the stage disabled, the screen placed and shown.
    void open();

    // The 100 ms timer event, which runs while the screen shows.
    void onTimerStep();

    // "Ok": slide out and close. A second click on the way out changes nothing.
    void requestClose();

    // The first page (false) or the page of keys (true).
    void showKeysPage(bool keys);

    // Hands the contact address to the user's mail program; the outcome is
    // ignored. Tests replace it so that no mail program starts.
    std::function<void(const QUrl&)> openMail;

    QLabel* titleLabel = nullptr;    // the swinging title
    QLabel* gameHeading = nullptr;   // "About game:"
    QLabel* newsHeading = nullptr;   // "About this version (news):"
    QLabel* aboutHeading = nullptr;  // the heading about the makers
    QLabel* contactLabel = nullptr;  // the contact address
    Picture* okButton = nullptr;     // "Ok"
    Picture* keysButton = nullptr;   // "Keys", on the first page
    Picture* backButton = nullptr;   // "Back", on the page of keys
    QWidget* firstPage = nullptr;
    HelpKeysPage* keysPage = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void openContactAddress();
    void place();

    const match::Game& m_game;
    QWidget& m_mainWindow;
    const QWidget& m_stage;
    RunVerb m_run;
    QTimer m_timer;
};

}  // namespace shell
