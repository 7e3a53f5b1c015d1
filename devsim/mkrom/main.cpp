// pantograb-mkrom: writes a synthetic cartridge image, or prints the CRC-32 of a file.
#include "builder.h"
#include "devsim/checksums.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Printed by --help on stdout, and appended to the errors for a missing value, an unknown option,
// or a missing --console or --output.
const char kUsage[] =
    "usage: pantograb-mkrom --console md|sms|msx|sfc|gb|gba --output FILE [options]\n"
    "       pantograb-mkrom --crc FILE\n"
    "  --size N              bytes; K and M suffixes (default per console)\n"
    "  --title TEXT          header title\n"
    "  --seed N              fill pattern\n"
    "  --gb-type N           GB cartridge type byte (0x00 for 32 KiB, else 0x19)\n"
    "  --gb-ram-code N       GB RAM size code\n"
    "  --cgb N               GB colour flag at 0x0143 (0x80 or 0xC0)\n"
    "  --game-code XXXX      GBA game code\n"
    "  --sfc-map lorom|hirom|exhirom\n"
    "  --sfc-map-mode N      SNES map-mode byte (default from the map)\n"
    "  --sfc-type N          SNES cartridge type byte\n"
    "  --sfc-ram N           SNES RAM size exponent\n"
    "  --msx-page N          0x4000 or 0x8000: where the MSX start address points\n"
    "  --msx-bank-writes A,B,...  bank-register addresses the MSX code writes, as games do\n"
    "  --md-system TEXT      MD console name at 0x100 (default \"SEGA MEGA DRIVE\")\n"
    "  --md-overseas-title TEXT  MD overseas name at 0x150 (default: the title)\n"
    "  --md-serial TEXT      MD serial at 0x180\n"
    "  --md-start N          MD ROM start address at 0x1A0 (default 0)\n"
    "  --md-end N            MD ROM end address at 0x1A4 (default: size - 1)\n"
    "  --md-checksum N       MD checksum word at 0x18E (default: the sum of the image)\n"
    "  --md-region TEXT      MD regions at 0x1F0 (default JUE)\n"
    "  --sms-size-code N     SMS header ROM-size code, 0x0-0xF (default from the size)\n"
    "  --sms-region N        SMS header region code, 0x3-0x7 (default 4, export)\n"
    "  --block-crc OFF=CRC   give the 8 KiB block at OFF this CRC-32 (patch at OFF+0x1000)\n"
    "  --image-crc CRC       give the whole image this CRC-32 (patch at size-0x1000)\n"
    "Sum checksums in headers are computed before any CRC patch.\n";

// Every error ends the program with status 2, including errors inside main's try block, because
// this exits rather than throws.
[[noreturn]] void fail(const std::string &message) {
    std::fprintf(stderr, "pantograb-mkrom: %s\n", message.c_str());
    std::exit(2);
}

// Base 0 of strtoull takes 0x for hex and a leading 0 for octal. One K or M suffix shifts by 10 or
// 20 bits, so "64K" is 65536 and "0x2M" is 0x200000. Empty text and any other trailing character
// fail.
std::uint64_t number(const std::string &text) {
    char *end = nullptr;
    std::uint64_t value = std::strtoull(text.c_str(), &end, 0);
    if (end == text.c_str())
        fail("not a number: " + text);
    if (*end == 'K' || *end == 'k')
        value <<= 10, ++end;
    else if (*end == 'M' || *end == 'm')
        value <<= 20, ++end;
    if (*end != '\0')
        fail("not a number: " + text);
    return value;
}

// Used for the fixed-width options: values above `largest` fail instead of being cut down.
std::uint64_t limited(const std::string &text, std::uint64_t largest) {
    const std::uint64_t value = number(text);
    if (value > largest)
        fail("too large: " + text);
    return value;
}

std::uint8_t byteValue(const std::string &text) {
    return std::uint8_t(limited(text, 0xFF));
}

std::uint32_t word(const std::string &text) {
    return std::uint32_t(limited(text, 0xFFFFFFFF));
}

// Reads the whole file as bytes; only a failure to open it is reported.
std::vector<std::uint8_t> readFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        fail("cannot read " + path);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// "0x6000,0x8000": 16-bit addresses, comma-separated.
std::vector<std::uint16_t> addresses(const std::string &text) {
    std::vector<std::uint16_t> list;
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t comma = std::min(text.find(',', at), text.size());
        list.push_back(std::uint16_t(word(text.substr(at, comma - at))));
        at = comma + 1;
    }
    return list;
}

} // namespace

