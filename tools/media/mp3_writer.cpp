// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mp3_writer.h"

#include <lame/lame.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace media {

namespace {

// Encodes stereo float samples into a complete MP3 image in memory through LAME's C interface.
// encodeMp3 sets up an encoder, feeds it chunks, flushes it and then fills in the tag frame at the
// front, and this order is required. The closer frees the encoder on every way out, exceptions
// included, while check turns LAME's negative results into exceptions.
struct LameCloser {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};

// Zero and positive values pass, so the same test serves calls that return a byte count.
void check(int status, const char* what) {
    if (status < 0)
        throw std::runtime_error(std::string("LAME: ") + what + " failed (" +
                                 std::to_string(status) + ")");
}

}  // namespace

std::vector<std::uint8_t> encodeMp3(const Audio& stereo, const Mp3Settings& settings) {
    if (stereo.channelCount() != 2)
        throw std::invalid_argument("encodeMp3: stereo audio expected");

    std::unique_ptr<lame_global_flags, LameCloser> lame(lame_init());
    if (!lame)
        throw std::runtime_error("LAME: lame_init failed");
    lame_global_flags* gf = lame.get();
    check(lame_set_in_samplerate(gf, kSampleRate), "set input rate");
    check(lame_set_out_samplerate(gf, kSampleRate), "set output rate");
    check(lame_set_num_channels(gf, 2), "set channels");
    check(lame_set_mode(gf, JOINT_STEREO), "set mode");
    check(lame_set_VBR(gf, vbr_off), "set CBR");
    check(lame_set_brate(gf, settings.kbps), "set bit rate");
    check(lame_set_quality(gf, settings.quality), "set quality");
    check(lame_set_bWriteVbrTag(gf, 1), "enable the Info tag");
    // An automatic ID3 tag could come before the first frame, and the Info tag copied to the front
    // at the end would then overwrite it.
    lame_set_write_id3tag_automatic(gf, 0);
    check(lame_init_params(gf), "init");

    std::vector<std::uint8_t> out;
    constexpr std::size_t kChunk = 8192;
    // Worst case from lame.h: 1.25 * samples + 7200 bytes.
    std::vector<unsigned char> buffer(kChunk * 5 / 4 + 7200);
    const auto& left = stereo.channels[0];
    const auto& right = stereo.channels[1];
    // 20000 frames go in as 8192, 8192 and 3616.
    for (std::size_t at = 0; at < stereo.frames(); at += kChunk) {
        const std::size_t count = std::min(kChunk, stereo.frames() - at);
        const int bytes = lame_encode_buffer_ieee_float(gf, left.data() + at, right.data() + at,
                                                        static_cast<int>(count), buffer.data(),
                                                        static_cast<int>(buffer.size()));
        // Must come before the insert, where a negative count would form an invalid range. Zero is
        // normal: LAME holds samples back until it can complete a frame.
        check(bytes, "encode");
        out.insert(out.end(), buffer.begin(), buffer.begin() + bytes);
    }
    const int tail = lame_encode_flush(gf, buffer.data(), static_cast<int>(buffer.size()));
    check(tail, "flush");
    out.insert(out.end(), buffer.begin(), buffer.begin() + tail);

    // LAME left an empty frame at the start of the stream for the tag; fill it in now that
    // the totals are known.
    std::vector<unsigned char> tag(2880);
    const std::size_t tagBytes = lame_get_lametag_frame(gf, tag.data(), tag.size());
    // LAME returns 0 when there is no tag and the needed size when the buffer is too small, so
    // both must be ruled out before copying.
    if (tagBytes == 0 || tagBytes > tag.size() || tagBytes > out.size()) {
        throw std::runtime_error("LAME: no Info tag was produced");
    }
    // Overwrites the reserved frame in place; inserting would leave the empty frame in the stream.
    std::copy_n(tag.begin(), tagBytes, out.begin());
    return out;
}

}  // namespace media
