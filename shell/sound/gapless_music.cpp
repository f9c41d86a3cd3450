// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/sound/gapless_music.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <utility>

#include "shell/sound/sample_decoding.h"

namespace shell {

namespace {

// What the output holds ahead of what is heard: enough to ride over a busy
// moment of the user-interface thread, which feeds it.
constexpr int kBufferMilliseconds = 250;

// The opening decoded ahead: it plays while the rest is decoded (a good tenth
// of a second, 170 ms on two cores shared with other builds), with room to
// spare on a busier machine.
constexpr qint64 kOpeningMicroseconds = 3'000'000;

}  // namespace

GaplessMusic::GaplessMusic(QString ownFile, QObject* parent)
    : QObject(parent), m_ownFile(std::move(ownFile)), m_samples([this] { return goOnAtEnd(); }) {}

// The output reads from m_samples, which goes before the children do.
GaplessMusic::~GaplessMusic() {
    delete m_sink;
}

void GaplessMusic::prepare() {
    if (m_released || hasOpenFile() || m_ownFile.isEmpty()) {
        return;
    }
    m_file = m_ownFile;
    ++m_decodings;
    decode(sampleFormat().bytesForDuration(kOpeningMicroseconds));
    // Started on samples not yet there and paused at once: nothing is read
    // until a play resumes it.
    makeSink();
    m_sink->start(&m_samples);
    m_sink->suspend();
    m_fresh = true;
}

void GaplessMusic::open(const QString& path) {
    if (m_released) {
        return;
    }
    // What plays is cut off; an output opened ahead that has played nothing
    // stays for the play.
    if (m_sink && !m_fresh) {
        m_sink->stop();
    }
    m_samples.rewind();
    if (path != m_file) {
        m_file = path;
        ++m_decodings;
        m_samples.setSamples({});
        m_decodingWhole = false;
        decode(0);
    }
}

void GaplessMusic::decode(qsizetype limit) {
    const int decoding = m_decodings;
    const bool opening = limit > 0;
    m_decodingWhole = m_decodingWhole || !opening;
    // A file that cannot be decoded stays silent, as a missing one does.
    decodeSamples(
        m_file, this,
        [this, decoding, opening](QByteArray samples, bool whole) {
            if (decoding == m_decodings) {
                decoded(std::move(samples), whole, opening);
            }
        },
        limit);
}

void GaplessMusic::decoded(QByteArray samples, bool whole, bool opening) {
    if (m_released) {
        return;
    }
    if (opening) {
        // Too late if the whole file came first; nothing to play if it
        // failed.
        if (samples.isEmpty() || m_samples.hasSamples()) {
            return;
        }
        m_samples.setSamples(std::move(samples), whole);
    } else if (samples.isEmpty()) {
        // Not even the opening plays on.
        if (m_sink) {
            m_sink->stop();
        }
        m_samples.setSamples({});
        m_playWanted = false;
        return;
    } else if (m_samples.hasSamples() && !m_samples.whole()) {
        // The rest of what plays: an output that has read the whole opening
        // and stopped for want of more reads on.
        if (m_samples.setWhole(std::move(samples)) && m_sink &&
            (m_sink->state() == QAudio::ActiveState || m_sink->state() == QAudio::IdleState)) {
            m_samples.tellReader();
        }
    } else {
        m_samples.setSamples(std::move(samples));
    }
    makeSink();
    if (std::exchange(m_playWanted, false)) {
        play();
    }
}

void GaplessMusic::makeSink() {
    if (!m_sink) {
        m_sink = new QAudioSink(QMediaDevices::defaultAudioOutput(), sampleFormat(), this);
        m_sink->setBufferSize(sampleFormat().bytesForDuration(kBufferMilliseconds * 1000));
    }
}

bool GaplessMusic::goOnAtEnd() {
    m_reportingEnd = true;
    m_playOn = false;
    if (!m_released) {
        reportEndOfPlay();
    }
    m_reportingEnd = false;
    return m_playOn;
}

void GaplessMusic::play() {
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
    // Only the opening decoded ahead: the rest now.
    if (!m_decodingWhole && !(m_samples.hasSamples() && m_samples.whole())) {
        decode(0);
    }
    if (!ready()) {
        m_playWanted = true;
        return;
    }
    if (m_samples.ended()) {
        m_sink->stop();
        m_samples.rewind();
    }
    m_fresh = false;
    if (m_sink->state() == QAudio::SuspendedState) {
        m_sink->resume();
    } else if (m_sink->state() == QAudio::StoppedState) {
        m_sink->start(&m_samples);
    }
}

void GaplessMusic::stop() {
    if (m_released || !hasOpenFile()) {
        return;
    }
    m_playWanted = false;
    if (m_sink && m_sink->state() != QAudio::StoppedState) {
        m_sink->suspend();
    }
}

void GaplessMusic::release() {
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
