/*
 * Feeds one effect at a time to an audio sink. play writes the first piece at once, then a timer
 * has feed top the sink up until the samples run out. After release, play does nothing.
 */
#include "shell/effect_output.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <algorithm>

#include "shell/sample_decoding.h"

namespace shell {

namespace {

// The feeder tops the stream up a few times within what it holds ahead.
constexpr int kFeedMilliseconds = 10;

}  // namespace

EffectOutput::EffectOutput(QObject* parent)
    : QObject(parent),
      m_sink(new QAudioSink(QMediaDevices::defaultAudioOutput(), sampleFormat(), this)) {
    // bytesForDuration takes microseconds, hence the factor 1000; the size counts only if set
    // before start.
    m_sink->setBufferSize(sampleFormat().bytesForDuration(kAheadMilliseconds * 1000));
    m_stream = m_sink->start();
    m_feeder.setTimerType(Qt::PreciseTimer);
    m_feeder.setInterval(kFeedMilliseconds);
    connect(&m_feeder, &QTimer::timeout, this, &EffectOutput::feed);
}

void EffectOutput::play(const QByteArray& samples) {
    if (!m_stream) {
        return;
    }
    m_playing = samples;
    m_written = 0;
    feed();
    // If feed already wrote everything, the next tick stops the timer again.
    m_feeder.start();
}

void EffectOutput::stop(const QByteArray& samples) {
    // Compares the buffer, which m_playing shares with play's array, not the contents.
    if (m_playing.constData() == samples.constData()) {
        m_playing.clear();
        m_feeder.stop();
    }
}

void EffectOutput::release() {
    m_feeder.stop();
    m_playing.clear();
    m_sink->stop();
    m_stream = nullptr;
}

void EffectOutput::feed() {
    const int frame = sampleFormat().bytesPerFrame();
    qsizetype size = std::min<qsizetype>(m_sink->bytesFree(), m_playing.size() - m_written);
    // Whole frames only: with 4-byte frames, 1002 free bytes become 1000.
    size -= size % frame;
    if (size > 0) {
        m_written += m_stream->write(m_playing.constData() + m_written, size);
    }
    if (m_written >= m_playing.size()) {
        m_playing.clear();
        m_feeder.stop();
    }
}

}  // namespace shell
