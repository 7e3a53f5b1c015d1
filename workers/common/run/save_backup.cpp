#include "save_backup.h"

#include "device_link.h"
#include "device_run.h"
#include "dump_report.h"
#include "save_reads.h"
#include "save_size.h"
#include "verify.h"

#include <QFileInfo>

namespace pantograb {

namespace {

constexpr const char *kCanceled = QT_TR_NOOP("Save RAM backup canceled; no file was written.");

// What a run holds between its stages.
struct SaveRun : Holds<ReadSaveResult>, SaveReads {
    SaveRun(const WorkerIo &io, const ReadSaveRequest &request, SavePlan plan)
        : SaveReads(io, result, result, request, request.output, std::move(plan)) {
        result.request = request;
    }

    // A refusal, an output that cannot take the file or a save without a size end the run
    // before the device is taken; a plan that asks the cartridge first learns its size then.
    bool checkRequest() {
        if (plan.refusal)
            return fail({refusalLine()});
        if (!checkOutput(result.request.output))
            return false;
        plan.size = bytes_to_read(plan, requested());
        const QString problem = plan.measure ? QString() : sizeProblem();
        return problem.isEmpty() || fail({problem});
    }

    bool saveFile() {
        if (!saveReads(SaveTarget(result.request.output), kCanceled))
            return false;
        result.outcome = RunResult::Outcome::Saved;
        if (result.request.report)
            result.reportProblem = write_save_report(io, result);
        return true;
    }
};

// The lines of a saved backup: its size, the file, its sums, the warnings, the clock and the
// read time.
QStringList save_lines(const WorkerIo &io, const ReadSaveResult &result) {
    QStringList lines = save_size_lines(io, result.saveSize);
    lines << saved_file_lines(io, result) << sha1_log_line(result.sha1);
    lines << blank_save_lines(io, result);
    if (result.clock)
        lines << io.tr("Clock: %1; the file carries its registers after the RAM.")
                     .arg(clock_text(*result.clock, Words::Translated));
    lines << report_problem_lines(io, result);
    lines << read_time_line(io, result);
    return lines;
}

} // namespace

QString refusal_line(const SavePlan &plan, const char *text) {
    QString line = shared_tr(text);
    for (const QString &refused : plan.refused)
        line = line.arg(refused);
    return line;
}

bool takes_header(const SavePlan &plan, const QString &fileName) {
    return !plan.fileHeader.isEmpty() && plan.headerExtension &&
           QFileInfo(fileName).suffix().compare(QLatin1String(plan.headerExtension), Qt::CaseInsensitive) ==
               0;
}

QString size_text(std::uint32_t bytes) {
    if (bytes >= 1024 && bytes % 1024 == 0)
        return QStringLiteral("%1 KiB").arg(bytes / 1024);
    return QStringLiteral("%1 bytes").arg(bytes);
}

QString shared_tr(const char *text) {
    return QCoreApplication::translate(WorkerIo::kSharedContext, text);
}

ReadSaveResult run_save_backup(const WorkerIo &io, const ReadSaveRequest &request, SavePlan plan) {
    SaveRun run(io, request, std::move(plan));
    if (!run.checkRequest())
        return run.result;
    DeviceRun device(io.cancel, io.recorder);
    if (run.readTwice(kCanceled) && run.compare() && run.saveFile())
        run.finish(save_lines(io, run.result));
    return run.result;
}

} // namespace pantograb
