// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include "shell/player.h"

class QAudioOutput;
class QMediaPlayer;

namespace shell {

// One of the game's three media players on Qt Multimedia. The platform
// player behind it is made on first use, so that start-up does not wait for
// the audio system.
class MediaPlayer : public QObject, public Player {
    Q_OBJECT

public:
    explicit MediaPlayer(QString ownFile = {}, QObject* parent = nullptr);
    ~MediaPlayer() override;

    void open(const QString& path) override;
    void play() override;
    void stop() override;
    void release() override;

private:
    bool hasOpenFile() const { return !m_file.isEmpty(); }
    void ensurePlatformPlayer();

    QString m_ownFile;
    QString m_file;
    bool m_released = false;
    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_output = nullptr;
};

// The game's own players.
std::unique_ptr<Player> makeMediaPlayer(const QString& ownFile);

}  // namespace shell
