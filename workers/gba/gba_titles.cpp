#include "gba_titles.h"

#include "console_table.h"

namespace pantograb::gba {

namespace {

struct SavePattern {
    std::u16string_view text;
    SaveMemory memory;
};

// Tried in this order; the first one contained decides. The longer names come before the
// names they start with ("gba_eeprom_64k" holds "gba_eeprom", "gba_flash_1m" "gba_flash").
constexpr SavePattern kSavePatterns[] = {
    {u"gba_sram", {kSram, 32768}},        {u"gba_eeprom_4k", {kEeprom, 512}},
    {u"gba_eeprom_64k", {kEeprom, 8192}}, {u"gba_eeprom", {kEeprom, 512}},
    {u"gba_flash_512", {kFlash, 65536}},  {u"gba_flash_1m", {kFlash, 131072}},
    {u"gba_flash", {kFlash, 65536}},
};

} // namespace

SaveMemory save_memory(std::u16string_view saveType) {
    for (const SavePattern &pattern : kSavePatterns)
        if (saveType.find(pattern.text) != std::u16string_view::npos)
            return pattern.memory;
    return {kNoSave, 0};
}

bool is_game_code(const QString &code) {
    if (code.size() != 4)
        return false;
    for (const QChar c : code)
        if (!((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
              (c >= QLatin1Char('0') && c <= QLatin1Char('9'))))
            return false;
    return true;
}

std::vector<const GbaTitleRecord *> titles_with_code(const QString &code) {
    std::vector<const GbaTitleRecord *> found;
    if (!is_game_code(code))
        return found;
    const std::u16string wanted = code.toStdU16String();
    for (const GbaTitleRecord &row : gbaTitles)
        if (std::u16string_view(gbaTitles.text(row.serial)).find(wanted) != std::u16string_view::npos)
            found.push_back(&row);
    return found;
}

QString title_text(WideText utf16) {
    return QString::fromUtf16(gbaTitles.text(utf16));
}

} // namespace pantograb::gba
