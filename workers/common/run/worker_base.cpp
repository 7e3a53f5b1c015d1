#include "worker_base.h"

namespace pantograb {

WorkerIo WorkerBase::io() {
    WorkerIo io;
    io.context = metaObject()->className();
    io.log = [this](const QString &text) { emit log(text); };
    io.progress = [this](int ile, int max) { emit set_progress(ile, max); };
    io.pass = [this](int pass) { emit read_pass(pass); };
    io.outcome = [this](int err) { emit error(err); };
    io.verdict = [this](int standing, const QString &summary) { emit verification(standing, summary); };
    io.cancel = &cancelRequested;
    io.verify = verify;
    return io;
}

DumpRequest WorkerBase::request() const {
    DumpRequest request;
    request.console = consoleCode;
    request.romSize = romSize;
    request.type = mmcType;
    request.output = fileName;
    request.confirm = confirm;
    request.ramType = ramType;
    request.ramSize = ramSize;
    request.report = writeReport;
    return request;
}

void WorkerBase::setRequest(const DumpRequest &request) {
    consoleCode = request.console;
    romSize = request.romSize;
    mmcType = request.type;
    fileName = request.output;
    writeReport = request.report;
    confirm = request.confirm;
    ramType = request.ramType;
    ramSize = request.ramSize;
}

} // namespace pantograb
