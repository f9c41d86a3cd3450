// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes the reader of the lines a network peer sends, with libFuzzer under
// AddressSanitizer and UndefinedBehaviorSanitizer. The bytes are cut into
// lines as the socket's reader cuts them; whatever a line holds the reader
// may not crash, and a line it accepts must write back exactly as it came,
// within the length bound.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "match/peer_message.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (start <= bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) {
            end = bytes.size();
        }
        const std::string_view line = bytes.substr(start, end - start);
        if (const std::optional<match::PeerMessage> message = match::readPeerMessage(line)) {
            const std::string written = match::peerLine(*message);
            if (written.size() > match::kLongestPeerLine + 1 ||
                std::string_view(written).substr(0, written.size() - 1) != line) {
                std::fputs("peer message fuzz: a line read back differs\n", stderr);
                std::abort();
            }
        }
        start = end + 1;
    }
    return 0;
}
