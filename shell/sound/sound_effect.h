// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "shell/sound/effect_output.h"
#include "shell/sound/voice.h"

namespace shell {

// One sound effect: its WAV file read once when the voice is made, and
// played through the effect output that all effects share, so that each
// play starts at once.
class SoundEffect : public EffectVoice {
public:
    SoundEffect(const QString& file, std::shared_ptr<EffectOutput> output);

    void prepare() override;
    void play() override;
    void stop() override;
    void release() override;

private:
    std::shared_ptr<EffectOutput> m_output;
    QByteArray m_samples;
    bool m_released = false;
};

}  // namespace shell
