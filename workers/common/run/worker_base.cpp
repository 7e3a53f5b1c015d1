/*
 * Builds the WorkerIo through which the shared run code reaches a worker: each of its callbacks
 * emits one of the worker's signals, and its cancel points at the worker's flag. runInfo also
 * wires an Info run's findings to the settings host, when one is set.
 */
#include "worker_base.h"

namespace pantograb {

WorkerIo WorkerBase::io(const VerifyRules &verify) {
    WorkerIo io;
    io.context = metaObject()->className();
    // Registered once per process, before any queued signal carries these types.
    static const int registered = qRegisterMetaType<LogEvent>() + qRegisterMetaType<WriteStage>();
    Q_UNUSED(registered)
    io.event = [this](const LogEvent &event) {
        emit logged(event);
        emit log(event.signalText());
    };
    io.progress = [this](int ile, int max) { emit set_progress(ile, max); };
    io.pass = [this](int pass) { emit read_pass(pass); };
    io.stage = [this](WriteStage stage) { emit write_stage(stage); };
    // The run polls the same atomic flag that the canceled() slot sets from any thread.
    io.cancel = &cancelRequested;
    io.verify = verify;
    io.recorder = recorder;
    return io;
}

void InfoWorker::runInfo(const InfoPlan &plan) {
    static const int registered = qRegisterMetaType<InfoResult>();
    Q_UNUSED(registered)
    InfoFindings findings;
    SettingsHost *host = tabGui;
    // Without a host, the findings leave only through `found` at the end.
    if (host) {
        findings.onSelect = [host](const Selection &chosen) {
            request_selection(host, chosen.list, chosen.value);
        };
        findings.onTitle = [host](const QString &title) { request_title(host, title); };
        findings.onExtension = [host](const QString &extension) { request_extension(host, extension); };
    }
    run_info(io(), findings, plan);
    emit found(findings.result());
}

} // namespace pantograb
