// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include "shell/player.h"
#include "shell/sample_loop.h"

class QAudioSink;

namespace shell {

// A piece of music on Qt Multimedia, decoded once into samples that an audio
// output plays. The media player's own loop (restarting at the end of the
// file) leaves a hole at every joint and, in Qt 6.4, does not loop at all;
// here the end of play is decided while the samples before it are still
// buffered, so the music runs on from its first sample without a gap.
// The file is decoded on first play, so that start-up does not wait for it.
class MusicPlayer : public QObject, public Player {
    Q_OBJECT

public:
    explicit MusicPlayer(QString ownFile, QObject* parent = nullptr);
    ~MusicPlayer() override;

    void open(const QString& path) override;
    void play() override;
    void stop() override;
    void release() override;

private:
    bool hasOpenFile() const { return !m_file.isEmpty(); }
    bool ready() const { return m_sink != nullptr; }
    void decode();
    void decoded(QByteArray samples);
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
    // Counts the files asked to be decoded, so that a late result for a file
    // no longer open is dropped.
    int m_decodings = 0;
    SampleLoop m_samples;
    QAudioSink* m_sink = nullptr;
};

}  // namespace shell
