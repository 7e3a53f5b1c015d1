#include "gba_title_lookup.h"

namespace pantograb::gba {

namespace {

struct SavePattern {
    std::u16string_view text;
    SaveMemory memory;
};

// Tried in this order; the first one contained decides. The longer names come before the
// names they start with ("gba_eeprom_64k" holds "gba_eeprom", "gba_flash_1m" "gba_flash").
constexpr SavePattern kSavePatterns[] = {
    {u"gba_sram", {1, 32768}},  {u"gba_eeprom_4k", {3, 512}},   {u"gba_eeprom_64k", {3, 8192}},
    {u"gba_eeprom", {3, 512}},  {u"gba_flash_512", {2, 65536}}, {u"gba_flash_1m", {2, 131072}},
    {u"gba_flash", {2, 65536}},
};

constexpr std::uint32_t kMbit = 131072;

QString text(const char16_t *utf16) {
    return QString::fromUtf16(utf16);
}

} // namespace

SaveMemory save_memory(std::u16string_view saveType) {
    for (const SavePattern &pattern : kSavePatterns)
        if (saveType.find(pattern.text) != std::u16string_view::npos)
            return pattern.memory;
    return {0, 0};
}

std::vector<const GbaTitleRecord *> titles_with_code(const QString &code) {
    std::vector<const GbaTitleRecord *> found;
    if (code.isEmpty())
        return found;
    const std::u16string wanted = code.toStdU16String();
    for (const GbaTitleRecord &row : gbaTitles)
        if (std::u16string_view(row.serial).find(wanted) != std::u16string_view::npos)
            found.push_back(&row);
    return found;
}

void report_titles(const WorkerIo &io, const QString &code, SettingsHost *host) {
    std::uint32_t foundSize = 0;
    for (const GbaTitleRecord *row : titles_with_code(code)) {
        io.say("--GBA Cartridge information--");
        io.log(io.tr("Title: ") + text(row->title));
        io.log(io.tr("Company: ") + text(row->company));
        io.log(io.tr("Year: ") + text(row->year));

        foundSize = row->romSize;
        io.log(io.tr("ROM SIZE: ") + QString::number(foundSize / kMbit) + io.tr("Mbit"));
        request_selection(host, SettingsList::RomSize, static_cast<int>(foundSize));

        const SaveMemory save = save_memory(row->saveType);
        if (save.bytes >= 1024)
            io.log(io.tr("RAM SIZE: ") + QString::number(save.bytes / 1024) + io.tr("Kbytes"));
        else
            io.log(io.tr("RAM SIZE: ") + QString::number(save.bytes) + io.tr("Bytes"));
        io.log(QStringLiteral("<hr><br>"));
        request_selection(host, SettingsList::RamSize, save.bytes);
        request_selection(host, SettingsList::RamType, save.type);
    }
    if (foundSize == 0) {
        io.say("Can not auto detect cartridge information");
        io.say("Please set ROM SIZE by yourself to dump the ROM");
        io.log(QStringLiteral("\r\n"));
    }
}

} // namespace pantograb::gba
