// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bare Qt 6 program that the game's launch, idle CPU and memory are
// compared with (see compare_start.sh): the least a program like the game
// must do. A frameless window shows one 561 x 561 picture and repaints it on
// a 44 ms precise timer, the game's frame tick. On the first tick it plays the
// WAV file named on the command line, if any, once, the way the game plays
// its effects (read directly, through a stream of the game's own effect
// output): a game that makes a sound at all brings up Qt Multimedia and the
// sound server's client, and the comparison should measure the game, not
// them.
//
// Usage: quellinor_bare_window [WAV_FILE]
#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "shell/sound/effect_output.h"
#include "shell/sound/sample_decoding.h"

namespace {

constexpr int kPictureSide = 561;
constexpr int kTickMilliseconds = 44;

class PictureWindow : public QWidget {
public:
    explicit PictureWindow(QString wavFile)
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
          m_picture(kPictureSide, kPictureSide, QImage::Format_RGB32),
          m_wavFile(std::move(wavFile)) {
        setWindowTitle(QStringLiteral("Bare window"));
        setFixedSize(kPictureSide, kPictureSide);
        setAttribute(Qt::WA_OpaquePaintEvent);
        for (int y = 0; y < kPictureSide; ++y) {
            auto* line = reinterpret_cast<QRgb*>(m_picture.scanLine(y));
            for (int x = 0; x < kPictureSide; ++x) {
                line[x] = qRgb(50 + x % 80, y % 80, 70);
            }
        }
        m_tick.setTimerType(Qt::PreciseTimer);
        m_tick.setInterval(kTickMilliseconds);
        connect(&m_tick, &QTimer::timeout, this, &PictureWindow::tick);
        m_tick.start();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), m_picture);
    }

private:
    void tick() {
        if (!m_played && !m_wavFile.isEmpty()) {
            m_samples = shell::readWavSamples(m_wavFile);
            m_output.play(m_samples);
        }
        m_played = true;
        repaint();
    }

    QImage m_picture;
    QString m_wavFile;
    bool m_played = false;
    QByteArray m_samples;
    shell::EffectOutput m_output;
    QTimer m_tick;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PictureWindow window(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    window.show();
    return QApplication::exec();
}
