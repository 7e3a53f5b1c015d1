// MSX boards against the hardware: bank register writes, then which bank each area of the slot
// shows; save RAM, sound-chip and disk-controller registers where boards have them.
#include "bank_probe.h"

using namespace bankprobe;

namespace {

// A write, a byte the board must return, or (rom) the image byte at `value` it must return.
struct Step {
    // write sends the low byte of value to address; expect makes the board's read at address equal
    // value; rom makes it equal the byte at offset value of the same image the board was built
    // from, so the expected byte follows the image wherever it lives.
    enum Kind { write, expect, rom } kind;
    std::uint32_t address;
    std::uint32_t value;
};

// One board run through an ordered list of steps against an MSX image of romSize bytes. Steps
// share one cartridge, so every read sees the banks and RAM left by the writes before it.
struct Script {
    const char *board;
    std::uint64_t romSize;
    std::vector<Step> steps;
    // When nonzero, registersAndRam hands loadSave a buffer of this many bytes and requires an
    // empty string back before any step runs.
    std::size_t save = 0; // bytes of save RAM loaded, all 0x00; 0 for none
};

} // namespace

// Lets Script travel as a QTest data column, through addColumn<Script> and QFETCH.
Q_DECLARE_METATYPE(Script)

class MsxBoardsTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls bankAreas once per row that bankAreas_data adds, and registersAndRam once per
    // row of registersAndRam_data.
    void bankAreas_data();
    void bankAreas();
    void registersAndRam_data();
    void registersAndRam();
    void mapperNumbersNameBoards();
    void bankWritesReachThroughTheReader();
};

