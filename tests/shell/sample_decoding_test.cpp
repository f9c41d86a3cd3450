// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The music decoded whole, or only its opening, from the generated files.
#include "shell/sound/sample_decoding.h"

#include <gtest/gtest.h>
#include <QString>

namespace {

// Decodes generated files with decodeSamplesNow(), with and without a limit in bytes, and compares
// the results. The whole flag tells whether the samples reach the end of the file, and samples cut
// by a limit must be an exact beginning of the full decoding.
QString media(const char* name) {
    return QStringLiteral(QUELLINOR_TEST_MEDIA_DIR "/") + QLatin1String(name);
}

TEST(SampleDecoding, TheOpeningOfTheMusicIsTheWholeMusicsFirstSamples) {
    // The duration is in microseconds, so this is three seconds.
    const qsizetype opening = shell::sampleFormat().bytesForDuration(3'000'000);
    for (const char* name : {"music.mp3", "options.mp3"}) {
        const shell::DecodedSamples whole = shell::decodeSamplesNow(media(name));
        const shell::DecodedSamples first = shell::decodeSamplesNow(media(name), opening);
        EXPECT_TRUE(whole.whole) << name;
        // 2,646,000 frames of four bytes are 60 seconds at 44,100 frames a second.
        EXPECT_EQ(whole.samples.size(), 2'646'000 * 4) << name << ": a minute, gapless";
        EXPECT_FALSE(first.whole) << name;
        ASSERT_EQ(first.samples.size(), opening) << name;
        EXPECT_TRUE(whole.samples.startsWith(first.samples))
            << name << ": the whole music goes on from the opening without a seam";
    }
}

TEST(SampleDecoding, AFileShorterThanTheOpeningIsWhole) {
    const shell::DecodedSamples click = shell::decodeSamplesNow(media("1.wav"));
    // With no samples at all, the comparisons below would prove nothing.
    ASSERT_FALSE(click.samples.isEmpty());
    EXPECT_TRUE(click.whole);
    // The limit lies one frame of four bytes past the end, so it is never reached and the file
    // counts as whole.
    const shell::DecodedSamples longer =
        shell::decodeSamplesNow(media("1.wav"), click.samples.size() + 4);
    EXPECT_TRUE(longer.whole);
    EXPECT_EQ(longer.samples, click.samples);
    const shell::DecodedSamples shorter = shell::decodeSamplesNow(media("1.wav"), 400);
    EXPECT_FALSE(shorter.whole);
    EXPECT_EQ(shorter.samples, click.samples.left(400));
}

TEST(SampleDecoding, AFileThatCannotBeDecodedGivesNothing) {
    for (const qsizetype limit : {qsizetype{0}, qsizetype{400}}) {
        const shell::DecodedSamples none =
            shell::decodeSamplesNow(QStringLiteral("/nonexistent/music.mp3"), limit);
        EXPECT_TRUE(none.samples.isEmpty());
        // Not whole, so a failed decoding can be told from a complete one even though it has no
        // samples to show.
        EXPECT_FALSE(none.whole);
    }
}

}  // namespace
