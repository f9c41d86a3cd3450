// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/media_players.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>
#include <utility>

namespace shell {

MediaPlayer::MediaPlayer(QString ownFile, QObject* parent)
    : QObject(parent), m_ownFile(std::move(ownFile)) {}

MediaPlayer::~MediaPlayer() = default;

void MediaPlayer::ensurePlatformPlayer() {
    if (m_player) {
        return;
    }
    m_player = new QMediaPlayer(this);
    m_output = new QAudioOutput(this);
    m_player->setAudioOutput(m_output);
    // Only reaching the end of the media counts as end of play; the flag is tested so that a
    // released player reports nothing.
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::EndOfMedia && !m_released) {
                    reportEndOfPlay();
                }
            });
}

void MediaPlayer::open(const QString& path) {
    if (m_released) {
        return;
    }
    ensurePlatformPlayer();
    m_player->stop();
    m_file = path;
    m_player->setSource(QUrl::fromLocalFile(path));
}

void MediaPlayer::play() {
    if (m_released) {
        return;
    }
    // With nothing open, the player falls back to its own file; without one of those either, play
    // does nothing.
    if (!hasOpenFile()) {
        if (m_ownFile.isEmpty()) {
            return;
        }
        open(m_ownFile);
    }
    // Qt rewinds a player whose media has ended when it is played again.
    m_player->play();
}

// Pauses instead of stopping, so that a later play goes on from the same place.
void MediaPlayer::stop() {
    if (m_released || !m_player || !hasOpenFile()) {
        return;
    }
    m_player->pause();
}

void MediaPlayer::release() {
    if (m_released) {
        return;
    }
    // Final: nothing clears this flag, so open, play and stop return early from here on. It is set
    // before the player is touched, as the end-of-play handler reads it.
    m_released = true;
    if (m_player) {
        m_player->stop();
        m_player->setSource(QUrl());
    }
    m_file.clear();
}

std::unique_ptr<Player> makeMediaPlayer(const QString& ownFile) {
    return std::make_unique<MediaPlayer>(ownFile);
}

}  // namespace shell