// Each row names a board and an image size, lists bank register writes as address and value, then
// the areas of the slot with the bank each must show. kEmpty marks an area that shows no ROM.
void MsxBoardsTest::bankAreas_data() {
    QTest::addColumn<MapperCase>("c");
    // Sizes read as KiB: 256 * K is 262144 bytes, which is 32 banks of 8 KiB or 16 banks of 16
    // KiB.
    const std::uint64_t K = 1024;

    // No mapper: placed by size and header, other pages empty; or enabled in every page.
    QTest::newRow("plain: 8 KiB repeats in page 1") << MapperCase{
        "plain", 8 * K, {}, {{0x4000, K8, 0}, {0x6000, K8, 0}, {0x0000, K16, kEmpty}, {0x8000, K32, kEmpty}}};
    // 16 KiB with nothing else placed: page 1 shows it and page 2 shows nothing.
    QTest::newRow("plain: 16 KiB in page 1")
        << MapperCase{"plain", 16 * K, {}, {{0x4000, K16, 0}, {0x8000, K16, kEmpty}}};
    // Same size as the row above, but placed in page 2 so that pages 1 and 3 are empty.
    QTest::newRow("plain: 16 KiB whose header starts in page 2") << MapperCase{
        "plain", 16 * K, {}, {{0x4000, K16, kEmpty}, {0x8000, K16, 0}, {0xC000, K16, kEmpty}}, 0x8000};
    // The write at 0x6000 must move nothing: the 32 KiB stay as bank 0 across 0x4000-0xBFFF.
    QTest::newRow("plain: 32 KiB at 0x4000") << MapperCase{
        "plain", 32 * K, {{0x6000, 1}}, {{0x0000, K16, kEmpty}, {0x4000, K32, 0}, {0xC000, K16, kEmpty}}};
    // Bank 2 at 0xC000 is the third 16 KiB, so the 48 KiB fill 0x4000-0xFFFF in order and page 0
    // is empty.
    QTest::newRow("plain: 48 KiB with its header at ROM 0")
        << MapperCase{"plain", 48 * K, {}, {{0x0000, K16, kEmpty}, {0x4000, K16, 0}, {0xC000, K16, 2}}};
    // Bank 0 at 0x0000 and bank 3 at 0xC000: each address shows the ROM byte at the same offset.
    QTest::newRow("plain: 64 KiB linear")
        << MapperCase{"plain", 64 * K, {}, {{0x0000, K16, 0}, {0xC000, K16, 3}}};
    QTest::newRow("plain-mirrored: 16 KiB in every page")
        << MapperCase{"plain-mirrored", 16 * K, {}, {{0x0000, K16, 0}, {0x8000, K16, 0}, {0xC000, K16, 0}}};
    // Pages 0 and 1 show the first 16 KiB and pages 2 and 3 the second, because the bank follows
    // address bit 15.
    QTest::newRow("plain-mirrored: 32 KiB, A14 from A15")
        << MapperCase{"plain-mirrored",
                      32 * K,
                      {},
                      {{0x0000, K16, 0}, {0x4000, K16, 0}, {0x8000, K16, 1}, {0xC000, K16, 1}}};

    // At power-on all four 8 KiB areas from 0x4000 to 0xBFFF show bank 0, and pages 0 and 3 are
    // empty.
    QTest::newRow("ascii8: power-on")
        << MapperCase{"ascii8",
                      256 * K,
                      {},
                      {{0x0000, K16, kEmpty}, {0x4000, K8, 0}, {0xA000, K8, 0}, {0xC000, K16, kEmpty}}};
    // The registers at 0x6000, 0x6800, 0x7000 and 0x7800 feed the areas at 0x4000, 0x6000, 0x8000
    // and 0xA000, in that order.
    QTest::newRow("ascii8: four registers")
        << MapperCase{"ascii8",
                      256 * K,
                      {{0x6000, 5}, {0x6800, 6}, {0x7000, 7}, {0x7800, 8}},
                      {{0x4000, K8, 5}, {0x6000, K8, 6}, {0x8000, K8, 7}, {0xA000, K8, 8}}};
    // Each register spans 2 KiB: 0x67FF still reaches the first register and 0x7FFF the fourth.
    QTest::newRow("ascii8: register ranges")
        << MapperCase{"ascii8", 256 * K, {{0x67FF, 9}, {0x7FFF, 10}}, {{0x4000, K8, 9}, {0xA000, K8, 10}}};
    // 256 KiB is 32 banks of 8 KiB, so 0x21 (33) wraps to bank 1.
    QTest::newRow("ascii8: banks wrap at the ROM")
        << MapperCase{"ascii8", 256 * K, {{0x7000, 0x21}}, {{0x8000, K8, 1}}};

    // Both 16 KiB pages start out at bank 0.
    QTest::newRow("ascii16: both pages power up as bank 0")
        << MapperCase{"ascii16", 256 * K, {}, {{0x4000, K16, 0}, {0x8000, K16, 0}}};
    // 0x77FF is the last byte of the page 2 register range, so it still selects bank 4 there.
    QTest::newRow("ascii16: two registers")
        << MapperCase{"ascii16", 256 * K, {{0x6000, 3}, {0x77FF, 4}}, {{0x4000, K16, 3}, {0x8000, K16, 4}}};
    // Writes to the upper 2 KiB of each 4 KiB leave both pages at bank 0.
    QTest::newRow("ascii16: 0x6800 and 0x7800 are no registers")
        << MapperCase{"ascii16", 256 * K, {{0x6800, 3}, {0x7800, 4}}, {{0x4000, K16, 0}, {0x8000, K16, 0}}};

    // Power-on banks are 0 to 3 in order, and the 0x4000 area keeps bank 0 whatever is written.
    QTest::newRow("konami: power-on, page 1 fixed") << MapperCase{
        "konami", 128 * K, {}, {{0x4000, K8, 0}, {0x6000, K8, 1}, {0x8000, K8, 2}, {0xA000, K8, 3}}};
    // The two writes of 9 fall in the fixed area and change nothing. 0x7FFF, 0x9123 and 0xA000 set
    // the 0x6000, 0x8000 and 0xA000 areas to 4, 5 and 6.
    QTest::newRow("konami: any write in an area")
        << MapperCase{"konami",
                      128 * K,
                      {{0x4000, 9}, {0x5FFF, 9}, {0x7FFF, 4}, {0x9123, 5}, {0xA000, 6}},
                      {{0x4000, K8, 0}, {0x6000, K8, 4}, {0x8000, K8, 5}, {0xA000, K8, 6}}};
    // 128 KiB is 16 banks of 8 KiB, so banks 0x10 and 0x1F do not wrap: both areas from 0x6000 to
    // 0x9FFF show nothing.
    QTest::newRow("konami: banks past the ROM are empty")
        << MapperCase{"konami", 128 * K, {{0x6000, 0x10}, {0x8000, 0x1F}}, {{0x6000, K16, kEmpty}}};
    // Only five bits count: 0x22 & 0x1F is bank 2.
    QTest::newRow("konami: five bank bits")
        << MapperCase{"konami", 128 * K, {{0x8000, 0x22}}, {{0x8000, K8, 2}}};
    // A 16 KiB bank number written at 0x6000 selects an 8 KiB bank; page 1 stays at bank 0.
    QTest::newRow("majutsushi: Konami banking, DAC writes change nothing")
        << MapperCase{"majutsushi", 128 * K, {{0x5000, 4}, {0x6000, 3}}, {{0x4000, K8, 0}, {0x6000, K8, 3}}};

    // Same power-on layout as konami, on a 512 KiB image of 64 banks of 8 KiB.
    QTest::newRow("konami-scc: power-on") << MapperCase{
        "konami-scc", 512 * K, {}, {{0x4000, K8, 0}, {0x6000, K8, 1}, {0x8000, K8, 2}, {0xA000, K8, 3}}};
    // Each register sits in the first 2 KiB of its area; the addresses hit both the first and the
    // last byte of those ranges.
    QTest::newRow("konami-scc: four registers")
        << MapperCase{"konami-scc",
                      512 * K,
                      {{0x57FF, 10}, {0x7000, 11}, {0x9000, 12}, {0xB7FF, 13}},
                      {{0x4000, K8, 10}, {0x6000, K8, 11}, {0x8000, K8, 12}, {0xA000, K8, 13}}};
    // 0x5800 lies past the first 2 KiB, and 0x6000 and 0x4000 sit at the start of areas that have
    // no register there, so power-on banking stays.
    QTest::newRow("konami-scc: only the first 2 KiB of an area")
        << MapperCase{"konami-scc", 512 * K, {{0x5800, 10}, {0x6000, 11}, {0x4000, 12}}, {{0x4000, K16, 0}}};

    // Power-on banks 0 to 3, as on konami.
    QTest::newRow("gamemaster2: power-on") << MapperCase{
        "gamemaster2", 128 * K, {}, {{0x4000, K8, 0}, {0x6000, K8, 1}, {0x8000, K8, 2}, {0xA000, K8, 3}}};
    // 0x6FFF still counts as the 0x6000 register, while the writes of 9 at 0x7000 and 0xB000 fall
    // in upper halves and are ignored.
    QTest::newRow("gamemaster2: registers in the lower 4 KiB only")
        << MapperCase{"gamemaster2",
                      128 * K,
                      {{0x6FFF, 4}, {0x7000, 9}, {0x8000, 5}, {0xA000, 6}, {0xB000, 9}},
                      {{0x6000, K8, 4}, {0x8000, K8, 5}, {0xA000, K8, 6}}};
    // With 256 KiB, 0x1F is the last of 32 ROM banks and stays below the RAM bit, so it selects
    // ROM.
    QTest::newRow("ascii8-sram: below the RAM bit it is ASCII 8K") << MapperCase{
        "ascii8-sram", 256 * K, {{0x6000, 0x1F}, {0x7800, 3}}, {{0x4000, K8, 0x1F}, {0xA000, K8, 3}}};
    // 128 KiB is 8 banks of 16 KiB, so 7 is the last ROM bank and still ROM.
    QTest::newRow("ascii16-sram: below the RAM bit it is ASCII 16K") << MapperCase{
        "ascii16-sram", 128 * K, {{0x6000, 7}, {0x7000, 2}}, {{0x4000, K16, 7}, {0x8000, K16, 2}}};

    // 64 KiB is four 16 KiB banks; 0x6FFF reaches the page 1 register, and every other page stays
    // empty.
    QTest::newRow("msxdos2: page 1 only") << MapperCase{
        "msxdos2", 64 * K, {{0x6FFF, 2}}, {{0x0000, K16, kEmpty}, {0x4000, K16, 2}, {0x8000, K32, kEmpty}}};
    // The write at 0x7FFE is ignored, so page 1 keeps bank 0.
    QTest::newRow("msxdos2: 0x7FFE is another variant's register")
        << MapperCase{"msxdos2", 64 * K, {{0x7FFE, 2}}, {{0x4000, K16, 0}}};

    // 384 KiB is 24 banks of 16 KiB; page 1 is fixed to 0x17, the last bank, and page 2 starts at
    // bank 0.
    QTest::newRow("rtype: power-on") << MapperCase{
        "rtype", 384 * K, {}, {{0x4000, K16, 0x17}, {0x8000, K16, 0}}};
    // A write at the start of page 1 sets page 2, and page 1 keeps 0x17.
    QTest::newRow("rtype: register anywhere in page 1")
        << MapperCase{"rtype", 384 * K, {{0x4000, 6}}, {{0x4000, K16, 0x17}, {0x8000, K16, 6}}};
    // 0x13 has bit 4 set and selects bank 19, one of banks 16 to 23.
    QTest::newRow("rtype: second chip")
        << MapperCase{"rtype", 384 * K, {{0x7000, 0x13}}, {{0x8000, K16, 0x13}}};
    // With bit 4 set, only the three low bits join it: 0x1F becomes 0x10 | 7 = 0x17.
    QTest::newRow("rtype: bank 0x1F is 0x17")
        << MapperCase{"rtype", 384 * K, {{0x7000, 0x1F}}, {{0x8000, K16, 0x17}}};
    // With bit 4 clear, four low bits remain: 0x2F becomes 0x0F.
    QTest::newRow("rtype: bit 4 clear keeps four bits")
        << MapperCase{"rtype", 384 * K, {{0x7000, 0x2F}}, {{0x8000, K16, 0x0F}}};

    // Bank 0 shows only in page 1: writing 0 or 1 both give bank 1 at 0x8000.
    QTest::newRow("crossblaim: power-on") << MapperCase{
        "crossblaim", 64 * K, {}, {{0x0000, K16, 1}, {0x4000, K16, 0}, {0x8000, K16, 1}, {0xC000, K16, 1}}};
    // Writing 2 first shows that the later 0 really takes effect, giving bank 1 at 0x8000 and not
    // a leftover 2.
    QTest::newRow("crossblaim: 0 written to 0x4045")
        << MapperCase{"crossblaim", 64 * K, {{0x4045, 2}, {0x4045, 0}}, {{0x4000, K16, 0}, {0x8000, K16, 1}}};
    // At power-on pages 0 and 3 show bank 1; after a 2 they show nothing.
    QTest::newRow("crossblaim: 2 empties pages 0 and 3")
        << MapperCase{"crossblaim",
                      64 * K,
                      {{0x4045, 2}},
                      {{0x0000, K16, kEmpty}, {0x8000, K16, 2}, {0xC000, K16, kEmpty}}};
    // The register answers far outside page 1 and keeps two bits: 0x07 & 3 is bank 3.
    QTest::newRow("crossblaim: any address, two bits")
        << MapperCase{"crossblaim", 64 * K, {{0xD123, 0x07}}, {{0x4000, K16, 0}, {0x8000, K16, 3}}};

    // At power-on page 1 is empty and page 2 shows bank 0.
    QTest::newRow("superloderunner: power-on")
        << MapperCase{"superloderunner", 128 * K, {}, {{0x4000, K16, kEmpty}, {0x8000, K16, 0}}};
    // Both ends of page 0 reach the register, so the last value, 6, wins. The write at 0x6000 is
    // ignored.
    QTest::newRow("superloderunner: page 0 writes") << MapperCase{
        "superloderunner", 128 * K, {{0x0000, 5}, {0x3FFF, 6}, {0x6000, 7}}, {{0x8000, K16, 6}}};

    // Neither write moves anything: 32 KiB stay at 0x4000-0xBFFF, with pages 0 and 3 empty.
    QTest::newRow("synthesizer: 32 KiB, no registers")
        << MapperCase{"synthesizer",
                      32 * K,
                      {{0x4000, 1}, {0x6000, 1}},
                      {{0x4000, K32, 0}, {0x0000, K16, kEmpty}, {0xC000, K16, kEmpty}}};

    // The register at 0x7FF7 keeps two bits (6 & 3 is 2), and page 2 stays empty.
    QTest::newRow("fmpac: two bank bits")
        << MapperCase{"fmpac", 64 * K, {{0x7FF7, 6}}, {{0x4000, K16, 2}, {0x8000, K16, kEmpty}}};
    // Only the first 16 KiB of the 64 KiB image shows, in page 1.
    QTest::newRow("diskrom: 16 KiB in page 1") << MapperCase{
        "diskrom", 64 * K, {}, {{0x0000, K16, kEmpty}, {0x4000, K16, 0}, {0x8000, K32, kEmpty}}};

    // Power-on banks 0 to 3 across the four 8 KiB areas.
    QTest::newRow("korean80: power-on") << MapperCase{
        "korean80", 512 * K, {}, {{0x4000, K8, 0}, {0x6000, K8, 1}, {0x8000, K8, 2}, {0xA000, K8, 3}}};
    // Only 0x4000-0x4003 are registers, one per area; the writes at 0x4004 and 0x6000 change
    // nothing.
    QTest::newRow("korean80: exactly 0x4000-0x4003")
        << MapperCase{"korean80",
                      512 * K,
                      {{0x4000, 10}, {0x4001, 11}, {0x4002, 12}, {0x4003, 13}, {0x4004, 20}, {0x6000, 21}},
                      {{0x4000, K8, 10}, {0x6000, K8, 11}, {0x8000, K8, 12}, {0xA000, K8, 13}}};
    // 2048 KiB is 128 banks of 16 KiB; the pages power up as banks 0 and 1.
    QTest::newRow("korean126: power-on")
        << MapperCase{"korean126", 2048 * K, {}, {{0x4000, K16, 0}, {0x8000, K16, 1}}};
    // 0x7F is bank 127, the last; the write at 0x4002 is ignored.
    QTest::newRow("korean126: exactly 0x4000-0x4001")
        << MapperCase{"korean126",
                      2048 * K,
                      {{0x4000, 0x7F}, {0x4001, 0x40}, {0x4002, 5}},
                      {{0x4000, K16, 0x7F}, {0x8000, K16, 0x40}}};
}

