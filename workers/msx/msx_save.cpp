#include "msx_save.h"

#include "console_table.h"
#include "msx_cartridge.h"

#include <algorithm>

namespace pantograb::msx {

namespace {

std::vector<Sector> writes(const SaveWiring::Write (&list)[2], std::uint8_t plus) {
    std::vector<Sector> sectors;
    for (const SaveWiring::Write &w : list)
        if (w.address != 0)
            sectors.push_back(msx_bus_write(w.address, static_cast<std::uint8_t>(w.value + plus)));
    return sectors;
}

// The FM-PAC's own backup file, which its backup program and MSX emulators load as a .pac
// file: the header, then the 0x1FFE bytes of the RAM. A raw file of the whole RAM ends in the
// key that shows it, which is the board's and no part of the save.
void fm_pac_files(SavePlan &plan) {
    plan.fileHeader = QByteArrayLiteral("PAC2 BACKUP DATA");
    plan.headerExtension = "pac";
    plan.headerFilter = QT_TR_NOOP("FM-PAC backup (*.pac)");
    plan.boardTail = QByteArrayLiteral("\x4D\x69");
    plan.tailNote =
        QT_TR_NOOP("The file's last two bytes are the FM-PAC's key (0x4D 0x69), which shows its RAM: "
                   "they are not written.");
}

QString mapper_name(int mapper) {
    for (int i = 0; i < option_count(msxMappers); ++i)
        if (msxMappers[i].value == mapper)
            return QString::fromUtf8(msxMappers[i].text).trimmed();
    return QString::number(mapper);
}

} // namespace

const SaveWiring *save_wiring(int mapper) {
    const Board *row = board(mapper);
    return row && row->saves() ? &row->save : nullptr;
}

std::vector<Sector> show_save(const SaveWiring &wiring, std::uint32_t piece) {
    return writes(wiring.show, static_cast<std::uint8_t>(piece * wiring.pieceStep));
}

std::vector<Sector> hide_save(const SaveWiring &wiring) {
    return writes(wiring.hide, 0);
}

SavePlan save_plan(const SaveBoard &board) {
    SavePlan plan;
    const SaveWiring *wiring = save_wiring(board.type);
    if (!wiring) {
        plan.refusal = QT_TR_NOOP("The mapper \"%1\" has no save RAM that the reader reaches: choose the "
                                  "mapper of a cartridge with a battery (Game Master 2, an ASCII mapper with "
                                  "SRAM, or the FM-PAC).");
        plan.refused = QStringList{mapper_name(board.type)};
        return plan;
    }
    plan.unit = wiring->piece;
    // The mapper's board carries the RAM; the file keeps the bytes that show.
    plan.stated = wiring->kept;
    plan.statedBy = SaveSize::Source::Mapper;
    plan.select = select;
    plan.readUnit = [wiring](CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset,
                             std::uint32_t length) {
        return link.send(show_save(*wiring, offset / wiring->piece)) &&
               link.read(wiring->window + offset % wiring->piece, destination, length);
    };
    plan.finish = [wiring](CartridgeLink &link) { return link.send(hide_save(*wiring)); };
    // Written through the same window, a piece at a time: the registers that show a piece come
    // before its bytes. Only the kept bytes are written (never the FM-PAC's key after them), so
    // a save cannot be larger than they are.
    plan.writeBank = wiring->piece;
    plan.showBank = [wiring](std::uint32_t piece) { return show_save(*wiring, piece); };
    plan.writeByte = [wiring](std::uint32_t offset, std::uint8_t value) {
        return msx_bus_write(static_cast<std::uint16_t>(wiring->window + offset % wiring->piece), value);
    };
    if (board.type == kFmPac)
        fm_pac_files(plan);
    if (static_cast<std::uint32_t>(std::max(board.ramSize, 0)) > wiring->kept) {
        plan.writeRefusal = QT_TR_NOOP("The save RAM of the mapper \"%1\" has a size of its own: write its "
                                       "save without a RAM size.");
        plan.refused = QStringList{mapper_name(board.type)};
    }
    return plan;
}

} // namespace pantograb::msx
