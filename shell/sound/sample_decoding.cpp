// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/sound/sample_decoding.h"

#include <mpg123.h>

#include <QFile>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace shell {

QAudioFormat sampleFormat() {
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

QByteArray readWavSamples(const QString& file) {
    QFile wav(file);
    if (!wav.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = wav.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        return {};
    }
    // Chunks follow the header: an id, a little-endian length and the body,
    // padded to an even length.
    const QAudioFormat wanted = sampleFormat();
    bool formatMatches = false;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const auto length = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const qsizetype body = at + 8;
        if (length > static_cast<quint64>(bytes.size() - body)) {
            return {};
        }
        if (id == "fmt " && length >= 16) {
            const char* f = bytes.constData() + body;
            formatMatches =
                qFromLittleEndian<quint16>(f) == 1 &&  // integer PCM
                qFromLittleEndian<quint16>(f + 2) == wanted.channelCount() &&
                qFromLittleEndian<quint32>(f + 4) == static_cast<quint32>(wanted.sampleRate()) &&
                qFromLittleEndian<quint16>(f + 14) == 16;
        } else if (id == "data") {
            return formatMatches ? bytes.mid(body, length) : QByteArray();
        }
        at = body + length + (length & 1);
    }
    return {};
}

namespace {

using Mp3Decoder = std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)>;

// libmpg123 honours the encoder's gapless information (the silence it adds
// before and after the music), so the samples loop as seamlessly as the music
// was made: exactly 2 646 000 frames for each of the game's minute-long
// tracks. With a limit it stops after that many bytes.
DecodedSamples decodeMp3(const QString& file, qsizetype limit) {
    int error = MPG123_OK;
    const Mp3Decoder decoder(mpg123_new(nullptr, &error), &mpg123_delete);
    if (!decoder) {
        return {};
    }
    const QAudioFormat format = sampleFormat();
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.0);
    mpg123_format_none(decoder.get());
    mpg123_format(decoder.get(), format.sampleRate(), MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open(decoder.get(), QFile::encodeName(file).constData()) != MPG123_OK) {
        return {};
    }
    // Ten megabytes a minute: made once at their final size, since an array
    // that grows as it goes holds half as much again, and for a moment twice
    // as much, while it moves. (Finding the size reads the whole file, which
    // an opening does not need.)
    QByteArray samples;
    if (limit > 0) {
        samples.reserve(limit);
    } else if (mpg123_scan(decoder.get()) == MPG123_OK) {
        const off_t frames = mpg123_length(decoder.get());
        if (frames > 0) {
            samples.reserve(static_cast<qsizetype>(frames) * format.bytesPerFrame());
        }
    }
    std::array<unsigned char, 65536> buffer{};
    bool whole = true;
    for (;;) {
        if (limit > 0 && samples.size() >= limit) {
            whole = false;
            break;
        }
        const std::size_t wanted =
            limit > 0 ? std::min<std::size_t>(buffer.size(),
                                              static_cast<std::size_t>(limit - samples.size()))
                      : buffer.size();
        std::size_t decoded = 0;
        const int result = mpg123_read(decoder.get(), buffer.data(), wanted, &decoded);
        samples.append(reinterpret_cast<const char*>(buffer.data()),
                       static_cast<qsizetype>(decoded));
        if (result == MPG123_DONE) {
            break;
        }
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT) {
            samples.clear();
            break;
        }
    }
    mpg123_close(decoder.get());
    return {samples, whole && !samples.isEmpty()};
}

// A music file is an MP3; one that holds WAV samples in the game's format
// plays as well.
DecodedSamples decodeMusic(const QString& file, qsizetype limit) {
    QByteArray samples = readWavSamples(file);
    if (samples.isEmpty()) {
        return decodeMp3(file, limit);
    }
    if (limit > 0 && samples.size() > limit) {
        return {samples.left(limit), false};
    }
    return {samples, true};
}

}  // namespace

// Decoding a minute of music takes a good tenth of a second: it runs on a
// thread of Qt's pool, and the result comes back on the event loop. Qt's own
// decoder would bring up the whole media framework (GStreamer and its
// threads, some twenty megabytes) for what is one file read once.
void decodeSamples(const QString& file, QObject* context,
                   std::function<void(QByteArray, bool)> done, qsizetype limit) {
    auto* watcher = new QFutureWatcher<DecodedSamples>(context);
    QObject::connect(watcher, &QFutureWatcher<DecodedSamples>::finished, watcher,
                     [watcher, done = std::move(done)] {
                         DecodedSamples result = watcher->result();
                         done(std::move(result.samples), result.whole);
                         watcher->deleteLater();
                     });
    watcher->setFuture(QtConcurrent::run(decodeMusic, file, limit));
}

DecodedSamples decodeSamplesNow(const QString& file, qsizetype limit) {
    return decodeMusic(file, limit);
}

}  // namespace shell
