// A compiled, read-only table generated from a source in data/: its rows in source
// order and their count. Code takes the count from here, never from a constant.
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

template <class Row> struct DataTable {
    const Row *rows;
    std::size_t count;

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
