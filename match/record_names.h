// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "match/settings.h"

namespace match {

// The words a record's headers use for whom red played and for the table's
// style, in one list each: the record of a match writes them and the replay
// reads them back; the statistics read their headers with the same named().
template <typename Value>
using Names = std::pair<std::string_view, Value>;

inline constexpr Names<GameMode> kRedPlayerNames[] = {{"human", GameMode::TwoPlayers},
                                                      {"Easy", GameMode::Easy},
                                                      {"Normal", GameMode::Normal},
                                                      {"Hard", GameMode::Hard}};
inline constexpr Names<TableStyle> kStyleNames[] = {
    {"Default", TableStyle::Default}, {"Holed", TableStyle::Holed}, {"Mystic", TableStyle::Mystic}};

// The value a header's text names, of those listed.
template <typename Value, std::size_t N>
std::optional<Value> named(std::string_view text, const Names<Value> (&names)[N]) {
    for (const auto& [name, value] : names) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

// The name of a listed value.
template <typename Value, std::size_t N>
std::string nameOf(Value value, const Names<Value> (&names)[N]) {
    for (const auto& [name, listed] : names) {
        if (listed == value) {
            return std::string(name);
        }
    }
    return {};
}

}  // namespace match
