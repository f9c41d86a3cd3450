// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes the two readers of the matches the game remembers, the record of a
// match and the kept match, with libFuzzer under AddressSanitizer and
// UndefinedBehaviorSanitizer. Whatever the bytes, neither may crash; what
// either accepts must write back to a text that reads as the same, and a
// kept match it accepts must stand at one of its positions on a board the
// rules can play on.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "match/kept_match.h"
#include "match/match_record.h"

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "match text fuzz: %s\n", what);
    std::abort();
}

void checkRecord(std::string_view text) {
    const auto read = match::parseRecord(text);
    if (const auto* error = std::get_if<match::RecordError>(&read)) {
        if (error->line < 1 || error->reason.empty()) {
            fail("an error without its line or reason");
        }
        return;
    }
    const auto& record = std::get<match::MatchRecord>(read);
    const auto again = match::parseRecord(match::formatRecord(record));
    if (!std::holds_alternative<match::MatchRecord>(again) ||
        std::get<match::MatchRecord>(again) != record) {
        fail("a record read back differs");
    }
}

void checkKeptMatch(std::string_view text) {
    const std::optional<match::KeptMatch> kept = match::parseKeptMatch(text);
    if (!kept) {
        return;
    }
    if (kept->current >= kept->positions.size()) {
        fail("a kept match stands at no position");
    }
    for (const match::PlayedPosition& position : kept->positions) {
        if (!position.board.isConsistent(kept->tableSize)) {
            fail("a kept match with a board the rules cannot play on");
        }
    }
    if (match::parseKeptMatch(match::formatKeptMatch(*kept)) != kept) {
        fail("a kept match read back differs");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkRecord(text);
    checkKeptMatch(text);
    return 0;
}
