// A compiled, read-only table generated from a source in data/: its rows in source
// order, their count and their texts. Code takes the count from here, never from a constant.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace pantograb {

// A column of type sha1: the 20 bytes of a digest, or none where the source cell is empty.
struct Sha1Digest {
    bool present;
    std::uint8_t bytes[20];
};

// A cell of a text column: where its text starts in the table's texts of that width. Rows
// hold offsets rather than pointers, so that the thousands of rows need no fixing up when the
// program is loaded. The default, offset 0, is the empty text in every table.
struct NarrowText { // gbk and utf8 columns
    std::uint32_t at = 0;
};
struct WideText { // utf16 columns
    std::uint32_t at = 0;
};

template <class Row> struct DataTable {
    const Row *rows;
    std::size_t count;
    // Every text of the rows, each ended by a NUL. The tables of one source share them.
    const char *narrowTexts = "";
    const char16_t *wideTexts = u"";

    const char *text(NarrowText cell) const { return narrowTexts + cell.at; }
    const char16_t *text(WideText cell) const { return wideTexts + cell.at; }

    const Row *begin() const { return rows; }
    const Row *end() const { return rows + count; }
    std::size_t size() const { return count; }
    const Row &operator[](std::size_t index) const { return rows[index]; }
};

// The first row, in table order, whose `key` member is `key`; nullptr when no row has it.
// Tables keyed by a CRC of the cartridge's first bytes are searched this way: a release and
// its revisions may share a key, and the earlier row is the answer.
template <class Row> const Row *first_with_key(const DataTable<Row> &table, std::uint32_t key) {
    const Row *row = std::find_if(table.begin(), table.end(), [key](const Row &r) { return r.key == key; });
    return row == table.end() ? nullptr : row;
}

} // namespace pantograb
