// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "harmony.h"

namespace media {
namespace {

const std::vector<int> kDMinor{2, 4, 5, 7, 9, 10, 0};
const std::vector<int> kCMajor{0, 2, 4, 5, 7, 9, 11};

TEST(Harmony, PitchClassWrapsNegativeNotes) {
    EXPECT_EQ(pitchClass(60), 0);
    EXPECT_EQ(pitchClass(-1), 11);
    EXPECT_EQ(pitchClass(-12), 0);
}

TEST(Harmony, ScaleBendsOnlyForForeignChordTones) {
    // A7 in D minor brings C#, which replaces C: D harmonic minor. D itself stays.
    EXPECT_EQ(scaleForChord(kDMinor, Chord{9, {0, 4, 7, 10}}),
              (std::vector<int>{1, 2, 4, 5, 7, 9, 10}));
    // E7 in C major brings G#, which replaces G.
    EXPECT_EQ(scaleForChord(kCMajor, Chord{4, {0, 4, 7, 10}}),
              (std::vector<int>{0, 2, 4, 5, 8, 9, 11}));
    // A chord inside the key changes nothing.
    EXPECT_EQ(scaleForChord(kCMajor, Chord{7, {0, 4, 7, 10}}), kCMajor);
}

TEST(Harmony, StepInScale) {
    struct Case {
        int from, steps, expected;
    };
    const std::vector<Case> cases{
        {60, 1, 62},   // C4 -> D4
        {60, -1, 59},  // C4 -> B3, across the octave
        {64, 1, 65},   // E -> F: a semitone step in the scale
        {60, 7, 72},   // a full octave
        {61, -1, 60},  // off the scale: landing on C counts as the step
        {61, 2, 64},   // C# -> D -> E
        {0, -2, -3},   // below MIDI 0 still follows the scale
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stepInScale(c.from, c.steps, kCMajor), c.expected) << c.from << " by " << c.steps;
    }
    EXPECT_EQ(stepInScale(60, 0, kCMajor), 60);
    EXPECT_THROW(stepInScale(60, 1, {}), std::invalid_argument);
}

TEST(Harmony, NearestChordToneTiesGoDown) {
    const Chord cMajor{0, {0, 4, 7}};
    EXPECT_EQ(nearestChordTone(64, cMajor), 64);
    EXPECT_EQ(nearestChordTone(65, cMajor), 64);
    EXPECT_EQ(nearestChordTone(62, cMajor), 60);  // D is two from C and from E
    EXPECT_EQ(nearestChordTone(70, cMajor), 72);
}

TEST(Harmony, VoicingMovesVoicesLeastAndDropsRootOfRichChords) {
    // C major to F major: the smooth move keeps C and lifts E and G a step.
    EXPECT_EQ(voiceChord({5, {0, 4, 7}}, {60, 64, 67}, 55, 79), (std::vector<int>{60, 65, 69}));

    // Without a previous chord, the voicing sits in the middle of the range.
    const std::vector<int> dm9 = voiceChord({2, {0, 3, 7, 10, 14}}, {}, 53, 74);
    ASSERT_EQ(dm9.size(), 4u);
    EXPECT_TRUE(std::is_sorted(dm9.begin(), dm9.end()));
    for (int note : dm9) {
        EXPECT_GE(note, 53);
        EXPECT_LE(note, 74);
        EXPECT_NE(pitchClass(note), 2) << "the bass has the root";
    }
    const Chord dm9Chord{2, {0, 3, 7, 10, 14}};
    for (int note : dm9)
        EXPECT_TRUE(dm9Chord.contains(note));

    EXPECT_THROW(voiceChord({0, {0, 4, 7}}, {}, 60, 63), std::invalid_argument);
}

}  // namespace
}  // namespace media
