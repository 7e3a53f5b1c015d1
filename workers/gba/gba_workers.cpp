#include "gba_workers.h"

#include "cartridge_link.h"
#include "dump.h"
#include "gba_cartridge.h"
#include "gba_title_lookup.h"

#include <array>

using namespace pantograb;

void gbaThreadInfo::run() {
    const WorkerIo io = bind_worker(this);
    DeviceRun device(cancelRequested);
    if (!open_info(io))
        return;

    CartridgeLink link(io);
    std::array<std::uint8_t, gba::kHeaderSize> header{};
    if (!gba::select_port(link) || !gba::read_rom(link, 0, header.data(), gba::kHeaderSize)) {
        io.log(link.failure());
        return;
    }
    if (!gba::has_logo(header.data())) {
        io.say("Can not detect gameboy advance logo.");
        io.say("Maybe it's not a standard cartridge.");
        io.log(QStringLiteral("\r\n"));
    }
    gba::report_titles(io, gba::game_code(header.data()), tabGui);
}

void gbaThreadDump::run() {
    const WorkerIo io = bind_worker(this);
    DeviceRun device(cancelRequested);
    DumpPlan plan;
    plan.unit = 0x8000;
    plan.progress = DumpPlan::Progress::BytesDone;
    plan.select = gba::select_port;
    plan.readUnit = [](CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset,
                       std::uint32_t length) { return gba::read_rom(link, offset, destination, length); };
    run_dump(io, fileName, romSize, plan);
}
