#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QAudioOutput;
class QMediaPlayer;

namespace shell {

// One of the game's three media players: it holds at most one open file and
// a position in it. Stop keeps the position; play at the end of the file
// starts again from the beginning. The platform player behind it is made on
// first use, so that start-up does not wait for the audio system.
//
// A player may have a file of its own (the two music players): asked to play
// while it holds no open file, it opens that file first.
class MediaPlayer : public QObject {
    Q_OBJECT

public:
    explicit MediaPlayer(QString ownFile = {}, QObject* parent = nullptr);
    ~MediaPlayer() override;

    void open(const QString& path);
    void play();
    void stop();
    // Stops, closes and ends the player for good: later calls do nothing.
    void release();

    bool hasOpenFile() const { return !m_file.isEmpty(); }

signals:
    // The play ran to the end of the file (not after a stop, open or release).
    void endOfPlay();

private:
    void ensurePlatformPlayer();

    QString m_ownFile;
    QString m_file;
    bool m_released = false;
    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_output = nullptr;
};

}  // namespace shell
