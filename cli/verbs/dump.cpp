/*
 * Turns the dump verb's console operand and options into a DumpRequest and runs it on the reader.
 * parse fills the request from the console's row and the options, and stops at the first usage
 * error. run loads the known-dump lists first, then passes the request and --require-verified to
 * Session::runDump inside run_on_reader, whose status becomes the exit status.
 */
#include "dump.h"

#include "session.h"

namespace pantograb::cli {

namespace {

struct ConfirmName {
    const char *name;
    DumpRequest::Confirm confirm;
};
// The words --confirm accepts, each matched exactly, so "Always" is refused; the error text below
// names them by hand and must follow any new row.
constexpr ConfirmName kConfirmNames[] = {{"auto", DumpRequest::Confirm::Auto},
                                         {"always", DumpRequest::Confirm::Always},
                                         {"never", DumpRequest::Confirm::Never}};

// Without --confirm, `confirm` is left untouched, so the request's own default stands.
bool confirm_value(const Given &given, DumpRequest::Confirm &confirm, QString &error) {
    if (!given.has(Option::Confirm))
        return true;
    const QString value = given.value(Option::Confirm);
    for (const ConfirmName &name : kConfirmNames) {
        if (value == QLatin1String(name.name)) {
            confirm = name.confirm;
            return true;
        }
    }
    error = QStringLiteral("%1 %2 is not auto, always or never.").arg(dashed(Option::Confirm), value);
    return false;
}

bool parse(const VerbInput &input, DumpArguments &arguments, QString &error) {
    const Given &given = input.given;
    const ConsoleEntry &console = *input.console;
    DumpRequest &request = arguments.request;
    request.console = console.code;
    request.output = given.value(Option::Output);
    // || stops at the first failing read, so `error` holds only that reason and the fields after
    // it keep their defaults.
    if (!read_dat_files(given, arguments.datFiles, error) ||
        !table_value(given, Option::RomSize, console, SettingsList::RomSize, request.romSize, error) ||
        !table_value(given, Option::Type, console, SettingsList::MmcType, request.type, error) ||
        !confirm_value(given, request.confirm, error))
        return false;
    // Only the consoles whose row takes a type pass it on.
    if (!console.takesType)
        request.type = 0;
    arguments.requireVerified = given.has(Option::RequireVerified);
    request.report = !given.has(Option::NoReport);
    return true;
}

int run(const DumpArguments &arguments) {
    load_lists(arguments.datFiles);
    return run_on_reader([&arguments](Session &session) {
        return session.runDump(arguments.request, arguments.requireVerified);
    });
}

} // namespace

VerbRow dump_verb() {
    using O = Option;
    return verb_row<DumpArguments>("dump", Operands::Console,
                                   {O::Device, O::RomSize, O::Type, O::Output, O::RequireVerified, O::Confirm,
                                    O::NoReport, O::Dat, O::Record, O::RecordData},
                                   {O::Output}, parse, run);
}

} // namespace pantograb::cli
