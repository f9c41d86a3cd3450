// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The looping of decoded music, read as an audio output reads it.
#include <gtest/gtest.h>
#include <QByteArray>
#include <vector>

#include "shell/sound/sample_loop.h"

namespace {

// Feeds short texts to a SampleLoop as if they were samples, so that each byte can be followed by
// its letter. At the end of whole music the loop asks its callback: true goes round again within
// the same read, false ends it until rewind(). Samples set with false are only an opening, at
// whose end the loop waits, without asking, for setWhole() to bring the rest.
QByteArray bytes(const char* text) {
    return QByteArray(text);
}

TEST(SampleLoop, AtTheEndItAsksOnceAndGoesOnFromTheFirstSampleWithinTheSameRead) {
    int asked = 0;
    shell::SampleLoop loop([&] {
        ++asked;
        return true;
    });
    loop.setSamples(bytes("abcde"));
    EXPECT_EQ(loop.read(3), bytes("abc"));
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(loop.read(6), bytes("deabcd")) << "no byte lost or doubled at the joint";
    EXPECT_EQ(asked, 1);
    // Reading stands before "e": one byte, two full rounds and one more "a" make 12. That passes
    // the end three times, so the count goes from 1 to 4.
    EXPECT_EQ(loop.read(12), bytes("eabcdeabcdea"));
    EXPECT_EQ(asked, 4);
}

TEST(SampleLoop, WhenToldToStopItEndsAndGivesNothingMoreUntilRewound) {
    std::vector<bool> answers{true, false};
    std::size_t asked = 0;
    // at() throws on a third question, so asking too often cannot go unnoticed.
    shell::SampleLoop loop([&] { return answers.at(asked++); });
    loop.setSamples(bytes("abc"));
    // The first end is answered with true and the second with false, so only 6 of the 10 bytes
    // come.
    EXPECT_EQ(loop.read(10), bytes("abcabc"));
    EXPECT_TRUE(loop.ended());
    EXPECT_EQ(loop.read(10), bytes("")) << "asked no more once ended";
    EXPECT_EQ(asked, 2u);
    loop.rewind();
    EXPECT_FALSE(loop.ended());
    EXPECT_EQ(loop.read(2), bytes("ab"));
}

TEST(SampleLoop, BeforeAnySamplesItIsOpenWithNothingToReadAndNoEnd) {
    int asked = 0;
    shell::SampleLoop loop([&] {
        ++asked;
        return true;
    });
    EXPECT_TRUE(loop.isOpen());
    EXPECT_EQ(loop.read(4), bytes(""));
    EXPECT_FALSE(loop.ended());
    // Having no samples is not the same as reaching their end, so the callback is not asked.
    EXPECT_EQ(asked, 0);
}

TEST(SampleLoop, AnOpeningStopsWhereItEndsAndTheWholeMusicGoesOnFromThere) {
    int asked = 0;
    shell::SampleLoop loop([&] {
        ++asked;
        return true;
    });
    loop.setSamples(bytes("abc"), false);
    EXPECT_EQ(loop.read(5), bytes("abc"));
    EXPECT_EQ(loop.read(5), bytes("")) << "the rest is not there yet";
    EXPECT_FALSE(loop.ended());
    EXPECT_EQ(asked, 0) << "the end of an opening is not the music's end";
    // The whole music must begin with the opening's own bytes, because reading goes on from the
    // same position, here 3.
    EXPECT_TRUE(loop.setWhole(bytes("abcdef"))) << "reading had caught up with the opening";
    EXPECT_EQ(loop.read(5), bytes("defab")) << "on from where the opening stopped, then round";
    EXPECT_EQ(asked, 1);
}

TEST(SampleLoop, TheWholeMusicComingWhileTheOpeningIsReadTakesOverUnnoticed) {
    shell::SampleLoop loop([] { return false; });
    loop.setSamples(bytes("abcd"), false);
    EXPECT_EQ(loop.read(2), bytes("ab"));
    // False, because "cd" of the opening was still unread and the reader never ran dry.
    EXPECT_FALSE(loop.setWhole(bytes("abcdefg")));
    // Seven bytes less the two already read leave five; the callback then says stop, so the read
    // comes back short.
    EXPECT_EQ(loop.read(10), bytes("cdefg"));
    EXPECT_TRUE(loop.ended());
}

}  // namespace