// QFETCH takes the row's MapperCase, and run carries out its writes and checks against an MSX
// board.
void MsxBoardsTest::bankAreas() {
    QFETCH(MapperCase, c);
    run(Console::MSX, c);
}

// Each row runs its steps in order against one board, with its optional save loaded first.
void MsxBoardsTest::registersAndRam_data() {
    QTest::addColumn<Script>("s");
    // K keeps the sizes in KiB, as in bankAreas_data.
    const std::uint64_t K = 1024;
    using S = Step;

    // 256 KiB have five bank bits, so bit 5 selects the RAM; it takes writes only in page 2.
    QTest::newRow("ascii8-sram") << Script{"ascii8-sram",
                                           256 * K,
                                           {{S::write, 0x7000, 0x20},
                                            {S::expect, 0x8123, 0x00},
                                            {S::write, 0x8123, 0x5A},
                                            {S::expect, 0x8123, 0x5A},
                                            {S::write, 0x6000, 0x20},
                                            {S::write, 0x4123, 0x77},
                                            {S::expect, 0x4123, 0x5A},
                                            {S::write, 0x7000, 0x1F},
                                            {S::rom, 0x8123, 0x1F * K8 + 0x123}},
                                           8 * K};
    // Without RAM, bank 0x20 is bank 32 of 32 and wraps to bank 0, so 0x8123 reads ROM offset
    // 0x123.
    QTest::newRow("ascii8: no RAM behind bit 5")
        << Script{"ascii8", 256 * K, {{S::write, 0x7000, 0x20}, {S::rom, 0x8123, 0x123}}};
    // With no save loaded, bit 5 finds no RAM, and the board wraps like plain ascii8.
    QTest::newRow("ascii8-sram without a save: the bank wraps")
        << Script{"ascii8-sram", 256 * K, {{S::write, 0x7000, 0x20}, {S::rom, 0x8123, 0x123}}};
    // 2 KiB of RAM repeat through the 16 KiB page.
    QTest::newRow("ascii16-sram") << Script{"ascii16-sram",
                                            128 * K,
                                            {{S::write, 0x7000, 0x10},
                                             {S::write, 0x8001, 0x33},
                                             {S::expect, 0x8801, 0x33},
                                             {S::expect, 0xB801, 0x33},
                                             {S::write, 0x6000, 0x10},
                                             {S::expect, 0x4001, 0x33},
                                             {S::write, 0x4001, 0x44},
                                             {S::expect, 0x8001, 0x33}},
                                            2 * K};
    // 4 KiB halves, each shown twice in the 8 KiB area; written only through 0xB000-0xBFFF.
    QTest::newRow("gamemaster2") << Script{"gamemaster2",
                                           128 * K,
                                           {{S::write, 0xA000, 0x10},
                                            {S::write, 0xB010, 0x21},
                                            {S::expect, 0xA010, 0x21},
                                            {S::write, 0xA000, 0x30},
                                            {S::expect, 0xB010, 0x00},
                                            {S::write, 0xB010, 0x22},
                                            {S::write, 0x8000, 0x10},
                                            {S::expect, 0x9010, 0x21},
                                            {S::write, 0x9010, 0x99},
                                            {S::expect, 0x8010, 0x21},
                                            {S::write, 0xA000, 0x10},
                                            {S::expect, 0xB010, 0x21},
                                            {S::write, 0xA000, 0x01},
                                            {S::rom, 0xB010, K8 + 0x1010}},
                                           8 * K};
    // Waveform RAM answers at 0x9800-0x987F, every 256 bytes, once bank 0x3F is at 0x8000.
    QTest::newRow("konami-scc") << Script{"konami-scc",
                                          512 * K,
                                          {{S::rom, 0x9805, 2 * K8 + 0x1805},
                                           {S::write, 0x9000, 0x3F},
                                           {S::rom, 0x8000, 0x3F * K8},
                                           {S::expect, 0x9805, 0x00},
                                           {S::write, 0x9805, 0x12},
                                           {S::expect, 0x9F05, 0x12},
                                           {S::expect, 0x9885, 0xFF},
                                           {S::write, 0x9000, 0x3E},
                                           {S::rom, 0x9805, 0x3E * K8 + 0x1805}}};
    // 0x7FF7 reads back two bank bits (0xFF gives 3), and 0x7FF6 reads 0x11 after 0xFF. Writes at
    // 0x4000 reach nothing until 0x5FFE and 0x5FFF hold 0x4D and 0x69. Then 0x4000 shows the
    // zeroed save RAM and keeps 0xAB. Clearing 0x5FFF brings bank 3 back, and restoring it shows
    // the 0xAB again.
    QTest::newRow("fmpac") << Script{"fmpac",
                                     64 * K,
                                     {{S::expect, 0x7FF7, 0},
                                      {S::write, 0x7FF7, 0xFF},
                                      {S::expect, 0x7FF7, 3},
                                      {S::write, 0x7FF6, 0xFF},
                                      {S::expect, 0x7FF6, 0x11},
                                      {S::rom, 0x7FF5, 3 * K16 + 0x3FF5},
                                      {S::write, 0x4000, 0xAB},
                                      {S::rom, 0x4000, 3 * K16},
                                      {S::write, 0x5FFE, 0x4D},
                                      {S::write, 0x5FFF, 0x69},
                                      {S::expect, 0x5FFE, 0x4D},
                                      {S::expect, 0x5FFF, 0x69},
                                      {S::expect, 0x4000, 0x00},
                                      {S::write, 0x4000, 0xAB},
                                      {S::expect, 0x4000, 0xAB},
                                      {S::write, 0x5FFF, 0x00},
                                      {S::rom, 0x4000, 3 * K16},
                                      {S::write, 0x5FFF, 0x69},
                                      {S::expect, 0x4000, 0xAB}},
                                     8 * K};
    // 0x7FF7 is still ROM and 0x7FF8 reads 0x80. The byte written at 0x7FF9 reads back there and
    // at 0xBFF9. 0x7FFE and 0x7FFF read 0xFF and 0xC0. 0xBFF7 and the addresses in pages 0 and 3
    // read 0xFF.
    QTest::newRow("diskrom") << Script{"diskrom",
                                       16 * K,
                                       {{S::rom, 0x7FF7, 0x3FF7},
                                        {S::expect, 0x7FF8, 0x80},
                                        {S::write, 0x7FF9, 0x27},
                                        {S::expect, 0x7FF9, 0x27},
                                        {S::expect, 0xBFF9, 0x27},
                                        {S::expect, 0x7FFE, 0xFF},
                                        {S::expect, 0x7FFF, 0xC0},
                                        {S::expect, 0xBFF7, 0xFF},
                                        {S::expect, 0x3FF9, 0xFF},
                                        {S::expect, 0xFFF9, 0xFF}}};
}

