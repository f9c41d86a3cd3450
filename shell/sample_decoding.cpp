// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/sample_decoding.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QFile>
#include <QUrl>
#include <QtEndian>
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

// Gives the data chunk's bytes exactly as they lie in the file. An empty array stands for every
// failure alike: unreadable, no RIFF/WAVE header, cut short, or another format.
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
        // A chunk that claims more than the file holds refuses the whole file. The loop condition
        // keeps the subtraction from going negative.
        if (length > static_cast<quint64>(bytes.size() - body)) {
            return {};
        }
        // Sixteen bytes cover the reads below: the last takes two at offset 14.
        if (id == "fmt " && length >= 16) {
            const char* f = bytes.constData() + body;
            formatMatches =
                qFromLittleEndian<quint16>(f) == 1 &&  // integer PCM
                qFromLittleEndian<quint16>(f + 2) == wanted.channelCount() &&
                qFromLittleEndian<quint32>(f + 4) == static_cast<quint32>(wanted.sampleRate()) &&
                qFromLittleEndian<quint16>(f + 14) == 16;
        } else if (id == "data") {
            // The first data chunk ends the search, so the format chunk has to come before it.
            return formatMatches ? bytes.mid(body, length) : QByteArray();
        }
        // A chunk at 12 of length 5 has its body at 20 and one pad byte, so the next starts at 26.
        at = body + length + (length & 1);
    }
    return {};
}

// The decoder is a child of context: if context is destroyed first, done is never called.
void decodeSamples(const QString& file, QObject* context, std::function<void(QByteArray)> done) {
    auto* decoder = new QAudioDecoder(context);
    auto samples = std::make_shared<QByteArray>();
    decoder->setAudioFormat(sampleFormat());
    QObject::connect(decoder, &QAudioDecoder::bufferReady, decoder, [decoder, samples] {
        const QAudioBuffer buffer = decoder->read();
        samples->append(buffer.constData<char>(), buffer.byteCount());
    });
    auto finish = [decoder, samples, done = std::move(done)](bool decoded) {
        // Disconnecting first keeps a later signal from calling done twice. Deletion is deferred
        // because this runs inside the decoder's own signal.
        decoder->disconnect();
        decoder->deleteLater();
        done(decoded ? std::move(*samples) : QByteArray());
    };
    QObject::connect(decoder, &QAudioDecoder::finished, decoder, [finish] { finish(true); });
    QObject::connect(decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), decoder,
                     [finish] { finish(false); });
    decoder->setSource(QUrl::fromLocalFile(file));
    decoder->start();
}

}  // namespace shell
