// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the game's sounds and music into the folder given as the only argument. Everything is
// synthesised from fixed seeds, so each run produces the same bytes.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "audio.h"
#include "composer.h"
#include "mp3_writer.h"
#include "music_render.h"
#include "sound_effects.h"
#include "wav_writer.h"

namespace {

// Headroom for the MP3 encoder, whose output can overshoot its input by a fraction of a dB.
constexpr double kMusicPeakDb = -3.0;

struct Output {
    std::string name;
    double seconds;
    double peakDb;
    std::vector<std::uint8_t> bytes;
};

Output describe(std::string name, const media::Audio& audio, std::vector<std::uint8_t> bytes) {
    return {std::move(name), audio.seconds(), media::amplitudeToDb(media::peakOf(audio)),
            std::move(bytes)};
}

Output makeTrack(const std::string& name, const media::Arrangement& arrangement) {
    const media::Audio audio = media::renderLoop(arrangement, kMusicPeakDb);
    return describe(name, audio, media::encodeMp3(audio, media::Mp3Settings{}));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n",
                     argc > 0 ? argv[0] : "quellinor_mediagen");
        return 2;
    }
    try {
        const std::filesystem::path folder(argv[1]);
        std::filesystem::create_directories(folder);

        // The two tracks take nearly all the time; each gets its own thread. Every job owns its
        // random generators, so running them side by side changes nothing in the output.
        auto match =
            std::async(std::launch::async, makeTrack, "music.mp3", media::composeMatchMusic());
        auto options =
            std::async(std::launch::async, makeTrack, "options.mp3", media::composeOptionsMusic());

        std::vector<Output> outputs;
        for (const auto& effect : media::makeSoundEffects()) {
            outputs.push_back(
                describe(effect.fileName, effect.audio, media::encodeWav(effect.audio)));
        }
        outputs.push_back(match.get());
        outputs.push_back(options.get());

        for (const Output& out : outputs) {
            media::writeFileAtomically(folder / out.name, out.bytes);
            std::printf("  %-12s %6.2f s  peak %6.2f dBFS  %8zu bytes\n", out.name.c_str(),
                        out.seconds, out.peakDb, out.bytes.size());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quellinor_mediagen: %s\n", e.what());
        return 1;
    }
    return 0;
}