// The board is built by name from an image of romSize bytes; QVERIFY stops the row if no board
// comes back.
void MsxBoardsTest::registersAndRam() {
    QFETCH(Script, s);
    const std::vector<std::uint8_t> &bytes = image(Console::MSX, s.romSize);
    const auto cart = board(Console::MSX, s.board, bytes);
    QVERIFY(cart);
    if (s.save)
        QCOMPARE(cart->loadSave(std::vector<std::uint8_t>(s.save, 0x00)), std::string());
    // Writes are applied and reads checked in script order, so a failure names the step by its
    // index.
    for (std::size_t i = 0; i < s.steps.size(); ++i) {
        const Step &step = s.steps[i];
        if (step.kind == Step::write) {
            cart->write(step.address, std::uint8_t(step.value));
            continue;
        }
        // A rom step looks up the expected byte in the image the board was built from; bytes.at
        // throws if the offset lies past its end.
        const int expected = step.kind == Step::rom ? bytes.at(step.value) : int(step.value);
        QVERIFY2(cart->read(step.address) == expected,
                 qPrintable(QString("step %1: 0x%2 reads 0x%3, expected 0x%4")
                                .arg(i)
                                .arg(step.address, 4, 16, QChar('0'))
                                .arg(int(cart->read(step.address)), 2, 16, QChar('0'))
                                .arg(expected, 2, 16, QChar('0'))));
    }
}

