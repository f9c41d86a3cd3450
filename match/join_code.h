// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace match {

// The join code and the challenge and response keyed by it. The code never
// crosses the network: each side proves it knows the code by an HMAC-SHA-256
// keyed by it over both sides' fresh nonces, the guest first (so that a
// stranger learns nothing keyed by the code before it has proven it), the
// host after. docs/network.md argues the choice and what it leaves open.

// Six decimal digits from the system's source of randomness, new for every
// hosting.
std::string newJoinCode();
// Whether text has the form of a join code.
bool isJoinCode(std::string_view text);
// 128 random bits in hexadecimal, new for every connection.
std::string newNonce();

enum class Prover { Guest, Host };
// What a side sends to prove the code for the connection of these nonces.
std::string joinProof(std::string_view code, Prover prover, std::string_view hostNonce,
                      std::string_view guestNonce);
// Compares two proofs in a time that does not depend on where they differ.
bool sameProof(std::string_view a, std::string_view b);

}  // namespace match
