// A console's list of boards as the panel's option table: one row per board, its index, its
// value and its name, in the table's order, ended by the row that is never shown; and the row
// of a value. Made when the
// program is built, from the board table, so that a board is named in one place.
#pragma once

#include "option_tables.h"

#include <array>
#include <cstddef>

namespace pantograb {

// `Board` has `value` and `name`.
template <class Board, std::size_t N>
constexpr std::array<OptionEntry, N + 1> board_options(const Board (&boards)[N]) {
    std::array<OptionEntry, N + 1> rows{};
    for (std::size_t i = 0; i < N; ++i) {
        rows[i].index = static_cast<int>(i);
        rows[i].value = boards[i].value;
        for (std::size_t c = 0; boards[i].name[c] != '\0' && c + 1 < sizeof rows[i].text; ++c)
            rows[i].text[c] = boards[i].name[c];
    }
    rows[N] = {-1, 0, "END"};
    return rows;
}

// The board of the list value `value`, or nullptr.
template <class Board, std::size_t N>
constexpr const Board *board_with_value(const Board (&boards)[N], int value) {
    for (const Board &row : boards)
        if (row.value == value)
            return &row;
    return nullptr;
}

} // namespace pantograb
