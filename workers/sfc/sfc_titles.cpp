/*
 * Looks up a title row by the header block's key and logs it, passing its ROM and RAM sizes, and a
 * map type when the row holds a valid one, on to the panel.
 */
#include "sfc_titles.h"

#include "sfc_cartridge.h"

namespace pantograb::sfc {

const SfcTitleRecord *find_title(std::uint32_t key, const DataTable<SfcTitleRecord> &titles) {
    return first_with_key(titles, key);
}

std::optional<int> title_map_type(const SfcTitleRecord &row) {
    const int value = static_cast<int>(row.mapper & 0xFF);
    // Only the low byte counts, and only values from kLoRom to k96Mbit name a reader; anything
    // else leaves the panel's map choice alone.
    if (value >= kLoRom && value <= k96Mbit)
        return value;
    return std::nullopt;
}

void report_title(const WorkerIo &io, const DataTable<SfcTitleRecord> &titles, const SfcTitleRecord &row,
                  InfoFindings &found) {
    // Each cell is looked up in the table's own text store and read as UTF-16.
    const auto text = [&titles](WideText cell) { return QString::fromUtf16(titles.text(cell)); };
    io.say("--SFC/SNES Cartridge information--");
    io.log(io.tr("Title: ") + text(row.title));
    found.title(text(row.title));
    io.log(io.tr("Company: ") + text(row.company));
    io.log(io.tr("Year: ") + text(row.year));
    io.log(io.tr("Alt name: ") + text(row.altName));
    log_sizes(io, row.romSize, row.ramSize);
    found.select(SettingsList::RomSize, static_cast<int>(row.romSize));
    found.select(SettingsList::RamSize, static_cast<int>(row.ramSize));
    if (const std::optional<int> mapType = title_map_type(row))
        found.select(SettingsList::MmcType, *mapType);
}

} // namespace pantograb::sfc
