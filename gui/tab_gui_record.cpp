// The Dump tab's record of a run for a problem report.
#include "tab_gui.h"

#include "console_table.h"
#include "log_text.h"
#include "results.h"
#include "run_record.h"
#include "settings.h"
#include "settings_model.h"
#include "worker_base.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// Where an Info run's record goes: the user's data folder, named after the console and the time.
QString info_record_path(const pantograb::ConsoleEntry &console) {
    // The records live in a "records" folder under the per-application writable data location;
    // mkpath creates it and any missing parents, and does nothing when it already exists.
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/records");
    QDir().mkpath(folder);
    // The UTC time to the second tells Info records apart, giving names such as
    // info-<cliName>-yyyyMMddTHHmmssZ.jsonl; two Info runs of one console within the same second
    // get the same name.
    return folder + QStringLiteral("/info-%1-%2.jsonl")
                        .arg(QLatin1String(console.cliName),
                             QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddTHHmmssZ")));
}

// The command line's verb of a job.
const char *verb_of(TabGui::Job job) {
    // WriteSave breaks out to the return below, so any value not listed also yields "write-save".
    switch (job) {
    case TabGui::Job::Info:
        return "info";
    case TabGui::Job::Dump:
        return "dump";
    case TabGui::Job::ReadSave:
        return "read-save";
    case TabGui::Job::WriteSave:
        break;
    }
    return "write-save";
}

// The panel's choices and the run's files under the command line's option names.
pantograb::RecordSetup window_setup(TabGui::Job job, const pantograb::ConsoleEntry &console,
                                    const pantograb::SaveBoard &request, const QString &output,
                                    const QString &input) {
    pantograb::RecordSetup setup;
    setup.program = QStringLiteral("pantograb");
    setup.verb = QLatin1String(verb_of(job));
    setup.console = QLatin1String(console.cliName);
    const auto option = [&setup](const char *key, const QString &value) {
        setup.options.push_back({QLatin1String(key), value});
    };
    // Dump records rom-size, plus type only for consoles that take one; ReadSave and WriteSave
    // record ram-size and a type taken from ramType when the console's save list is RamType, from
    // type otherwise; Info records no panel setting.
    if (job == TabGui::Job::Dump) {
        option("rom-size", QString::number(request.romSize));
        if (console.takesType)
            option("type", QString::number(request.type));
    } else if (job != TabGui::Job::Info) {
        option("ram-size", QString::number(request.ramSize));
        option("type",
               QString::number(console.saveTypeList == pantograb::SettingsList::RamType ? request.ramType
                                                                                        : request.type));
    }
    // Options carry only file names, not folders; WriteSave's output file is named "backup".
    if (!output.isEmpty())
        option(job == TabGui::Job::WriteSave ? "backup" : "output", pantograb::file_name_only(output));
    if (!input.isEmpty())
        option("input", pantograb::file_name_only(input));
    // Both full paths are kept, in this order, even when one is empty.
    setup.paths = QStringList{output, input};
    return setup;
}

} // namespace

void TabGui::createRecordOption() {
    recordCheck = new QCheckBox(tr("Record the next run for a problem report"), this);
    recordCheck->setToolTip(
        tr("The record holds the reader's answers to every command and read, the log and "
           "the result; of reads over 2 KiB only their checksums, so it holds no game. It "
           "is written beside the file the run saves (Info: in the data folder)."));
    recordDataCheck =
        new QCheckBox(tr("with the bytes of every read (the record then holds the game)"), this);
    // The data box is usable only while the record box is checked, and unchecking the record box
    // clears it, so withData can only be set together with a record.
    recordDataCheck->setEnabled(false);
    connect(recordCheck, &QCheckBox::toggled, recordDataCheck, [this](bool on) {
        recordDataCheck->setEnabled(on);
        if (!on)
            recordDataCheck->setChecked(false);
    });
    buttonColumn->addWidget(recordCheck);
    buttonColumn->addWidget(recordDataCheck);
}

void TabGui::recordNextRun(pantograb::WorkerBase &worker, Job job, const pantograb::SaveBoard &panel,
                           const QString &output, const QString &input) {
    const pantograb::ConsoleEntry *console = pantograb::console_by_code(panel.console);
    // Nothing is recorded when the box is unchecked, the panel's console code has no table entry
    // or a record is already open; in the last two cases the box stays checked for a later run.
    if (!recordCheck->isChecked() || !console || record_)
        return;
    const QString &path = output;
    pantograb::RecordSetup setup = window_setup(job, *console, panel, output, input);
    setup.withData = recordDataCheck->isChecked();
    // The box clears before the record is opened, so one check starts at most one record even when
    // opening fails.
    recordCheck->setChecked(false);
    // Only an Info run has no output; otherwise a save file game.srm gets its record as
    // game.srm.record.jsonl.
    setup.path = path.isEmpty() ? info_record_path(*console) : path + QStringLiteral(".record.jsonl");
    auto record = std::make_unique<pantograb::RunRecord>();
    QString problem;
    if (!record->open(setup, problem)) {
        info(tr("The record cannot be written to %1: %2").arg(pantograb::shown_line(setup.path), problem));
        return;
    }
    info(tr("Recording this run for a problem report to:") + QStringLiteral("\n") +
         pantograb::shown_line(setup.path));
    // record_ is set only once open succeeded; RecordedRun refers to *record_, so it must go
    // before record_ does.
    record_ = std::move(record);
    recorded_ = std::make_unique<pantograb::RecordedRun>(worker, *record_);
    // The connection is kept so endRecord can drop it: QThread::finished fires on every run of
    // this worker, and a later run must not end a later record.
    recordEnd_ = connect(&worker, &QThread::finished, this, &TabGui::endRecord);
}

void TabGui::endRecord() {
    // Order matters: the connection goes first, then the RecordedRun that refers to the record,
    // then the record is closed and released; a failed close is only reported in the log.
    disconnect(recordEnd_);
    recorded_.reset();
    if (record_ && !record_->close())
        info(
            tr("The record %1 could not be written completely.").arg(pantograb::shown_line(record_->path())));
    record_.reset();
}
