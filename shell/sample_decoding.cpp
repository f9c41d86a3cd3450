#include "shell/sample_decoding.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QUrl>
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

void decodeSamples(const QString& file, QObject* context, std::function<void(QByteArray)> done) {
    auto* decoder = new QAudioDecoder(context);
    auto samples = std::make_shared<QByteArray>();
    decoder->setAudioFormat(sampleFormat());
    QObject::connect(decoder, &QAudioDecoder::bufferReady, decoder, [decoder, samples] {
        const QAudioBuffer buffer = decoder->read();
        samples->append(buffer.constData<char>(), buffer.byteCount());
    });
    auto finish = [decoder, samples, done = std::move(done)](bool decoded) {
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
