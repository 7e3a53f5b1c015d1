/*
 * Builds the warning that a dumped cartridge goes on past the bytes read: translated for the log
 * by goes_on_line, or untranslated and without its "Warning: " prefix for the report by
 * goes_on_text. goes_on_template picks one of three templates. filled fills %1 with the bytes
 * read, %2 with the size found, and %3 with the mapper found when it differs from the one
 * requested. Both return an empty string when the result has no goesOn.
 */
#include "dump_result.h"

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
// Every warning's line starts with it; the report keeps what follows.
constexpr int kWarningLength = 9; // "Warning: "

// The line of `result`'s RomGoesOn in `text`, the template chosen for it.
QString filled(const DumpResult &result, QString text) {
    const RomGoesOn &goesOn = *result.goesOn;
    text = text.arg(result.size);
    // A size of 0 means the unknown-size template, which has only %1.
    if (goesOn.size == 0)
        return text;
    text = text.arg(goesOn.size);
    // A negative type, or the type already requested, means the template has no %3.
    return goesOn.type >= 0 && goesOn.type != result.request.type ? text.arg(goesOn.type) : text;
}

const char *goes_on_template(const DumpResult &result) {
    const RomGoesOn &goesOn = *result.goesOn;
    const bool otherType = goesOn.type >= 0 && goesOn.type != result.request.type;
    return goesOn.size == 0 ? kGoesOnSizeUnknown : otherType ? kGoesOnWithType : kGoesOn;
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
    // The pointer skips the "Warning: " prefix of the untranslated template.
    return filled(result, QString::fromUtf8(goes_on_template(result) + kWarningLength));
}

} // namespace pantograb
