// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QString>
#include <functional>

class QObject;

namespace shell {

// The one format the game plays every sound in: 16-bit stereo at 44.1 kHz,
// the format of its own files.
QAudioFormat sampleFormat();

// The samples of a WAV file in sampleFormat(), read directly (Qt's decoder
// would bring up the media framework, and with it the sound server, at
// start-up); empty when the file cannot be read or holds another format.
QByteArray readWavSamples(const QString& file);

// Samples of sampleFormat(), and whether they are all of their file.
struct DecodedSamples {
    QByteArray samples;
    bool whole = false;
};

// Decodes an MP3 file (or reads a WAV file of sampleFormat()) into samples of sampleFormat() off
// the event loop, and hands them to done on it, with whether they are the whole file; an empty
// array when the file cannot be decoded. Nothing is handed over once context is gone.
// With a limit (a whole number of frames, in bytes) only the file's opening is decoded: at most
// that many bytes, the same as the whole file's first ones.
void decodeSamples(const QString& file, QObject* context,
                   std::function<void(QByteArray samples, bool whole)> done, qsizetype limit = 0);

// The same, on the calling thread, for tests.
DecodedSamples decodeSamplesNow(const QString& file, qsizetype limit = 0);

}  // namespace shell
