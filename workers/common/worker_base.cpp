#include "worker_base.h"

namespace pantograb {

WorkerIo WorkerBase::io() {
    WorkerIo io;
    io.context = metaObject()->className();
    io.log = [this](const QString &text) { emit log(text); };
    io.progress = [this](int ile, int max) { emit set_progress(ile, max); };
    io.outcome = [this](int err) { emit error(err); };
    io.verdict = [this](int standing, const QString &summary) { emit verification(standing, summary); };
    io.cancel = &cancelRequested;
    io.verify = verify;
    return io;
}

DumpRequest WorkerBase::request() const {
    return {consoleCode, romSize, mmcType, fileName, ramType, ramSize};
}

void WorkerBase::setRequest(const DumpRequest &request) {
    consoleCode = request.console;
    romSize = request.romSize;
    mmcType = request.type;
    fileName = request.output;
    ramType = request.ramType;
    ramSize = request.ramSize;
}

} // namespace pantograb
