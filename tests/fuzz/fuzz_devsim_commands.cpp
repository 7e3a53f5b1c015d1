// The emulator's command decoder and the reader behind it: any bytes written to CMD.CMD of
// a reader holding any board, then a window read. The first byte picks the board and
// whether the target frames the sectors itself (so that their payloads reach the board),
// the next three the window offset; the rest is written as one command write.
#include "devsim/boards/registry.h"
#include "devsim/checksums.h"
#include "devsim/commands.h"
#include "devsim/mkrom/builder.h"
#include "devsim/reader.h"

#include <cstdint>
#include <map>
#include <vector>

namespace {

constexpr std::size_t kPrefix = 4;

const std::vector<std::uint8_t> &image(devsim::Console console) {
    static std::map<devsim::Console, std::vector<std::uint8_t>> images;
    auto it = images.find(console);
    if (it == images.end())
        it = images.emplace(console, devsim::mkrom::buildImage(console, 0x8000)).first;
    return it->second;
}

// Lead byte and CRC of every whole sector, so that the payloads reach the board.
void frame(std::vector<std::uint8_t> &bytes) {
    for (std::size_t at = 0; at + devsim::kSectorSize <= bytes.size(); at += devsim::kSectorSize) {
        std::uint8_t *sector = bytes.data() + at;
        sector[0] = devsim::kLeadByte;
        const std::uint16_t crc = devsim::crc16Xmodem(sector, devsim::kSectorSize - 2);
        sector[510] = static_cast<std::uint8_t>(crc >> 8);
        sector[511] = static_cast<std::uint8_t>(crc & 0xFF);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < kPrefix)
        return 0;
    const std::vector<devsim::BoardInfo> &boards = devsim::boards();
    const devsim::BoardInfo &board = boards[(data[0] >> 1) % boards.size()];
    devsim::Reader reader(board.make(devsim::Rom(image(board.console))));
    std::vector<std::uint8_t> commands(data + kPrefix, data + size);
    if (data[0] & 1)
        frame(commands);
    for (std::size_t at = 0; at + devsim::kSectorSize <= commands.size(); at += devsim::kSectorSize)
        devsim::decodeSector(commands.data() + at);
    if (!commands.empty())
        reader.write(devsim::DeviceFile::Command, 0, commands.data(), commands.size());
    const std::uint32_t offset = (data[1] | data[2] << 8 | data[3] << 16) & 0x7FFC00;
    std::vector<std::uint8_t> window(2048);
    reader.read(devsim::DeviceFile::Window, offset, window.data(), window.size());
    return 0;
}
