// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <map>

#include "match/turn_controller.h"
#include "shell/stage/board_area.h"
#include "shell/window/main_window.h"
#include "tests/support/shell_window.h"

namespace {

// Counts paint events, by widget name, while it lives.
class PaintCounter : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }

    int total() const {
        int n = 0;
        for (const auto& [name, count] : m_paints) {
            n += count;
        }
        return n;
    }
    int of(const QString& name) const {
        const auto found = m_paints.find(name);
        return found == m_paints.end() ? 0 : found->second;
    }
    QString names() const {
        QStringList all;
        for (const auto& [name, count] : m_paints) {
            all << QStringLiteral("%1 x%2").arg(name).arg(count);
        }
        return all.join(QStringLiteral(", "));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++m_paints[watched->objectName()];
        }
        return false;
    }

private:
    std::map<QString, int> m_paints;
};

using Painting = testing_support::ProgramFolder;

void tick(shell::MainWindow& window, int times) {
    for (int i = 0; i < times; ++i) {
        window.onFrameTick();
        QCoreApplication::processEvents();
    }
}

// The frame tick runs 22 times a second while anything moves. Once the
// panels have come to rest and nothing happens, a tick shows the same screen
// state on the controls again and redraws the balls into the board picture
// without presenting it: not one widget may repaint, and the tick rests.
TEST_F(Painting, TicksAtRestRepaintNothing) {
    struct Case {
        const char* what;
        QByteArray settings;
        bool matchRunning;
    };
    const Case cases[] = {
        {"start screen", "22010010\r\n", false},
        {"match against the computer, green to move", "22010000\r\n", true},
        {"two-player match under way", "10001000\r\n", true},
    };
    for (const Case& c : cases) {
        storeSettings(c.settings);
        const auto w = makeWindow();
        w->showFullScreenLayout();
        if (c.matchRunning) {
            w->onStartClicked();
        }
        tick(*w, 60);  // panels slide and come to rest
        PaintCounter paints;
        tick(*w, 30);
        EXPECT_EQ(paints.total(), 0) << c.what << ": " << paints.names().toStdString();
        // Nor does the tick itself run: nothing wakes the program until the
        // player does something that the tick reads, and then it runs again.
        EXPECT_FALSE(w->frameTickRunning()) << c.what;
        w->run([](match::Game&) {});
        EXPECT_FALSE(w->frameTickRunning()) << c.what << ": a verb that changed nothing";
        if (c.matchRunning) {
            w->run([](match::Game& game) { match::boardClicked(game, 40, 40); });
        } else {
            w->onStartClicked();
        }
        EXPECT_TRUE(w->frameTickRunning()) << c.what;
    }
}

// A click that picks, moves and converts presents the picture several times;
// the screen shows it once, after the click has been handled.
TEST_F(Painting, PresentsWithinOneEventPaintTheBoardOnce) {
    storeSettings("10001000\r\n");
    const auto w = makeWindow();
    w->showFullScreenLayout();
    w->onStartClicked();
    tick(*w, 10);
    auto* box = control<shell::BoardArea>(*w, "boardArea");
    ASSERT_NE(box, nullptr);

    PaintCounter paints;
    box->present();
    box->present();
    box->present();
    EXPECT_EQ(paints.of(QStringLiteral("boardArea")), 0)
        << "painted before the event loop came round";
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.of(QStringLiteral("boardArea")), 1);
}

}  // namespace
