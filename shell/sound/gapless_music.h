// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include "shell/sound/sample_loop.h"
#include "shell/sound/voice.h"

class QAudioSink;

namespace shell {

// A piece of music on Qt Multimedia, decoded once into samples that an audio
// output plays. QMediaPlayer's own loop (restarting at the end of the
// file) leaves a hole at every joint and, in Qt 6.4, does not loop at all;
// here the end of play is decided while the samples before it are still
// buffered, so the music runs on from its first sample without a gap.
// The file is decoded on first play, so that start-up does not wait for it.
// Decoding a minute takes a good tenth of a second, and opening the output
// waits for the sound server; so prepare() decodes the music's opening ahead
// (its first seconds, half a megabyte rather than ten) and opens the output,
// paused. The first play then starts at once on the opening, the rest is
// decoded meanwhile and goes on from where the opening has got to.
class GaplessMusic : public QObject, public MusicVoice {
    Q_OBJECT

public:
    explicit GaplessMusic(QString ownFile, QObject* parent = nullptr);
    ~GaplessMusic() override;

    void prepare() override;
    void open(const QString& path) override;
    void play() override;
    void stop() override;
    void release() override;

private:
    bool hasOpenFile() const { return !m_file.isEmpty(); }
    // A play can start: there is an output and samples to read.
    bool ready() const { return m_sink != nullptr && m_samples.hasSamples(); }
    void decode(qsizetype limit);
    void decoded(QByteArray samples, bool whole, bool opening);
    void makeSink();
    bool goOnAtEnd();

    QString m_ownFile;
    QString m_file;
    bool m_released = false;
    // A play asked for while the file is still being decoded.
    bool m_playWanted = false;
    // Set while the end of play is being reported: whether the report asked
    // to play on.
    bool m_reportingEnd = false;
    bool m_playOn = false;
    // Counts the files opened, so that a late result for a file no longer
    // open is dropped.
    int m_decodings = 0;
    // The whole of the open file is being decoded.
    bool m_decodingWhole = false;
    // The output was opened ahead, paused, and has read nothing yet: the
    // first play resumes it, even after an open of the same file.
    bool m_fresh = false;
    SampleLoop m_samples;
    QAudioSink* m_sink = nullptr;
};

}  // namespace shell
