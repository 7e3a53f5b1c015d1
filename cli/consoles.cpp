#include "consoles.h"

#include "gb/gb_workers.h"
#include "gba/gba_workers.h"
#include "md/md_workers.h"
#include "msx/msx_workers.h"
#include "session.h"
#include "sfc/sfc_workers.h"
#include "sms/sms_workers.h"

#include <QStringList>

#include <type_traits>
#include <utility>

namespace pantograb::cli {

namespace {

// The worker's signals cross to the main thread as queued calls, in emission order.
template <class Worker> void connect_signals(Worker *worker, Session &session) {
    QObject::connect(worker, &Worker::log, &session, &Session::onLog, Qt::QueuedConnection);
    QObject::connect(worker, &Worker::set_progress, &session, &Session::onProgress, Qt::QueuedConnection);
    QObject::connect(worker, &Worker::error, &session, &Session::onOutcome, Qt::QueuedConnection);
}

template <class Worker, class = void> struct HasMmcType : std::false_type {};
template <class Worker>
struct HasMmcType<Worker, std::void_t<decltype(std::declval<Worker &>().mmcType)>> : std::true_type {};

template <class Info> std::unique_ptr<QThread> make_info(Session &session) {
    auto worker = std::make_unique<Info>();
    worker->tabGui = &session;
    connect_signals(worker.get(), session);
    return worker;
}

template <class Dump> std::unique_ptr<QThread> make_dump(Session &session, const DumpInput &input) {
    auto worker = std::make_unique<Dump>();
    worker->fileName = input.fileName;
    worker->romSize = input.romSize;
    if constexpr (HasMmcType<Dump>::value)
        worker->mmcType = input.type;
    connect_signals(worker.get(), session);
    return worker;
}

template <class Info, class Dump> constexpr CliConsole entry(const char *name, int code) {
    return {name, code, &make_info<Info>, &make_dump<Dump>};
}

} // namespace

const CliConsole kCliConsoles[kConsoleCount] = {
    entry<mdThreadInfo, mdThreadDump>("md", kCodeMd),
    entry<smsThreadInfo, smsThreadDump>("sms", kCodeSms),
    entry<msxThreadInfo, msxThreadDump>("msx", kCodeMsx),
    entry<sfcThreadInfo, sfcThreadDump>("sfc", kCodeSfc),
    entry<gbcThreadInfo, gbcThreadDump>("gb", kCodeGb),
    entry<gbaThreadInfo, gbaThreadDump>("gba", kCodeGba),
};

const CliConsole *cli_console(const QString &name) {
    for (const CliConsole &console : kCliConsoles) {
        if (name == QLatin1String(console.name))
            return &console;
    }
    return nullptr;
}

QString cli_console_names() {
    QStringList names;
    for (const CliConsole &console : kCliConsoles)
        names << QLatin1String(console.name);
    return names.join(QStringLiteral(", "));
}

} // namespace pantograb::cli
