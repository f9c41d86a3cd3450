// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/music_player.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <utility>

#include "shell/sample_decoding.h"

namespace shell {

namespace {

// What the output holds ahead of what is heard: enough to ride over a busy
// moment of the user-interface thread, which feeds it.
constexpr int kBufferMilliseconds = 250;

}  // namespace

MusicPlayer::MusicPlayer(QString ownFile, QObject* parent)
    : QObject(parent), m_ownFile(std::move(ownFile)), m_samples([this] { return goOnAtEnd(); }) {}

// The output reads from m_samples, which goes before the children do.
MusicPlayer::~MusicPlayer() {
    delete m_sink;
}

void MusicPlayer::open(const QString& path) {
    if (m_released) {
        return;
    }
    if (m_sink) {
        m_sink->stop();
    }
    m_samples.rewind();
    if (path != m_file) {
        m_file = path;
        decode();
    }
}

void MusicPlayer::decode() {
    delete m_sink;
    m_sink = nullptr;
    const int decoding = ++m_decodings;
    // A file that cannot be decoded stays silent, as a missing one does.
    decodeSamples(m_file, this, [this, decoding](QByteArray samples) {
        if (decoding == m_decodings) {
            decoded(std::move(samples));
        }
    });
}

void MusicPlayer::decoded(QByteArray samples) {
    if (m_released || samples.isEmpty()) {
        return;
    }
    m_samples.setSamples(std::move(samples));
    m_sink = new QAudioSink(QMediaDevices::defaultAudioOutput(), sampleFormat(), this);
    m_sink->setBufferSize(sampleFormat().bytesForDuration(kBufferMilliseconds * 1000));
    if (std::exchange(m_playWanted, false)) {
        play();
    }
}

bool MusicPlayer::goOnAtEnd() {
    m_reportingEnd = true;
    m_playOn = false;
    if (!m_released) {
        reportEndOfPlay();
    }
    m_reportingEnd = false;
    return m_playOn;
}

void MusicPlayer::play() {
    if (m_released) {
        return;
    }
    if (m_reportingEnd) {
        m_playOn = true;
        return;
    }
    if (!hasOpenFile()) {
        if (m_ownFile.isEmpty()) {
            return;
        }
        open(m_ownFile);
    }
    if (!ready()) {
        m_playWanted = true;
        return;
    }
    if (m_samples.ended()) {
        m_sink->stop();
        m_samples.rewind();
    }
    if (m_sink->state() == QAudio::SuspendedState) {
        m_sink->resume();
    } else if (m_sink->state() == QAudio::StoppedState) {
        m_sink->start(&m_samples);
    }
}

void MusicPlayer::stop() {
    if (m_released || !hasOpenFile()) {
        return;
    }
    m_playWanted = false;
    if (m_sink && m_sink->state() != QAudio::StoppedState) {
        m_sink->suspend();
    }
}

void MusicPlayer::release() {
    if (m_released) {
        return;
    }
    m_released = true;
    m_playWanted = false;
    if (m_sink) {
        m_sink->stop();
    }
    m_file.clear();
}

}  // namespace shell
