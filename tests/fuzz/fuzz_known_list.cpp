// The reading of a collector's known-dump list (an XML DAT file): any bytes are either a list
// whose entries can be looked up, or a fault with a line and a reason.
#include "fuzz_check.h"
#include "known_lists.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char *>(data), static_cast<int>(size));
    buffer.open(QIODevice::ReadOnly);
    pantograb::KnownList list;
    qint64 line = 0;
    QString reason;
    if (!pantograb::read_known_list(buffer, list, line, reason)) {
        fuzz_check(line >= 1 && !reason.isEmpty(), "a fault without a line or a reason");
        return 0;
    }
    for (const pantograb::KnownListEntry &entry : list.entries) {
        fuzz_check(entry.game < std::uint32_t(list.games.size()), "an entry of no game");
        const auto found = list.find(entry.size, entry.crc32);
        fuzz_check(found.first != found.second, "an entry the index does not find");
    }
    return 0;
}
