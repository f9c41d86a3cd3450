// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>

class QAudioSink;
class QIODevice;

namespace shell {

// The audio stream that effects play through. Each play takes a stream of
// its own (closing the one before, which cuts its effect off) and writes the
// samples into it, a little ahead of what is heard, as it plays. In Qt 6.4 a
// stream that pulls from the samples (as QSoundEffect's does) drops about
// half of the sounds on PulseAudio, and one stream kept open for every effect
// falls silent on PipeWire once another program has played.
// Opening a stream waits for the sound server, on PipeWire up to 144 ms, so
// the stream for the next play is opened ahead, once the effect playing has
// been written out, and held paused: a play resumes it and writes. (Written
// to a stream left waiting unpaused, the first samples were heard up to 80 ms
// later on PulseAudio; resumed, as soon as a new stream's.)
// The first such stream is opened by prepare(), once the window's first frame
// is on the screen, so that neither the start nor the first play waits for
// the sound server. A stream held open also keeps the server's output at a
// short latency: while the programs on the server ask for none (a recorder
// or a music program left at its default of two seconds), PulseAudio's null sink
// mixes up to two seconds ahead, and a stream opened then was first heard
// about a second after its play. A play that comes before prepare() opens its
// own stream. An effect's stream closes once what was written has played out:
// a stream left open with nothing to play wakes the program every 20 ms.
class EffectOutput : public QObject {
    Q_OBJECT

public:
    explicit EffectOutput(QObject* parent = nullptr);

    // Opens the stream for the next play ahead, if none is open: brings up
    // the audio backend and the sound server's client on the first call.
    void prepare();
    // Plays these samples (of sampleFormat()) from their beginning, cutting
    // off what plays.
    void play(const QByteArray& samples);
    // Cuts off the samples if they are what plays.
    void stop(const QByteArray& samples);
    // Closes the stream for good.
    void release();

private:
    // An open stream: the sink, and the device written to (none when there is
    // no audio device).
    struct Stream {
        QAudioSink* sink = nullptr;
        QIODevice* device = nullptr;
    };

    Stream openStream();
    void openSpare();
    void closeStream();
    void feed();

    bool m_released = false;
    // The stream that plays, and the one opened ahead for the next play.
    Stream m_current;
    Stream m_spare;
    QByteArray m_playing;
    qsizetype m_written = 0;
    QTimer m_feeder;
    QTimer m_drained;  // the effect written out has been heard
};

}  // namespace shell
