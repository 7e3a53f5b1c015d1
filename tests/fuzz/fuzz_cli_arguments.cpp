// pantograb-cli's argument parser over any argument list (the input split at NUL bytes).
#include "arguments.h"
#include "fuzz_check.h"

using namespace pantograb::cli;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    QStringList arguments;
    for (const QByteArray &part : bytes.split('\0'))
        arguments << QString::fromUtf8(part);
    Arguments request;
    QString error;
    if (!parse_arguments(arguments, request, error)) {
        fuzz_check(!error.isEmpty(), "a usage error without a reason");
        return 0;
    }
    const bool needsConsole = request.action == Action::Info || request.action == Action::Dump ||
                              request.action == Action::ReadSave || request.action == Action::WriteSave ||
                              request.action == Action::Verify;
    fuzz_check(!needsConsole || request.console, "a run without a console");
    if (request.action == Action::Dump)
        fuzz_check(request.request.romSize > 0 && !request.request.output.isEmpty(),
                   "a dump without size or file");
    if (request.action == Action::ReadSave)
        fuzz_check(!request.request.output.isEmpty(), "a save without a file");
    if (request.action == Action::WriteSave)
        fuzz_check(!request.request.input.isEmpty(), "a save restore without a file");
    return 0;
}
