// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/sound/sample_loop.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace shell {

// Serves samples held in memory as a read-only stream. Each read copies on from m_position. At the
// end of a mere opening it waits for setWhole; at the end of the whole music the callback decides
// between wrapping round and setting m_ended, which only rewind clears.
SampleLoop::SampleLoop(std::function<bool()> goOnAtEnd) : m_goOnAtEnd(std::move(goOnAtEnd)) {
    // Unbuffered: the end is asked about when the output reaches it, not a
    // read-ahead earlier.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void SampleLoop::setSamples(QByteArray samples, bool whole) {
    m_samples = std::move(samples);
    m_whole = whole;
    rewind();
}

bool SampleLoop::setWhole(QByteArray samples) {
    // Compared before the swap, while the position can still be measured against the opening: 1000
    // of 1000 bytes read gives true, 600 gives false.
    const bool caughtUp = !m_samples.isEmpty() && m_position == m_samples.size();
    m_samples = std::move(samples);
    m_whole = true;
    m_position = std::min<qint64>(m_position, m_samples.size());
    return caughtUp;
}

void SampleLoop::rewind() {
    m_position = 0;
    m_ended = false;
}

qint64 SampleLoop::bytesAvailable() const {
    return (m_ended ? 0 : m_samples.size() - m_position) + QIODevice::bytesAvailable();
}

qint64 SampleLoop::readData(char* data, qint64 maxSize) {
    qint64 done = 0;
    // Without the empty check, position 0 would equal size 0 and a callback that keeps agreeing
    // would loop forever.
    while (done < maxSize && !m_ended && !m_samples.isEmpty()) {
        if (m_position == m_samples.size()) {
            if (!m_whole) {
                break;  // the rest is still being decoded
            }
            if (!m_goOnAtEnd()) {
                m_ended = true;
                break;
            }
            m_position = 0;
        }
        // With 100 bytes left and 300 asked for, this pass copies 100 and, after a wrap, the next
        // copies 200.
        const qint64 part = std::min(maxSize - done, m_samples.size() - m_position);
        std::memcpy(data + done, m_samples.constData() + m_position, static_cast<size_t>(part));
        m_position += part;
        done += part;
    }
    return done;
}

qint64 SampleLoop::writeData(const char*, qint64) {
    return -1;
}

}  // namespace shell
