#include "option_tables.h"

#include <QtGlobal>

namespace pantograb {

int option_count(const OptionEntry *table) {
    int n = 0;
    while (n < kMaxOptionRows && table[n].index != -1)
        ++n;
    return n;
}

int option_row(const OptionEntry *table, int value) {
    const int count = table ? option_count(table) : 0;
    for (int row = 0; row < count; ++row)
        if (table[row].value == value)
            return row;
    return -1;
}

int option_at_least(const OptionEntry *table, int value) {
    int best = 0;
    for (int n = 0; n < option_count(table); ++n)
        if (table[n].value >= value && (best == 0 || table[n].value < best))
            best = table[n].value;
    return best;
}

// Every table ends with this row.
constexpr OptionEntry END_ROW{-1, 0, "END"};

const OptionEntry mdCartTypes[] = {{0, md::kNormal, "Normal"},
                                   {1, md::kSuperStreetFighter, "Supter Street Fighter"},
                                   {2, md::kHomebrew, "Homebrew"},
                                   END_ROW};

const OptionEntry mdRomSizes[] = {
    {0, 131072, "128 Kbytes"},    {1, 262144, "256 Kbytes"},    {2, 393216, "384 Kbytes"},
    {3, 524288, "512 Kbytes"},    {4, 655360, "640 Kbytes"},    {5, 786432, "768 Kbytes"},
    {6, 1048576, "1024 Kbytes"},  {7, 1310720, "1280 Kbytes"},  {8, 1572864, "1536 Kbytes"},
    {9, 2097152, "2048 Kbytes"},  {10, 2621440, "2560 Kbytes"}, {11, 3145728, "3072 Kbytes"},
    {12, 4194304, "4096 Kbytes"}, {13, 5242880, "5120 Kbytes"}, END_ROW};

const OptionEntry mdRamTypes[] = {{0, 0, "SRAM"}, {1, 1, "EEP"}, END_ROW};

// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
const OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                  {3, 131072, "128 K"}, {4, 8192, "8 K"},  END_ROW};

// Not sorted: the first row, and so the default, is 256 Kbytes.
const OptionEntry smsRomSizes[] = {
    {0, 262144, "256 Kbytes"}, {1, 131072, "128 Kbytes"}, {2, 1048576, "1024 Kbytes"},
    {3, 524288, "512 Kbytes"}, {4, 32768, "32 Kbytes"},   {5, 442368, "432 Kbytes"},
    {6, 65536, "64 Kbytes"},   {7, 49152, "48 Kbytes"},   {8, 819200, "800 Kbytes"},
    {9, 8192, "8 Kbytes"},     {10, 16384, "16 Kbytes"},  END_ROW};

// The mapper code equals the row index.
const OptionEntry msxMappers[] = {{0, msx::kStandard, "standard (no mapper)"},
                                  {1, msx::kMsxDos2, "msx-dos 2"},
                                  {2, msx::kKonamiScc, "konami5 with SCC"},
                                  {3, msx::kKonami, "konami4 without SCC"},
                                  {4, msx::kAscii8, "Ascii/8kb"},
                                  {5, msx::kAscii16, "Ascii/16kb"},
                                  {6, msx::kGameMaster2, "Game Master 2 with SRAM"},
                                  {7, msx::kAscii8Sram, "Ascii/8kb with 8kb SRAM "},
                                  {8, msx::kAscii16Sram, "Ascii/16kb with 2kb SRAM"},
                                  {9, msx::kRType, "R-type"},
                                  {10, msx::kKonamiMahjong2, "Konami mah-jong 2"},
                                  {11, msx::kFmPac, "Panasonic fm-pac"},
                                  {12, msx::kSuperLoadRunner, "Super Load Runner"},
                                  {13, msx::kKonamiSynthesizer, "Konami Synthesizer"},
                                  {14, msx::kCrossBlaim, "Cross Blaim"},
                                  {15, msx::kDiskRom, "Disk ROM (Philips/Sony)M"},
                                  {16, msx::kKorean80In1, "Korean 80-in-1"},
                                  {17, msx::kKorean126In1, "Korean 126-in-1"},
                                  END_ROW};

// 384 Kbytes is R-Type's size (a 256 KiB and a 128 KiB chip).
const OptionEntry msxRomSizes[] = {{0, 8192, "8 Kbytes"},
                                   {1, 16384, "16 Kbytes"},
                                   {2, 32768, "32 Kbytes"},
                                   {3, 65536, "64 Kbytes"},
                                   {4, 131072, "128 Kbytes"},
                                   {5, 262144, "256 Kbytes"},
                                   {6, 393216, "384 Kbytes"},
                                   {7, 524288, "512 Kbytes"},
                                   {8, 1048576, "1024 Kbytes"},
                                   {9, 2097152, "2048 Kbytes"},
                                   END_ROW};

