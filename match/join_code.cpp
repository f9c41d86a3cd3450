// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/join_code.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>

#include "match/sha256.h"

namespace match {

namespace {

constexpr std::size_t kCodeDigits = 6;

// std::random_device reads the kernel's generator on Linux (getrandom or
// /dev/urandom): unlike the game's own generator, which is seeded from the
// clock, what it gives cannot be guessed from the time a hosting began.
std::uint32_t randomWord() {
    static thread_local std::random_device device;
    return device();
}

}  // namespace

std::string newJoinCode() {
    // 2^32 is not a multiple of a million: the words above the last whole
    // million are drawn again, so that every code is equally likely.
    constexpr std::uint32_t kCodes = 1'000'000;
    constexpr std::uint32_t kFair = 0xFFFFFFFFu - 0xFFFFFFFFu % kCodes;
    std::uint32_t word = randomWord();
    while (word >= kFair) {
        word = randomWord();
    }
    std::string code = std::to_string(word % kCodes);
    return std::string(kCodeDigits - code.size(), '0') + code;
}

bool isJoinCode(std::string_view text) {
    return text.size() == kCodeDigits &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string newNonce() {
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t word = randomWord();
        for (std::size_t b = 0; b < 4; ++b) {
            bytes[i + b] = static_cast<std::uint8_t>(word >> (8 * b));
        }
    }
    return hexText(bytes.data(), bytes.size());
}

std::string joinProof(std::string_view code, Prover prover, std::string_view hostNonce,
                      std::string_view guestNonce) {
    // The side's name in the message keeps the host's proof from serving as
    // the guest's, and the other way round.
    std::string message = prover == Prover::Guest ? "quellinor guest " : "quellinor host ";
    message.append(hostNonce).append(" ").append(guestNonce);
    return hexText(hmacSha256(code, message));
}

bool sameProof(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    unsigned difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        difference |= static_cast<unsigned>(a[i] ^ b[i]);
    }
    return difference == 0;
}

}  // namespace match
