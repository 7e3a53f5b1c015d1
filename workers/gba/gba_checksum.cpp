#include "gba_checksum.h"

#include "gba_cartridge.h"

#include <QtGlobal>

#include <algorithm>

namespace pantograb::gba {

std::vector<HeaderCheck> header_checks(const std::uint8_t *image, std::size_t size) {
    if (size < 0xC0)
        return {};
    const std::uint32_t computed = (0u - byte_sum(image + 0xA0, 29) - 0x19) & 0xFF;
    return {{QT_TR_NOOP("Header checksum"), image[0xBD], computed, 2}};
}

namespace {

struct RegionLetter {
    char letter;
    const char *name;
};
constexpr RegionLetter kRegionLetters[] = {{'J', "Japan"},  {'E', "USA"},   {'P', "Europe"}, {'D', "Germany"},
                                           {'F', "France"}, {'I', "Italy"}, {'S', "Spain"},  {'K', "Korea"},
                                           {'C', "China"},  {'X', "Europe"}};

} // namespace

HeaderFields header_fields(const std::uint8_t *image, std::size_t size) {
    HeaderFields fields;
    if (size < 0xC0 || !has_logo(image))
        return fields;
    const char *title = reinterpret_cast<const char *>(image + 0xA0);
    fields.title =
        QString::fromLatin1(title, static_cast<int>(std::find(title, title + 12, '\0') - title)).trimmed();
    fields.code = game_code(image);
    if (fields.code.size() == 4) {
        const char letter = fields.code.at(3).toLatin1();
        for (const RegionLetter &region : kRegionLetters)
            if (region.letter == letter)
                fields.region = QString::fromLatin1(region.name);
    }
    fields.version = QString::number(image[0xBC]);
    return fields;
}

} // namespace pantograb::gba
