/*
 * Builds the same goes-on warning with five templates. It adds a mapper found while the size stays
 * unknown, and a size within what was read that still needs another mapper. goes_on_template
 * chooses the template; filled asks it again and compares pointers to learn which one was chosen.
 * That lets it fill each template's own argument order, even in the translated text. goes_on_line
 * translates for the log, and goes_on_text drops the prefix for the report.
 */
#include "results.h"

#include "worker_io.h"

#include <QCoreApplication>

namespace pantograb {

namespace {

constexpr const char *kGoesOn = QT_TR_NOOP(
    "Warning: the cartridge goes on past the %1 bytes read: it is %2 bytes. Dump again with ROM SIZE set to "
    "%2.");
constexpr const char *kGoesOnWithType = QT_TR_NOOP(
    "Warning: the cartridge goes on past the %1 bytes read: it is %2 bytes with mapper %3. Dump again with "
    "ROM SIZE set to %2 and that mapper.");
constexpr const char *kGoesOnSizeUnknown =
    QT_TR_NOOP("Warning: the cartridge goes on past the %1 bytes read. Dump again with a larger ROM SIZE.");
constexpr const char *kGoesOnSizeUnknownWithType = QT_TR_NOOP(
    "Warning: the cartridge goes on past the %1 bytes read, and its code switches banks with mapper "
    "%2. Dump again with a larger ROM SIZE and that mapper.");
constexpr const char *kNeedsType =
    QT_TR_NOOP("Warning: the cartridge's code switches banks with mapper %1, which the %2 bytes read did not "
               "use: it is %3 bytes. Dump again with ROM SIZE set to %3 and that mapper.");
// Every warning's line starts with it; the report keeps what follows.
constexpr int kWarningLength = 9; // "Warning: "

bool other_type(const DumpResult &result) {
    // A negative type counts as no mapper found.
    return result.goesOn->type >= 0 && result.goesOn->type != result.request.type;
}

const char *goes_on_template(const DumpResult &result) {
    const RomGoesOn &goesOn = *result.goesOn;
    if (goesOn.size == 0)
        return other_type(result) ? kGoesOnSizeUnknownWithType : kGoesOnSizeUnknown;
    // Example: 262144 bytes read, with the cartridge found to be 262144 bytes under mapper 3 and
    // another mapper requested, gives kNeedsType. The size was enough, only the mapper was wrong.
    if (goesOn.size <= result.size && other_type(result))
        return kNeedsType;
    return other_type(result) ? kGoesOnWithType : kGoesOn;
}

// The line of `result`'s RomGoesOn in `text`, the template chosen for it.
QString filled(const DumpResult &result, const QString &text) {
    const RomGoesOn &goesOn = *result.goesOn;
    const char *chosen = goes_on_template(result);
    // kNeedsType orders its arguments as mapper, bytes read, size found.
    if (chosen == kNeedsType)
        return text.arg(goesOn.type).arg(result.size).arg(goesOn.size);
    if (chosen == kGoesOnSizeUnknown)
        return text.arg(result.size);
    if (chosen == kGoesOnSizeUnknownWithType)
        return text.arg(result.size).arg(goesOn.type);
    // Both sized templates take bytes read, then size found; only kGoesOnWithType takes the mapper
    // as %3.
    const QString sized = text.arg(result.size).arg(goesOn.size);
    return chosen == kGoesOnWithType ? sized.arg(goesOn.type) : sized;
}

} // namespace

QString goes_on_line(const DumpResult &result) {
    if (!result.goesOn)
        return QString();
    return filled(result, QCoreApplication::translate(WorkerIo::kSharedContext, goes_on_template(result)));
}

QString goes_on_text(const DumpResult &result) {
    if (!result.goesOn)
        return QString();
    return filled(result, QString::fromUtf8(goes_on_template(result) + kWarningLength));
}

} // namespace pantograb