// findBoard takes either a number or a board name. A null result becomes an empty string, so
// numbers without a board compare equal to QString().
void MsxBoardsTest::mapperNumbersNameBoards() {
    auto name = [](const char *mapper) {
        const devsim::BoardInfo *info = devsim::findBoard(Console::MSX, mapper);
        return QString(info ? info->name : "");
    };
    QCOMPARE(name("0"), QString("plain"));
    QCOMPARE(name("3"), QString("konami"));
    QCOMPARE(name("10"), QString("majutsushi"));
    QCOMPARE(name("15"), QString("diskrom"));
    QCOMPARE(name("17"), QString("korean126"));
    QCOMPARE(name("18"), QString());
    QCOMPARE(name("ascii8-sram"), QString("ascii8-sram"));
    // Numbers belong to a console: "1" finds nothing under GB here.
    QCOMPARE(QString(devsim::findBoard(Console::GB, "1") ? "found" : ""), QString());
}

// 0x0114 and 0x0314 are the MSX select and bus write that ReaderTest also uses. The write reaches
// the ascii16 page 2 register at 0x7000, so the window from 0x8000 must hold ROM bank 9, which is
// 0x24000 onward in the 256 KiB image.
void MsxBoardsTest::bankWritesReachThroughTheReader() {
    using namespace devsim;
    const std::vector<std::uint8_t> &bytes = image(Console::MSX, 0x40000);
    Reader reader(board(Console::MSX, "ascii16", bytes));
    command(reader, 0x0114);
    command(reader, 0x0314, {{"address", 0x7000}, {"value", 9}});
    std::vector<std::uint8_t> window(0x4000);
    // The read must return all 0x4000 bytes; a short count fails before the contents are compared.
    QCOMPARE(reader.read(DeviceFile::Window, 0x8000, window.data(), window.size()), 0x4000LL);
    QVERIFY(std::equal(window.begin(), window.end(), bytes.begin() + 9 * K16));
}

// QTEST_APPLESS_MAIN runs the slots without creating an application object; the moc include that
// follows is needed because this Q_OBJECT class is declared in a .cpp file.
QTEST_APPLESS_MAIN(MsxBoardsTest)
#include "test_msx_boards.moc"
