// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace match {

// SHA-256 (FIPS 180-4) and HMAC-SHA-256 (RFC 2104), small and plain: the
// network match keys its challenge and response by the join code with them,
// and digests the positions it sends, without a library below the shell.
using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest sha256(std::string_view message);
Sha256Digest hmacSha256(std::string_view key, std::string_view message);

// Lower-case hexadecimal, two digits a byte.
std::string hexText(const std::uint8_t* bytes, std::size_t count);
inline std::string hexText(const Sha256Digest& digest) {
    return hexText(digest.data(), digest.size());
}

}  // namespace match
