// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// With "Marked red balls" on, the status panel's signs of a side carry that
// side's ball: whose turn it is, whose points are whose and who is stopped
// read without telling green from red; off, the panel is as it was.
#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <vector>

#include "shell/stage/board_area.h"
#include "shell/stage/main_stage.h"
#include "shell/widgets/side_marks.h"
#include "shell/window/main_window.h"
#include "shell/window/screen_display.h"
#include "tests/support/colour_vision.h"
#include "tests/support/seen_image.h"
#include "tests/support/shell_window.h"

namespace {

using match::Cell;

class StatusMarks : public testing_support::ProgramFolder {
protected:
    std::unique_ptr<shell::MainWindow> windowWithMarks(bool marked) {
        storeSettings("10001000\r\n");  // two players on 5 x 5
        QFile look(appDir() + QStringLiteral("Data/quellinor-look.cfg"));
        EXPECT_TRUE(look.open(QIODevice::WriteOnly));
        look.write(marked ? "marked-red=1\n" : "marked-red=0\n");
        look.close();
        auto window = makeWindow();
        window->show();
        window->onStartClicked();
        window->onFrameTick();
        return window;
    }

    static bool shows(const shell::MainWindow& window, const char* mark) {
        return control<QWidget>(window, mark)->isVisible();
    }
};

TEST_F(StatusMarks, TheTurnAndThePointsCarryTheSidesBall) {
    for (const bool marked : {false, true}) {
        SCOPED_TRACE(marked ? "marked" : "unmarked");
        const auto window = windowWithMarks(marked);
        EXPECT_EQ(shows(*window, "greenTurnMark"), marked) << "green to move";
        EXPECT_FALSE(shows(*window, "redTurnMark"));
        EXPECT_EQ(shows(*window, "greenPointsMark"), marked);
        EXPECT_EQ(shows(*window, "redPointsMark"), marked);
        auto* table = control<shell::BoardArea>(*window, "boardArea");
        table->onMouseDown(40, 40);   // green's ball on (1, 1)
        table->onMouseDown(40, 120);  // a copy to (1, 2)
        window->onFrameTick();
        EXPECT_FALSE(shows(*window, "greenTurnMark"));
        EXPECT_EQ(shows(*window, "redTurnMark"), marked) << "red to move";
    }
}

// The stop notices as the rules show them, on a stage of their own.
TEST_F(StatusMarks, AStopNoticeCarriesTheStoppedSidesBall) {
    for (const bool marked : {false, true}) {
        SCOPED_TRACE(marked ? "marked" : "unmarked");
        const auto window = windowWithMarks(marked);
        QWidget stageWindow;
        shell::MainStage stage(&stageWindow, window->game().canvas);
        shell::ScreenDisplay display(stage, []() -> shell::GameOverDialog& { std::abort(); });
        stageWindow.show();
        display.showScreen(window->game());
        display.showStopNotice(Cell::Red, true);
        EXPECT_EQ(stage.status.marks.redStopped->isVisible(), marked);
        EXPECT_FALSE(stage.status.marks.greenStopped->isVisible());
        display.showScreen(window->game());
        EXPECT_EQ(stage.status.marks.redStopped->isVisible(), marked) << "kept over a new screen";
        display.showStopNotice(Cell::Red, false);
        display.showStopNotice(Cell::Green, true);
        EXPECT_FALSE(stage.status.marks.redStopped->isVisible());
        EXPECT_EQ(stage.status.marks.greenStopped->isVisible(), marked);
    }
}

// The seen lightness of a ball picture's pixels inside its diamond.
std::vector<double> seenBall(const QImage& picture) {
    const int radius = picture.width() / 2 - 1;
    return testing_support::seenByDeuteranope(picture, [radius](int x, int y) {
        return std::abs(x - radius - 1) + std::abs(y - radius - 1) < radius;
    });
}

// As small as the panel sets them, the balls still differ in a
// deuteranope's eyes by the ring, not only by how light they are.
TEST(SideBall, RedsSmallBallKeepsItsRingInADeuteranopesEyes) {
    QWidget parent;
    parent.setStyleSheet(QStringLiteral("background: black"));
    const QRect place(0, 0, 25, 25);
    shell::SideBall green(Cell::Green, place, &parent);
    shell::SideBall red(Cell::Red, place, &parent);
    green.show();
    red.show();
    const auto seenWidget = [](QWidget& ball) {
        QImage picture(ball.size(), QImage::Format_RGB32);
        picture.fill(Qt::black);
        ball.render(&picture);
        return seenBall(picture);
    };
    QImage unmarked(place.size(), QImage::Format_RGB32);
    unmarked.fill(Qt::black);
    QPainter(&unmarked).drawImage(
        0, 0,
        shell::ballPicture(Cell::Red, false)
            .scaled(place.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    const std::vector<double> greenSeen = seenWidget(green);
    EXPECT_GT(testing_support::correlation(greenSeen, seenBall(unmarked)), 0.95)
        << "unmarked, red's small ball is green's, lighter or darker";
    EXPECT_LT(testing_support::correlation(greenSeen, seenWidget(red)), 0.8);
}

}  // namespace
