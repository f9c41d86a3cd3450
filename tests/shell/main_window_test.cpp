#include <gtest/gtest.h>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTemporaryDir>

#include "shell/FAAlias.h"
#include "shell/board_area.h"
#include "shell/option_panels.h"
#include "shell/picture.h"
#include "shell/status_panel.h"

namespace {

// A program folder of its own for each test, optionally with a settings file.
class MainWindow : public ::testing::Test {
protected:
    QString appDir() const { return folder.path() + QLatin1Char('/'); }

    void storeSettings(const QByteArray& line) {
        QDir(folder.path()).mkdir(QStringLiteral("Data"));
        QFile file(appDir() + QStringLiteral("Data/quellinor.cfg"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(line);
    }

    QByteArray storedSettings() const {
        QFile file(appDir() + QStringLiteral("Data/quellinor.cfg"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    void typeEsc(QWidget& window) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
        QCoreApplication::sendEvent(&window, &press);
    }

    QTemporaryDir folder;
};

TEST_F(MainWindow, StartsWithEveryControlInItsPlace) {
    shell::FAAlias w(appDir());
    struct Expect {
        const char* name;
        QWidget* control;
        QRect geometry;
        bool visible;
        bool enabled;
    };
    const shell::StatusPanel& s = w.status();
    const Expect controls[] = {
        {"Box", w.Box, {8, 2, 561, 561}, true, true},
        {"Image1", w.Image1, {776, 0, 19, 17}, true, true},
        {"istart", w.istart, {645, 40, 85, 43}, true, true},
        {"IAbort", w.IAbort, {645, 24, 85, 43}, false, true},
        {"Ioptions", w.Ioptions, {645, 88, 85, 43}, true, true},
        {"IHelp", w.IHelp, {645, 450, 84, 43}, true, true},
        {"Image3", w.Image3, {607, 520, 185, 73}, true, true},
        {"IDefault", w.IDefault, {245, 571, 97, 35}, true, true},
        {"IHoled", w.IHoled, {255, 571, 73, 29}, false, true},
        {"IMystic", w.IMystic, {250, 571, 73, 24}, false, true},
        {"pallapot", s.pallapot, {800, 155, 166, 250}, true, true},
        {"IPoints", s.IPoints, {45, 60, 76, 25}, true, true},
        {"pont1", s.pont1, {24, 80, 56, 58}, true, true},
        {"pont2", s.pont2, {98, 80, 56, 58}, true, true},
        {"igreen", s.igreen, {43, 8, 82, 49}, true, true},
        {"Ired", s.Ired, {42, 8, 83, 49}, false, true},
        {"inegreen", s.inegreen, {16, 213, 129, 25}, false, true},
        {"inered", s.inered, {16, 213, 129, 25}, false, true},
        {"Image4", s.Image4, {51, 137, 68, 25}, true, true},
        {"time1", s.time1, {32, 160, 44, 45}, true, true},
        {"Label13", s.Label13, {75, 157, 10, 48}, true, true},
        {"time2", s.time2, {88, 160, 44, 45}, true, true},
        {"Panel1", w.options().panel, {464, 145, 149, 292}, true, false},
        {"Panel12", w.moreOptions().panel, {648, 145, 149, 292}, false, true},
        {"PMedia", w.media().panel, {800, 23, 165, 65}, true, false},
    };
    for (const Expect& e : controls) {
        EXPECT_EQ(e.control->geometry(), e.geometry) << e.name;
        EXPECT_EQ(!e.control->isHidden(), e.visible) << e.name;
        EXPECT_EQ(e.control->isEnabled(), e.enabled) << e.name;
    }
    EXPECT_EQ(s.pont1->text(), QStringLiteral("00"));
    EXPECT_EQ(s.time1->text(), QStringLiteral("00"));
    EXPECT_EQ(s.time2->text(), QStringLiteral("00"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Antialiasing Pictures"));
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(MainWindow, AppliesTheSettingsFile) {
    storeSettings("10301101\r\n");
    shell::FAAlias w(appDir());
    const match::Game& g = w.game();
    EXPECT_EQ(g.settings.gameMode, 1);
    EXPECT_EQ(g.settings.tableSize, 5);
    EXPECT_EQ(g.settings.timeSetting, 3);
    EXPECT_EQ(w.Box->size(), QSize(401, 401));
    EXPECT_FALSE(w.options().sound->isChecked());
    EXPECT_TRUE(w.options().music->isChecked());
    EXPECT_TRUE(w.moreOptions().Crandom->isChecked() && g.settings.randomColours);
    EXPECT_FALSE(w.moreOptions().Canimated->isChecked() || g.settings.animatedWindows);
    EXPECT_TRUE(w.moreOptions().rHoled->isChecked());
    EXPECT_EQ(g.settings.tableStyle, match::TableStyle::Holed);
    EXPECT_EQ(w.IHoled->pos(), QPoint(175, 411));
    EXPECT_FALSE(w.IHoled->isHidden());
    EXPECT_TRUE(w.IDefault->isHidden());
}

TEST_F(MainWindow, GreysTheSoundBoxesWhenMediaAreMissing) {
    storeSettings("11110000\r\n");
    shell::FAAlias w(appDir());
    EXPECT_TRUE(w.mediaMissing());
    EXPECT_TRUE(w.options().sound->isChecked()) << "ticked by the settings, but greyed";
    for (QCheckBox* box :
         {w.options().sound, w.options().music, w.media().sound1, w.media().music1}) {
        EXPECT_FALSE(box->isEnabled());
    }
}

TEST_F(MainWindow, EscWithoutAnimationSavesAndClosesAtOnce) {
    storeSettings("11510000\r\n");
    shell::FAAlias w(appDir());
    w.show();
    typeEsc(w);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(storedSettings(), QByteArray("11510000\r\n"));
}

TEST_F(MainWindow, OtherKeysDoNothing) {
    shell::FAAlias w(appDir());
    w.show();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(&w, &press);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.closing());
    EXPECT_EQ(storedSettings(), QByteArray("<missing>"));
}

TEST_F(MainWindow, AnimatedQuitSavesFirstThenShrinksAwayOnThe29thTick) {
    shell::FAAlias w(appDir());
    w.setGeometry(0, 0, 800, 600);
    w.show();
    typeEsc(w);
    EXPECT_TRUE(w.closing());
    EXPECT_EQ(storedSettings(), QByteArray("22010010\r\n"));
    for (int tick = 1; tick <= 28; ++tick) {
        w.Timer1Timer();
        ASSERT_TRUE(w.isVisible()) << "tick " << tick;
    }
    EXPECT_EQ(w.size(), QSize(800 - 28 * 25, 600 - 28 * 20));
    w.Timer1Timer();
    EXPECT_FALSE(w.isVisible());
}

}  // namespace
