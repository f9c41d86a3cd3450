// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QIODevice>
#include <functional>

namespace shell {

// Decoded music as a device that an audio output reads from. At the end of
// the samples it asks whether to go on and, if so, carries on from the first
// sample within the same read: the joint is as seamless as the file.
// It may hold the music's opening only, decoded ahead so that a first play
// starts at once; reading then stops where the opening does, without an end,
// until the whole music comes (setWhole).
class SampleLoop : public QIODevice {
public:
    // Asked once each time reading reaches the end; answers whether to go on
    // from the beginning. The device is open, with nothing to read yet.
    explicit SampleLoop(std::function<bool()> goOnAtEnd);

    // The samples to read, from their beginning: the whole music, or its
    // opening only.
    void setSamples(QByteArray samples, bool whole = true);
    // The whole music, which begins with the opening held: reading goes on
    // where it was. Answers whether reading had caught up with the opening,
    // so that a reader which stopped there can be told to go on (tellReader).
    bool setWhole(QByteArray samples);
    void tellReader() { emit readyRead(); }
    bool hasSamples() const { return !m_samples.isEmpty(); }
    bool whole() const { return m_whole; }
    // Reading starts again at the first sample.
    void rewind();
    // Whether reading has reached the end without going on.
    bool ended() const { return m_ended; }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    std::function<bool()> m_goOnAtEnd;
    QByteArray m_samples;
    bool m_whole = true;
    qint64 m_position = 0;
    bool m_ended = false;
};

}  // namespace shell