int main(int argc, char **argv) {
    using namespace devsim;
    mkrom::ImageSpec wanted;
    bool haveConsole = false;
    std::string output;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> blockCrcs;
    bool haveImageCrc = false;
    std::uint32_t imageCrc = 0;

    // Options are read left to right, and a repeated one overwrites the earlier value, except
    // --block-crc, which adds to a list.
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // Help is checked before the value check, so it also works as the last argument.
        if (option == "--help" || option == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // Every option but --help takes the next argument as its value.
        if (i + 1 >= argc)
            fail("missing value after " + option + "\n" + kUsage);
        const std::string value = argv[++i];
        // Answers at once and exits: earlier valid options have no effect, and later ones are
        // never read.
        if (option == "--crc") {
            const std::vector<std::uint8_t> bytes = readFile(value);
            // Lowercase hex without leading zeros.
            std::printf("%x\n", crc32(bytes.data(), bytes.size()));
            return 0;
        } else if (option == "--console") {
            const auto console = consoleFromName(value);
            if (!console)
                fail("unknown console " + value);
            wanted.console = *console;
            haveConsole = true;
        } else if (option == "--output") {
            output = value;
        } else if (option == "--size") {
            wanted.size = number(value);
        } else if (option == "--title") {
            wanted.title = value;
        } else if (option == "--seed") {
            // The seed is not range-checked; the cast keeps the low 32 bits.
            wanted.seed = std::uint32_t(number(value));
        } else if (option == "--gb-type") {
            wanted.gbType = byteValue(value);
        } else if (option == "--gb-ram-code") {
            wanted.gbRamCode = byteValue(value);
        } else if (option == "--cgb") {
            wanted.gbCgbFlag = byteValue(value);
        } else if (option == "--game-code") {
            wanted.gameCode = value;
        } else if (option == "--sfc-map") {
            if (value == "lorom")
                wanted.sfcMap = mkrom::SfcMap::LoRom;
            else if (value == "hirom")
                wanted.sfcMap = mkrom::SfcMap::HiRom;
            else if (value == "exhirom")
                wanted.sfcMap = mkrom::SfcMap::ExHiRom;
            else
                fail("unknown SNES map " + value);
        } else if (option == "--sfc-map-mode") {
            wanted.sfcMapMode = byteValue(value);
        } else if (option == "--sfc-type") {
            wanted.sfcType = byteValue(value);
        } else if (option == "--sfc-ram") {
            wanted.sfcRamExponent = byteValue(value);
        } else if (option == "--msx-page") {
            wanted.msxPage = std::uint16_t(number(value));
        } else if (option == "--msx-bank-writes") {
            wanted.msxBankWrites = addresses(value);
        } else if (option == "--md-system") {
            wanted.mdSystem = value;
        } else if (option == "--md-overseas-title") {
            wanted.mdOverseasTitle = value;
        } else if (option == "--md-serial") {
            wanted.mdSerial = value;
        } else if (option == "--md-start") {
            wanted.mdRomStart = word(value);
        } else if (option == "--md-end") {
            wanted.mdRomEnd = word(value);
        } else if (option == "--md-checksum") {
            wanted.mdChecksum = std::uint16_t(limited(value, 0xFFFF));
        } else if (option == "--md-region") {
            wanted.mdRegion = value;
        } else if (option == "--sms-size-code") {
            wanted.smsSizeCode = std::uint8_t(limited(value, 0xF));
        } else if (option == "--sms-region") {
            wanted.smsRegion = std::uint8_t(limited(value, 0xF));
        } else if (option == "--block-crc") {
            // Splits at the first '='. Both sides go through number, so hex and K or M suffixes
            // work there. The offset is checked against the image only after the image is built.
            const std::size_t eq = value.find('=');
            if (eq == std::string::npos)
                fail("--block-crc wants OFFSET=CRC");
            blockCrcs.emplace_back(number(value.substr(0, eq)), std::uint32_t(number(value.substr(eq + 1))));
        } else if (option == "--image-crc") {
            haveImageCrc = true;
            imageCrc = std::uint32_t(number(value));
        } else {
            fail("unknown option " + option + "\n" + kUsage);
        }
    }
    // --crc has already returned, so both are required only when building an image.
    if (!haveConsole || output.empty())
        fail(std::string("--console and --output are required\n") + kUsage);

    // buildImage throws std::invalid_argument, for example for a size below 8 KiB; the catch
    // passes its message to fail.
    try {
        std::vector<std::uint8_t> image = mkrom::buildImage(wanted);
        std::set<std::uint64_t> forgedBlocks;
        // Blocks are forged in the order given, with the patch at byte 0x1000 of each block. A
        // repeated offset is forged again over the first patch, so the last CRC given for it is
        // the one that holds.
        for (const auto &block : blockCrcs) {
            if (block.first % 0x2000 != 0 || block.first + 0x2000 > image.size())
                fail("--block-crc offset must be a multiple of 0x2000 inside the image");
            mkrom::forgeCrc32(image.data() + block.first, 0x2000, 0x1000, block.second);
            forgedBlocks.insert(block.first);
        }
        // The whole-image CRC goes last because every block patch changes it. Its patch must fall
        // in a block no block CRC covers, so that the block CRCs stay true.
        if (haveImageCrc) {
            // buildImage ensures at least 8 KiB, so this cannot wrap. For a 0x80000-byte image the
            // patch is at 0x7F000, inside the block at 0x7E000.
            const std::uint64_t patch = image.size() - 0x1000;
            if (forgedBlocks.count(patch & ~std::uint64_t(0x1FFF)))
                fail("the image CRC patch would fall into a forged block");
            mkrom::forgeCrc32(image.data(), image.size(), patch, imageCrc);
        }
        // trunc replaces any existing file; a failed open or write shows up in the flush check.
        std::ofstream out(output, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(image.data()), std::streamsize(image.size()));
        if (!out.flush())
            fail("cannot write " + output);
        // The printed CRC is taken over the final bytes, after every patch.
        std::printf("%s: %zu bytes, CRC-32 %x\n", output.c_str(), image.size(),
                    crc32(image.data(), image.size()));
    } catch (const std::exception &e) {
        fail(e.what());
    }
    return 0;
}
