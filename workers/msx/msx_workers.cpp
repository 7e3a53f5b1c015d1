#include "msx_workers.h"

#include "dump.h"
#include "info.h"
#include "msx_cartridge.h"
#include "msx_probe.h"
#include "msx_titles.h"

using namespace pantograb;

namespace {

// "0x6000 (mappers 1, 3, 4, 5), 0x7000 (mappers 2, 4, 5)": the registers the code writes and
// the mappers whose families write them.
QString written_registers(const WorkerIo &io, const std::vector<msx::CodeReading::Written> &written) {
    QStringList registers;
    for (const msx::CodeReading::Written &w : written) {
        QStringList mappers;
        for (const int mapper : msx::mappers_writing(w.address))
            mappers << QString::number(mapper);
        const QString address = QStringLiteral("0x") + QString::number(w.address, 16).toUpper();
        registers << (mappers.size() == 1 ? io.tr("%1 (mapper %2)") : io.tr("%1 (mappers %2)"))
                         .arg(address, mappers.join(QStringLiteral(", ")));
    }
    return registers.join(QStringLiteral(", "));
}

// The Mapper line of what was found: the code's mapper, or a ROM without one as the slot shows
// it, said as the code has it.
QString mapper_line(const WorkerIo &io, const msx::Finding &found) {
    if (found.how == msx::Finding::How::Code)
        return io.tr("Mapper: %1 (found from the cartridge's code)").arg(found.mapper);
    if (found.written.empty())
        return io.tr("Mapper: %1 (the cartridge's code switches no banks)").arg(found.mapper);
    return io.tr("Mapper: %1 (the bank registers its code writes switch no banks)").arg(found.mapper);
}

// A cartridge no row names: the mapper its code switches banks with and the size at which
// the bus repeats it, or a ROM without a mapper as the slot shows it; the panel gets what was
// found. Bank-register writes that name no mapper clearly are told, and the size is asked for.
void report_found(const WorkerIo &io, InfoFindings &findings, CartridgeLink &link) {
    const std::optional<msx::Finding> found = msx::find_cartridge(link);
    if (!found)
        return;
    if (found->how == msx::Finding::How::Unclear) {
        if (!found->written.empty())
            io.log(io.tr("The cartridge's code writes to the bank registers %1; which mapper it has is not "
                         "clear.")
                       .arg(written_registers(io, found->written)));
        say_not_identified(io);
        return;
    }
    io.log(mapper_line(io, *found));
    if (found->size == 0) {
        findings.select(SettingsList::MmcType, found->mapper);
        say_not_identified(io);
        return;
    }
    const bool fromCode = found->how == msx::Finding::How::Code;
    io.log((fromCode ? io.tr("ROM SIZE: %1 Kbytes (the cartridge repeats after it)")
                     : io.tr("ROM SIZE: %1 Kbytes (as the slot shows it)"))
               .arg(found->size / 1024));
    findings.select(SettingsList::RomSize, static_cast<int>(found->size));
    findings.select(SettingsList::MmcType, found->mapper);
}

// The lines of the row the fingerprint names and its ROM size and mapper for the panel.
void report_cartridge(const WorkerIo &io, InfoFindings &found, const std::uint8_t *blocks,
                      CartridgeLink &link) {
    const MsxTitleRecord *title = msx::identify(blocks);
    if (!title) {
        report_found(io, found, link);
        return;
    }
    io.log(io.tr("Name: ") + msx::title_text(title->name));
    found.title(msx::title_text(title->name));
    io.log(io.tr("Company: ") + msx::title_text(title->company));
    io.log(io.tr("Year: ") + msx::title_text(title->year));
    io.log(io.tr("Mapper: ") + QString::number(title->mapper));
    found.select(SettingsList::RomSize, static_cast<int>(title->romSize));
    found.select(SettingsList::MmcType, title->mapper);
}

// Sends msx_select itself: the device may still be in another console's mode. After the read
// it looks whether the cartridge goes on past the size chosen.
DumpPlan dump_plan(const WorkerIo &io, std::uint32_t size, int mmcType) {
    DumpPlan plan;
    if (size <= msx::kLargestPlainRom) {
        plan = {size, DumpPlan::Progress::BytesDone, msx::select, msx::read_plain};
    } else if (mmcType == msx::kStandard) {
        plan = {size, DumpPlan::Progress::BytesDone, msx::select, msx::read_slot};
        plan.note = io.tr("Debug dump 64K.");
    } else {
        plan = {msx::kBankSize, DumpPlan::Progress::BytesDone, msx::select, msx::mapper_reader(mmcType),
                io.tr("Unknow mapper.")};
    }
    plan.goesOn = [mmcType](CartridgeLink &link, const std::uint8_t *image, std::uint32_t romSize) {
        return msx::rom_goes_on(link, image, romSize, mmcType);
    };
    return plan;
}

} // namespace

void msxThreadInfo::run() {
    runInfo({msx::kInfoBlock, msx::select, msx::read_fingerprint, report_cartridge});
}

void msxThreadDump::run() {
    const WorkerIo io = this->io();
    finish(run_dump(io, request, [&io, this](std::uint32_t size) { return dump_plan(io, size, mmcType); }));
}
