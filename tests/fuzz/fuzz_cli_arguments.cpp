// pantograb-cli's argument parser over any argument list (the input split at NUL bytes).
#include "arguments.h"
#include "fuzz_check.h"
#include "verbs/dump.h"
#include "verbs/info.h"
#include "verbs/read_save.h"
#include "verbs/verify.h"
#include "verbs/write_save.h"

using namespace pantograb::cli;

namespace {

// Whether a verb that needs a console got one (find and lists need none).
bool has_console(const std::any &arguments) {
    if (const auto *info = std::any_cast<InfoArguments>(&arguments))
        return info->console;
    if (const auto *verify = std::any_cast<VerifyArguments>(&arguments))
        return pantograb::console_by_code(verify->request.console);
    if (const auto *dump = std::any_cast<DumpArguments>(&arguments))
        return pantograb::console_by_code(dump->request.console);
    if (const auto *save = std::any_cast<ReadSaveArguments>(&arguments))
        return pantograb::console_by_code(save->request.console);
    if (const auto *restore = std::any_cast<WriteSaveArguments>(&arguments))
        return pantograb::console_by_code(restore->request.console);
    return true;
}

} // namespace

// Each NUL byte in the input ends one argument, and empty parts are kept: the bytes "a\0\0b"
// become the three arguments "a", "", "b", so empty arguments get parsed too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    QStringList arguments;
    for (const QByteArray &part : bytes.split('\0'))
        arguments << QString::fromUtf8(part);
    Command command;
    QString error;
    // A refused argument list passes only when parse_arguments also set a non-empty error to show
    // the user.
    if (!parse_arguments(arguments, command, error)) {
        fuzz_check(!error.isEmpty(), "a usage error without a reason");
        return 0;
    }
    // Only a verb command goes on to the checks of its parsed arguments.
    if (command.kind != Command::Kind::Verb)
        return 0;
    fuzz_check(command.verb && command.arguments.has_value(), "a verb without its arguments");
    // has_console tries each verb's argument type in turn: InfoArguments is judged by its own
    // console field, and the other four verbs by whether console_by_code finds their request's
    // console code.
    fuzz_check(has_console(command.arguments), "a run without a console");
    // A parsed dump must carry a positive ROM size and an output path, because the parser accepted
    // it.
    if (const auto *dump = std::any_cast<DumpArguments>(&command.arguments))
        fuzz_check(dump->request.romSize > 0 && !dump->request.output.isEmpty(),
                   "a dump without size or file");
    if (const auto *save = std::any_cast<ReadSaveArguments>(&command.arguments))
        fuzz_check(!save->request.output.isEmpty(), "a save without a file");
    if (const auto *restore = std::any_cast<WriteSaveArguments>(&command.arguments))
        fuzz_check(!restore->request.input.isEmpty(), "a save restore without a file");
    return 0;
}
