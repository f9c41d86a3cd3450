// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bare Qt 6 program that the game's launch, idle CPU and memory are
// compared with (see compare_start.sh): the least a program like the game
// must do. A frameless window shows one 561 x 561 picture and repaints it on
// a 44 ms precise timer, the game's frame tick. A media player with its audio
// output is made the way the game makes its players: on first need, after
// the window shows (here on the first tick), given the file named on the
// command line, if any, which it does not play.
//
// Usage: quellinor_bare_window [MEDIA_FILE]
#include <QApplication>
#include <QAudioOutput>
#include <QImage>
#include <QMediaPlayer>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <utility>

namespace {

constexpr int kPictureSide = 561;
constexpr int kTickMilliseconds = 44;

class PictureWindow : public QWidget {
public:
    explicit PictureWindow(QString mediaFile)
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
          m_picture(kPictureSide, kPictureSide, QImage::Format_RGB32),
          m_mediaFile(std::move(mediaFile)) {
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
        if (m_player == nullptr) {
            m_player = new QMediaPlayer(this);
            m_player->setAudioOutput(new QAudioOutput(this));
            if (!m_mediaFile.isEmpty()) {
                m_player->setSource(QUrl::fromLocalFile(m_mediaFile));
            }
        }
        repaint();
    }

    QImage m_picture;
    QString m_mediaFile;
    QMediaPlayer* m_player = nullptr;
    QTimer m_tick;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PictureWindow window(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    window.show();
    return QApplication::exec();
}
