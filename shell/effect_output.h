// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>

class QAudioSink;
class QIODevice;

namespace shell {

// The audio stream that effects play through. Each play opens a stream of
// its own (closing the one before, which cuts its effect off) and writes the
// samples into it, a little ahead of what is heard, as it plays. In Qt 6.4 a
// stream that pulls from the samples (as QSoundEffect's does) drops about
// half of the sounds on PulseAudio, and one stream kept open for every effect
// falls silent on PipeWire once another program has played.
class EffectOutput : public QObject {
    Q_OBJECT

public:
    explicit EffectOutput(QObject* parent = nullptr);

    // Plays these samples (of sampleFormat()) from their beginning, cutting
    // off what plays.
    void play(const QByteArray& samples);
    // Cuts off the samples if they are what plays.
    void stop(const QByteArray& samples);
    // Closes the stream for good.
    void release();

private:
    void closeStream();
    void feed();

    bool m_released = false;
    QAudioSink* m_sink = nullptr;
    QIODevice* m_stream = nullptr;
    QByteArray m_playing;
    qsizetype m_written = 0;
    QTimer m_feeder;
};

}  // namespace shell
