// What the save-RAM worker tests share: cartridges made by pantograb-mkrom's builder, save
// bytes that name their place, and a WorkerIo that records the lines of a run called without a
// worker thread.
#pragma once

#include "worker_io.h"

#include "devsim/console.h"
#include "devsim/mkrom/builder.h"

#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pantograb::test {

// Every byte names its place: neighbours differ, and so does the same offset in another bank.
// `salt` makes another save of the same size.
inline std::vector<std::uint8_t> pattern(std::size_t size, unsigned salt = 0) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = std::uint8_t(i * 7 + (i >> 8) * 13 + (i >> 13) * 0x35 + 1 + salt * 0x5B);
    return bytes;
}

struct Cart {
    devsim::Console console;
    const char *board;
    std::uint64_t romSize;
    int gbType = -1;                                          // the header's cartridge type byte (GB)
    devsim::mkrom::SfcMap map = devsim::mkrom::SfcMap::LoRom; // SFC
    // What the header says of the save: the GB RAM size code, the SFC RAM size exponent, or
    // the last save byte's address in a Mega Drive "RA" field for odd bytes from 0x200001.
    std::uint32_t saveField = 0;
};

inline std::vector<std::uint8_t> image_of(const Cart &cart) {
    devsim::mkrom::ImageSpec wanted;
    wanted.console = cart.console;
    wanted.size = cart.romSize;
    if (cart.gbType >= 0)
        wanted.gbType = std::uint8_t(cart.gbType);
    wanted.sfcMap = cart.map;
    if (cart.console == devsim::Console::GB)
        wanted.gbRamCode = std::uint8_t(cart.saveField);
    if (cart.console == devsim::Console::SFC)
        wanted.sfcRamExponent = std::uint8_t(cart.saveField);
    std::vector<std::uint8_t> image = devsim::mkrom::buildImage(wanted);
    if (cart.console == devsim::Console::MD && cart.saveField != 0) {
        const std::uint32_t end = cart.saveField;
        const std::uint8_t field[12] = {'R',
                                        'A',
                                        0xF8,
                                        0x20,
                                        0x00,
                                        0x20,
                                        0x00,
                                        0x01,
                                        std::uint8_t(end >> 24),
                                        std::uint8_t(end >> 16),
                                        std::uint8_t(end >> 8),
                                        std::uint8_t(end)};
        std::copy(std::begin(field), std::end(field), image.begin() + 0x1B0);
    }
    return image;
}

// The calls of a run without a worker thread: its lines, and the cancel flag it reads.
struct Recorder {
    QStringList lines;
    std::atomic<int> cancel{0};

    WorkerIo io() {
        WorkerIo io;
        io.context = "saveRamThread";
        io.event = [this](const LogEvent &event) { lines << event.signalText(); };
        io.progress = [](int, int) {};
        io.cancel = &cancel;
        return io;
    }
};

} // namespace pantograb::test
