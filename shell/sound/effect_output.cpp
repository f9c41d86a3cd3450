// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/sound/effect_output.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <algorithm>
#include <utility>

#include "shell/sound/sample_decoding.h"

namespace shell {

namespace {

// What is written ahead of what is heard, and how often the feeder tops it
// up: a few times within that.
constexpr int kAheadMilliseconds = 60;
constexpr int kFeedMilliseconds = 10;
// How long after its last samples were written an effect's stream closes:
// many times what is written ahead, so that no tail is cut off.
constexpr int kDrainMilliseconds = 500;

}  // namespace

EffectOutput::EffectOutput(QObject* parent) : QObject(parent) {
    m_feeder.setTimerType(Qt::PreciseTimer);
    m_feeder.setInterval(kFeedMilliseconds);
    connect(&m_feeder, &QTimer::timeout, this, &EffectOutput::feed);
    m_drained.setSingleShot(true);
    m_drained.setInterval(kDrainMilliseconds);
    connect(&m_drained, &QTimer::timeout, this, &EffectOutput::closeStream);
}

void EffectOutput::prepare() {
    if (!m_current.sink) {
        openSpare();
    }
}

void EffectOutput::play(const QByteArray& samples) {
    if (m_released) {
        return;
    }
    closeStream();
    if (m_spare.sink) {
        m_current = std::exchange(m_spare, {});
        m_current.sink->resume();
    } else {
        m_current = openStream();
    }
    m_playing = samples;
    m_written = 0;
    feed();
    m_feeder.start();
}

void EffectOutput::stop(const QByteArray& samples) {
    if (m_playing.constData() == samples.constData()) {
        closeStream();
    }
}

void EffectOutput::release() {
    m_released = true;
    closeStream();
    delete std::exchange(m_spare, {}).sink;
}

EffectOutput::Stream EffectOutput::openStream() {
    auto* sink = new QAudioSink(QMediaDevices::defaultAudioOutput(), sampleFormat(), this);
    sink->setBufferSize(sampleFormat().bytesForDuration(kAheadMilliseconds * 1000));
    return {sink, sink->start()};
}

void EffectOutput::openSpare() {
    if (!m_released && !m_spare.sink) {
        m_spare = openStream();
        m_spare.sink->suspend();
    }
}

void EffectOutput::closeStream() {
    m_feeder.stop();
    m_drained.stop();
    m_playing.clear();
    delete std::exchange(m_current, {}).sink;
}

void EffectOutput::feed() {
    if (!m_current.device) {
        // No audio device: the effect plays nothing.
        m_feeder.stop();
        return;
    }
    const int frame = sampleFormat().bytesPerFrame();
    qsizetype size = std::min<qsizetype>(m_current.sink->bytesFree(), m_playing.size() - m_written);
    size -= size % frame;
    if (size > 0) {
        m_written += m_current.device->write(m_playing.constData() + m_written, size);
    }
    if (m_written >= m_playing.size()) {
        // The stream stays open until what is written has played out (or the
        // next play or stop); meanwhile the next play's stream is opened.
        m_feeder.stop();
        m_drained.start();
        openSpare();
    }
}

}  // namespace shell
