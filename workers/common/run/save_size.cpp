/*
 * Decides how many save RAM bytes a backup reads and keeps, and writes the log lines for that
 * choice. bytes_to_read sizes the two reads. decide_save_size then takes the cartridge's size from
 * the plan's stated size, else from where the read bytes repeat on the bus, else leaves it to the
 * request. It keeps the larger of that size and the request, capped at the bytes read.
 * save_size_lines turns the resulting SaveSize into the size line and, when the kept bytes repeat,
 * a warning.
 */
#include "save_size.h"

#include <algorithm>
#include <cstring>

namespace pantograb {

namespace {

// The words that name a source, in the log's language.
const char *source_words(SaveSize::Source source) {
    // Request and None both fall through to the wording after the switch.
    switch (source) {
    case SaveSize::Source::Header:
        return QT_TR_NOOP("the cartridge's header");
    case SaveSize::Source::Controller:
        return QT_TR_NOOP("the cells built into the cartridge's controller");
    case SaveSize::Source::Mapper:
        return QT_TR_NOOP("the save RAM of the mapper chosen");
    case SaveSize::Source::Bus:
        return QT_TR_NOOP("where the RAM repeats on the cartridge bus");
    case SaveSize::Source::Request:
    case SaveSize::Source::None:
        break;
    }
    return QT_TR_NOOP("the request: the cartridge does not say");
}

} // namespace

// A stated size wins over the bus extent even when the extent is larger, and a request of 0 leaves
// the plan's size: stated 8192 with request 32768 reads 32768, and stated 8192 with request 0
// reads 8192.
std::uint32_t bytes_to_read(const SavePlan &plan, std::uint32_t requested) {
    return std::max(plan.stated > 0 ? plan.stated : plan.busExtent, requested);
}

std::uint32_t repeat_period(const std::uint8_t *bytes, std::uint32_t size, std::uint32_t smallest) {
    // Candidates double from `smallest`, with 0 taken as 1. Each is checked against every later
    // chunk of the same length, and the last chunk may be shorter. For a size of 32768, smallest
    // 2048 and 8192 RAM bytes shown four times, 2048 and 4096 fail and 8192 is returned.
    for (std::uint32_t period = std::max(smallest, 1u); period < size; period *= 2) {
        bool repeats = true;
        for (std::uint32_t at = period; at < size && repeats; at += period)
            repeats = std::memcmp(bytes, bytes + at, std::min(period, size - at)) == 0;
        if (repeats)
            return period;
    }
    return size;
}

SaveSize decide_save_size(const SavePlan &plan, std::uint32_t requested, const std::uint8_t *bytes,
                          std::uint32_t length) {
    SaveSize size;
    size.requested = requested;
    // The cartridge's own statement comes first. Only without one does the bus decide, through the
    // period at which the read bytes repeat, starting from the plan's smallest bus size.
    if (plan.stated > 0) {
        size.source = plan.statedBy;
        size.cartridge = plan.stated;
    } else if (plan.busExtent > 0) {
        size.source = SaveSize::Source::Bus;
        size.cartridge = repeat_period(bytes, length, plan.busSmallest);
    } else {
        size.source = SaveSize::Source::Request;
    }
    // Example: with a cartridge of 8192, a request of 2048 and 8192 bytes read, 8192 is kept; with
    // a request of 32768 and 32768 bytes read, 32768 is kept.
    size.saved = std::min(std::max(size.cartridge, requested), length);
    // Only a file larger than the cartridge is searched, starting at the cartridge's size.
    // repeatsAfter stays 0 when the extra bytes are not copies, so 32768 bytes repeating every
    // 8192 give 8192.
    if (size.cartridge > 0 && size.saved > size.cartridge) {
        const std::uint32_t period = repeat_period(bytes, size.saved, size.cartridge);
        size.repeatsAfter = period < size.saved ? period : 0;
    }
    return size;
}

QStringList save_size_lines(const WorkerIo &io, const SaveSize &size) {
    const QString source = io.tr(source_words(size.source));
    QStringList lines;
    // First case: no request to contrast with. Second case: the request was smaller, so the
    // cartridge's size was kept. Third case: the request was larger, so it was honoured beyond the
    // cartridge.
    if (size.source == SaveSize::Source::Request || size.requested == 0 || size.requested == size.cartridge)
        lines << io.tr("Save RAM size: %1 bytes, from %2.").arg(size.saved).arg(source);
    else if (size.requested < size.cartridge)
        lines << io.tr("Save RAM size: %1 bytes, from %2, not the %3 bytes requested.")
                     .arg(size.saved)
                     .arg(source)
                     .arg(size.requested);
    else
        lines << io.tr("Save RAM size: %1 bytes, as requested, more than the %2 bytes from %3.")
                     .arg(size.saved)
                     .arg(size.cartridge)
                     .arg(source);
    if (size.repeatsAfter > 0)
        lines << io.tr("Warning: the save RAM repeats after %1 bytes: the cartridge has %1 bytes, and the "
                       "file holds them more than once.")
                     .arg(size.repeatsAfter);
    return lines;
}

} // namespace pantograb