// Both homebrew rows carry 0, so a selection by 0 lands on "HomebrewSimple".
const OptionEntry sfcMapModes[] = {{0, sfc::kLoRom, "LOROM"},
                                   {1, sfc::kHiRom, "HIROM"},
                                   {2, sfc::kExHiRom, "EX-HIROM"},
                                   {3, sfc::k96Mbit, "96M ROM"},
                                   {4, sfc::kHomebrew, "HomebrewSimple"},
                                   {5, sfc::kHomebrew, "HomebrewMulti"},
                                   END_ROW};

const OptionEntry sfcRomSizes[] = {{0, 131072, "1 Mbit"},
                                   {1, 262144, "2 Mbit"},
                                   {2, 524288, "4 Mbit"},
                                   {3, 1048576, "8 Mbit"},
                                   {4, 1572864, "12 Mbit"},
                                   {5, 2097152, "16 Mbit"},
                                   {6, 2621440, "20 Mbit"},
                                   {7, 3145728, "24 Mbit"},
                                   {8, 4194304, "32 Mbit"},
                                   {9, 5242880, "40 Mbit"},
                                   {10, 6291456, "48 Mbit"},
                                   {11, 12582912, "96 Mbit"},
                                   END_ROW};

const OptionEntry sfcRamSizes[] = {
    {0, 0, "NONE"},          {1, 2048, "2 Kbytes"},     {2, 4096, "4 Kbytes"},
    {3, 8192, "8 Kbytes"},   {4, 16384, "16 Kbytes"},   {5, 32768, "32 Kbytes"},
    {6, 65536, "64 Kbytes"}, {7, 131072, "128 Kbytes"}, END_ROW};

const OptionEntry gbRomSizes[] = {{0, 32768, "32KB"},     {1, 65536, "64KB"},
                                  {2, 131072, "128KB"},   {3, 262144, "256KB"},
                                  {4, 524288, "512KB"},   {5, 1048576, "1024KB"},
                                  {6, 2097152, "2048KB"}, {7, 4194304, "4096KB"},
                                  {8, 8388608, "8192KB"}, END_ROW};

const OptionEntry gbRamSizes[] = {{0, 0, "NONE"},
                                  {1, 512, "512 Bytes"},
                                  {2, 8192, "8 Kbytes"},
                                  {3, 32768, "32 Kbytes"},
                                  {4, 65536, "64 Kbytes"},
                                  {5, 131072, "128 Kbytes"},
                                  END_ROW};

const OptionEntry gbaRomSizes[] = {
    {0, 1048576, "8Mbit"},    {1, 2097152, "16Mbit"},   {2, 4194304, "32Mbit"},   {3, 8388608, "64Mbit"},
    {4, 16777216, "128Mbit"}, {5, 33554432, "256Mbit"}, {6, 67108864, "512Mbit"}, END_ROW};

const OptionEntry gbaRamTypes[] = {{0, gba::kNoSave, "NONE"},
                                   {1, gba::kSram, "SRAM"},
                                   {2, gba::kFlash, "FLASH"},
                                   {3, gba::kEeprom, "EEP"},
                                   END_ROW};

const OptionEntry gbaRamSizes[] = {{0, 0, "NONE"},
                                   {1, 512, "512 bytes"},
                                   {2, 8192, "8 Kbytes"},
                                   {3, 32768, "32 Kbytes"},
                                   {4, 65536, "64 Kbytes"},
                                   {5, 131072, "128 Kbytes"},
                                   END_ROW};

const OptionEntry notUsedOptions[] = {{0, 0, "NOT USED"}, END_ROW};

// The settings panel shows these labels translated in its own context.
const char kMmcLabel[] = QT_TRANSLATE_NOOP("Settings", "MMC TYPE:");
const char kMbcLabel[] = QT_TRANSLATE_NOOP("Settings", "MBC TYPE:");
const char kRomLabel[] = QT_TRANSLATE_NOOP("Settings", "ROM SIZE:");
const char kRamTypeLabel[] = QT_TRANSLATE_NOOP("Settings", "RAM TYPE:");
const char kRamSizeLabel[] = QT_TRANSLATE_NOOP("Settings", "RAM SIZE:");
const char kNotUsedLabel[] = QT_TRANSLATE_NOOP("Settings", "Not Used:");

} // namespace pantograb
