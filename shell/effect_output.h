#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>

class QAudioSink;
class QIODevice;

namespace shell {

// The one audio stream that every effect plays through. It is opened once
// and stays open, and an effect is written into it, a little ahead of what
// is heard, as it plays: in Qt 6.4 a stream started for each play (as
// QSoundEffect and a pulled QAudioSink do) drops about half of the sounds on
// PulseAudio and is heard late.
class EffectOutput : public QObject {
    Q_OBJECT

public:
    explicit EffectOutput(QObject* parent = nullptr);

    // Plays these samples (of sampleFormat()) from their beginning, cutting
    // off what plays; what is already written, at most kAheadMilliseconds,
    // is still heard first.
    void play(const QByteArray& samples);
    // Cuts off the samples if they are what plays.
    void stop(const QByteArray& samples);
    // Closes the stream for good.
    void release();

    static constexpr int kAheadMilliseconds = 60;

private:
    void feed();

    QAudioSink* m_sink = nullptr;
    QIODevice* m_stream = nullptr;
    QByteArray m_playing;
    qsizetype m_written = 0;
    QTimer m_feeder;
};

}  // namespace shell
