#include "banked_read.h"

namespace pantograb {

namespace {

int argument_count(Command command) {
    const CommandSpec &row = command_spec(command);
    int count = 0;
    for (int f = 0; f < row.fieldCount; ++f)
        count += row.fields[f].fixed ? 0 : 1;
    return count;
}

} // namespace

std::vector<Sector> bank_switch(const BankedRead &layout, std::uint32_t bank) {
    std::vector<Sector> sectors;
    for (const BankRegister &r : layout.registers) {
        if (r.command == Command{})
            break;
        const std::uint8_t value = r.value(bank);
        sectors.push_back(argument_count(r.command) == 1 ? build_command(r.command, {value})
                                                         : build_command(r.command, {r.address, value}));
    }
    return sectors;
}

bool read_banked(CartridgeLink &link, const BankedRead &layout, std::uint8_t *destination,
                 std::uint32_t offset, std::uint32_t length) {
    if (offset < layout.fixedSize)
        return link.read(layout.fixedWindow + offset, destination, length);
    // The registers of one switch go back to back in one write; the reader acts on each
    // sector in order as it arrives.
    const std::vector<Sector> sectors = bank_switch(layout, offset / layout.unit);
    if (!sectors.empty() && !link.send(sectors))
        return false;
    return link.read(layout.window + (offset & layout.windowMask), destination, length);
}

} // namespace pantograb
