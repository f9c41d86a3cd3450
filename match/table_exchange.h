// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "match/board.h"

namespace match {

// The table as the network match sends it: row by row from the top, each
// cell g (green), r (red), . (empty) or # (a hole).
std::string tableText(const Board& board, int tableSize);
// And back onto a fresh board of that size; nothing unless the text has
// exactly tableSize x tableSize of those letters.
std::optional<Board> readTableText(std::string_view text, int tableSize);

// 64 bits of the SHA-256 of the table's text, in hexadecimal: sent with
// every move, so that two tables that differ are noticed at the move that
// made them differ. Not a secret, only a check.
std::string positionDigest(const Board& board, int tableSize);

}  // namespace match
