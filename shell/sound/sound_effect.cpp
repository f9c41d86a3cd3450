// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/sound/sound_effect.h"

#include <utility>

#include "shell/sound/sample_decoding.h"

namespace shell {

// Keeps one effect's samples, read at construction, and hands them to an output shared with other
// effects. When the file gives no samples, play does nothing.
SoundEffect::SoundEffect(const QString& file, std::shared_ptr<EffectOutput> output)
    : m_output(std::move(output)), m_samples(readWavSamples(file)) {}

void SoundEffect::prepare() {
    if (!m_released) {
        m_output->prepare();
    }
}

void SoundEffect::play() {
    if (!m_released && !m_samples.isEmpty()) {
        m_output->play(m_samples);
    }
}

void SoundEffect::stop() {
    if (!m_released) {
        m_output->stop(m_samples);
    }
}

void SoundEffect::release() {
    // Each effect releases the shared output at most once, however often this is called.
    if (!m_released) {
        m_released = true;
        m_output->release();
    }
}

}  // namespace shell
