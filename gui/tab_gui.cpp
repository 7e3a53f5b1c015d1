#include "tab_gui.h"

#include "console.h"
#include "console_table.h"
#include "console_workers.h"
#include "dump.h"
#include "file_names.h"
#include "log_text.h"
#include "progress_gate.h"
#include "restore_note.h"
#include "run_record.h"
#include "safe_save.h"
#include "save_restore.h"
#include "save_workers.h"
#include "settings.h"
#include "verdict_line.h"
#include "write_stages.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionProgressBar>
#include <QVBoxLayout>

#include <algorithm>

#include <cstdio>
#include <cstdlib>

TabGui::TabGui(QWidget *parent)
    : QWidget(parent) {
    useSystemDialogs();
    settings = new Settings(this);
    buttonColumn = new QVBoxLayout;
    topRow = new QHBoxLayout;
    bottomRow = new QHBoxLayout;
    mainLayout = new QVBoxLayout;

    infoButton = new QPushButton(tr("Info"), this);
    dumpButton = new QPushButton(tr("Dump"), this);
    flashButton = new QPushButton(tr("Flash"), this);
    readSramButton = new QPushButton(tr("Read SRAM"), this);
    writeSramButton = new QPushButton(tr("Write SRAM"), this);

    logView = new Console(this);
    verdictLine = new VerdictLine(this);
    progressBar = new QProgressBar;
    progressGate = new pantograb::ProgressGate(this);
    connect(progressGate, &pantograb::ProgressGate::progress, this, &TabGui::setProgress);
    cancelButton = new QPushButton(tr("Cancel"));
    reserveBarRoom();

    buttonColumn->setSpacing(20);
    for (QPushButton *button : {infoButton, dumpButton, flashButton, readSramButton, writeSramButton})
        buttonColumn->addWidget(button);
    createRecordOption();
    topRow->addWidget(settings);
    topRow->addLayout(buttonColumn);
    bottomRow->addWidget(progressBar);
    bottomRow->addWidget(cancelButton);
    mainLayout->addLayout(topRow);
    // The log takes any height above the minimum; the rows keep theirs.
    mainLayout->addWidget(logView, 1);
    mainLayout->addWidget(verdictLine);
    mainLayout->addLayout(bottomRow);
    setLayout(mainLayout);

    clock_.start();
    // Refreshes the figures between units too, so that a stall shows.
    meterTimer_.setInterval(500);
    connect(&meterTimer_, &QTimer::timeout, this, &TabGui::showMeter);
    setProgress(0, 1);
    setButtonsEnabled(true);
    consoleCode = pantograb::kCodeMd;

    watchCancel();
    createWorkers();

    connect(infoButton, &QPushButton::clicked, this, &TabGui::push_info);
    connect(dumpButton, &QPushButton::clicked, this, &TabGui::push_read_rom);
    connect(readSramButton, &QPushButton::clicked, this, &TabGui::push_read_ram);
    connect(flashButton, &QPushButton::clicked, this, &TabGui::push_write_flash);
    connect(writeSramButton, &QPushButton::clicked, this, &TabGui::push_write_ram);

    info(tr("Please select a console"));
    info(tr("Default is MD\r\n"));
}

// The platform's file dialogs and question box; tests put their own in place.
void TabGui::useSystemDialogs() {
    askSaveFileName = [](QWidget *dialogParent, const QString &caption, const QString &dir,
                         const QString &filter) {
        return QFileDialog::getSaveFileName(dialogParent, caption, dir, filter);
    };
    askOpenFileName = [](QWidget *dialogParent, const QString &caption, const QString &dir,
                         const QString &filter) {
        return QFileDialog::getOpenFileName(dialogParent, caption, dir, filter);
    };
    askConfirmation = [](QWidget *dialogParent, const QString &title, const QString &text) {
        return QMessageBox::question(dialogParent, title, text, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    };
}

// A cancel after which no read or write of the reader returns for a second: the run waits for
// a reader that does not answer, which the bar and the log then say, once a run.
void TabGui::watchCancel() {
    cancelWait_.setInterval(100);
    connect(cancelButton, &QPushButton::clicked, this, [this] {
        patience_.start(clock_.elapsed());
        cancelWait_.start();
    });
    connect(&cancelWait_, &QTimer::timeout, this, [this] {
        if (!cancelButton->isEnabled()) {
            cancelWait_.stop();
            patience_.reset();
            return;
        }
        if (!patience_.runsOut(clock_.elapsed()))
            return;
        const QString waiting = tr("Waiting for the reader to answer...");
        meterTimer_.stop();
        progressBar->setFormat(waiting);
        info(waiting);
    });
}

// One Info, Dump, Save-RAM and Write-SRAM worker per console, kept for the life of the tab.
void TabGui::createWorkers() {
    for (const pantograb::ConsoleEntry &console : pantograb::kConsoles) {
        const pantograb::ConsoleWorkers *workers = pantograb::console_workers(console.code);
        Route r{&console, workers->makeInfo(), workers->makeDump(), workers->makeSave(),
                workers->makeRestore()};
        connectRun(r.info.get());
        connectRun(r.dump.get());
        connectRun(r.save.get());
        connectRun(r.restore.get());
        // The outcome and the verdict come from what the run learned; the worker's `error`
        // repeats the outcome for whatever else listens. An Info run shows its findings in the
        // panel instead.
        connect(r.dump.get(), &pantograb::DumpWorker::ended, this, &TabGui::showResult);
        connect(r.save.get(), &saveRamThread::ended, this, &TabGui::showOutcome);
        connect(r.restore.get(), &writeRamThread::ended, this, &TabGui::showOutcome);
        routes_.push_back(std::move(r));
        connect(routes_.back().info.get(), &QThread::finished, this, [this] {
            --infoRuns_;
            updateCancel();
        });
        connect(routes_.back().restore.get(), &QThread::finished, this, [this] {
            if (closeWhenDone_)
                emit closeWhenDone();
        });
    }
}

TabGui::~TabGui() {
    // A save being written goes back before anything else: the window is gone by now, and a
    // program that ended here would leave the RAM half-written.
    if (pantograb::WorkerBase *restore = writingRestore()) {
        restore->canceled();
        waitForPutBack(*restore);
    }
    for (const Route &r : routes_) {
        r.info->canceled();
        r.dump->canceled();
        r.save->canceled();
        r.restore->canceled();
    }
    // Long enough for a save under way to end (a cancel stops it before the image takes a
    // name); a read that never returns is a reader that does not answer.
    QDeadlineTimer deadline(10000);
    bool hung = false;
    for (const Route &r : routes_)
        hung = !r.info->wait(deadline) || !r.dump->wait(deadline) || !r.save->wait(deadline) ||
               !r.restore->wait(deadline) || hung;
    if (!hung)
        return;
    // Closing the window hid it already; a tab destroyed otherwise hides it here.
    if (QWidget *top = window(); top->isVisible())
        top->hide();
    pantograb::remove_unfinished_save();
    std::fflush(nullptr);
    std::_Exit(0);
}

pantograb::WorkerBase *TabGui::writingRestore() const {
    if (!pantograb::restore_writing())
        return nullptr;
    for (const Route &r : routes_)
        if (r.restore->isRunning())
            return r.restore.get();
    return nullptr;
}

void TabGui::waitForPutBack(pantograb::WorkerBase &restore) const {
    pantograb::ReaderPatience stall;
    QElapsedTimer waited;
    waited.start();
    stall.start(0);
    while (!restore.wait(100)) {
        if (!pantograb::restore_writing() || !stall.runsOut(waited.elapsed()))
            continue;
        char state[4096 + 512];
        if (pantograb::restore_state_text(state, sizeof state) > 0)
            std::fprintf(stderr, "pantograb: the reader stopped answering: %s.\n", state);
        return;
    }
}

bool TabGui::mayClose(bool ask) {
    pantograb::WorkerBase *restore = writingRestore();
    if (!restore)
        return true;
    if (closeWhenDone_)
        return false;
    if (ask &&
        !askConfirmation(this, tr("Write SRAM"),
                         tr("A save is being written to the cartridge. Stop and put the old save back?")))
        return false;
    closeWhenDone_ = true;
    restore->canceled();
    patience_.start(clock_.elapsed());
    cancelWait_.start();
    return false;
}

void TabGui::connectRun(pantograb::WorkerBase *worker) {
    connect(worker, &pantograb::WorkerBase::set_progress, progressGate, &pantograb::ProgressGate::offer,
            Qt::DirectConnection);
    // The bar that follows is the cartridge read again.
    connect(worker, &pantograb::WorkerBase::read_pass, this, [this] { passLabel_ = tr("Second read"); });
    // A save restore names its stage on the bar.
    connect(worker, &pantograb::WorkerBase::write_stage, this, [this](pantograb::WriteStage stage) {
        if (stage == pantograb::WriteStage::Restore)
            info(tr("Putting the old save back on the cartridge..."));
        passLabel_ =
            QCoreApplication::translate(pantograb::kWriteStageContext, pantograb::write_stage_name(stage));
    });
    // The Parts' signal: lines carry device and cartridge text, shown escaped, each one line.
    connect(worker, &pantograb::WorkerBase::log, this,
            [this](const QString &text) { info(pantograb::shown_line(text)); });
    connect(cancelButton, &QPushButton::clicked, worker, &pantograb::WorkerBase::canceled);
}

const TabGui::Route *TabGui::route(int code) const {
    for (const Route &r : routes_) {
        if (r.console->code == code)
            return &r;
    }
    return nullptr;
}

pantograb::InfoWorker *TabGui::infoWorker(int code) const {
    const Route *r = route(code);
    return r ? r->info.get() : nullptr;
}

pantograb::DumpWorker *TabGui::dumpWorker(int code) const {
    const Route *r = route(code);
    return r ? r->dump.get() : nullptr;
}

saveRamThread *TabGui::saveWorker(int code) const {
    const Route *r = route(code);
    return r ? r->save.get() : nullptr;
}

writeRamThread *TabGui::restoreWorker(int code) const {
    const Route *r = route(code);
    return r ? r->restore.get() : nullptr;
}

pantograb::SettingsModel *TabGui::settingsModel() {
    return settings->model();
}

void TabGui::setConsole(int code) {
    if (const pantograb::ConsoleEntry *console = pantograb::console_by_code(code))
        info(QStringLiteral("Select : ") + QString::fromUtf8(console->name));
    settings->setConsole(code);
    consoleCode = code;
    verdictLine->clearVerdict();
}

void TabGui::setButtonsEnabled(bool on) {
    for (QPushButton *button : {infoButton, dumpButton, flashButton, readSramButton, writeSramButton})
        button->setEnabled(on);
    updateCancel();
}

// An Info run may wait for the reader while another program uses it, so Cancel reaches it
// too: Cancel is usable while a dump or an Info run goes on.
void TabGui::updateCancel() {
    cancelButton->setEnabled(!dumpButton->isEnabled() || infoRuns_ > 0);
}

void TabGui::setProgress(int ile, int max) {
    show_progress(progressBar, ile, max);
    if (!meter_.report(clock_.elapsed(), ile, max)) {
        meterTimer_.stop();
        progressBar->resetFormat();
        passLabel_.clear();
        return;
    }
    if (!meterTimer_.isActive())
        meterTimer_.start();
    showMeter();
}

void TabGui::showMeter() {
    progressBar->setFormat(barText(passLabel_, meter_.text(clock_.elapsed())));
}

QString TabGui::barText(const QString &label, const QString &figures) {
    return label.isEmpty() ? figures : label + QStringLiteral(" \u00B7 ") + figures;
}

QStringList TabGui::barLabels() {
    QStringList labels{tr("Second read")};
    for (const pantograb::WriteStage stage :
         {pantograb::WriteStage::Backup, pantograb::WriteStage::Probe, pantograb::WriteStage::Write,
          pantograb::WriteStage::ReadBack, pantograb::WriteStage::Restore})
        labels << QCoreApplication::translate(pantograb::kWriteStageContext,
                                              pantograb::write_stage_name(stage));
    return labels;
}

// The bar is at least as wide as its widest text, in the language shown, so that the window's
// smallest size shows it whole.
void TabGui::reserveBarRoom() {
    int widest = 0;
    for (const QString &label : barLabels())
        for (const QString &figures : pantograb::ProgressMeter::widestTexts())
            widest = std::max(widest, progressBar->fontMetrics().horizontalAdvance(barText(label, figures)));
    QStyleOptionProgressBar option;
    option.initFrom(progressBar);
    option.rect = QRect(0, 0, widest * 2, progressBar->sizeHint().height());
    option.textVisible = true;
    const QRect label =
        progressBar->style()->subElementRect(QStyle::SE_ProgressBarLabel, &option, progressBar);
    // What the style keeps of the bar beside the text, and a character's room to spare.
    const int frame = option.rect.width() - label.width();
    progressBar->setMinimumWidth(widest + frame + progressBar->fontMetrics().averageCharWidth());
}

void TabGui::info(QString text) {
    logView->appendLine(text);
}

void TabGui::showResult(const pantograb::DumpResult &result) {
    if (result.saved()) {
        const pantograb::Verdict verdict = pantograb::verdict_of(result);
        verdictLine->showVerdict(static_cast<int>(verdict.standing), verdict.summary);
    }
    showOutcome(result);
}

void TabGui::showOutcome(const pantograb::RunResult &result) {
    print_error(result.saved() ? 1 : 0);
}

void TabGui::print_error(int err) {
    cancelWait_.stop();
    patience_.reset();
    logView->appendOutcome(err, tr(">Success!"), tr(">Operation failure."));
    setProgress(0, 1);
    setButtonsEnabled(true);
}

void TabGui::push_info() {
    const Route *r = route(consoleCode);
    if (!r || r->info->isRunning())
        return;
    r->info->tabGui = this;
    verdictLine->clearVerdict();
    recordNextRun(*r->info, Job::Info, panelBoard(*r), QString());
    r->info->start(QThread::NormalPriority);
    ++infoRuns_;
    updateCancel();
}

void TabGui::push_read_rom() {
    const Route *r = route(consoleCode);
    // Its outcome re-enables the buttons a moment before its thread ends; a second
    // start then would be ignored and leave the buttons disabled for good.
    if (!r || r->dump->isRunning())
        return;
    // A cartridge whose images take an extension of their own (Game Boy Color only) gets it,
    // with its filter first, which the dialog selects.
    const QString found = settings->model()->cartridgeExtension();
    const QString extension = found.isEmpty() ? pantograb::console_extension(r->console->code) : found;
    const QString path = askSaveFileName(this, tr("Read ROM to..."), proposedName(extension),
                                         filter_first(tr(r->console->filter), extension));
    if (path.isEmpty())
        return;
    lastSaveFolder_ = QFileInfo(path).absolutePath();
    r->dump->request = {r->console->code, settings->model()->romSizeValue(),
                        r->console->takesType ? settings->model()->mmcTypeValue() : 0, path};
    setButtonsEnabled(false);
    verdictLine->clearVerdict();
    recordNextRun(*r->dump, Job::Dump, panelBoard(*r), path);
    r->dump->start(QThread::NormalPriority);
    info(tr("Reading data from ROM to file:") + QStringLiteral("\n") + pantograb::shown_line(path));
}

QString TabGui::filter_first(const QString &filters, const QString &extension) {
    QStringList each = filters.split(QStringLiteral(";;"));
    const QString pattern = QStringLiteral("*.") + extension + QLatin1Char(')');
    for (int i = 1; i < each.size(); ++i)
        if (each.at(i).endsWith(pattern))
            each.move(i, 0);
    return each.join(QStringLiteral(";;"));
}

QString TabGui::proposedName(const QString &extension) const {
    const QString title = pantograb::file_name_from_title(settings->model()->cartridgeTitle());
    return QDir(lastSaveFolder_).filePath(title.isEmpty() ? QString() : title + QLatin1Char('.') + extension);
}

pantograb::SaveBoard TabGui::panelBoard(const Route &r) const {
    const pantograb::SettingsModel *model = settings->model();
    pantograb::SaveBoard request;
    request.console = r.console->code;
    request.romSize = model->romSizeValue();
    request.type = r.console->takesType ? model->mmcTypeValue() : 0;
    request.ramType = model->ramTypeValue();
    request.ramSize = model->ramSizeValue();
    return request;
}

// Only the register writes that show the save RAM reach the cartridge. A save the reader
// cannot reach is refused before a file is asked for.
void TabGui::push_read_ram() {
    const Route *r = route(consoleCode);
    if (!r || r->save->isRunning())
        return;
    pantograb::ReadSaveRequest request{panelBoard(*r)};
    const pantograb::SavePlan plan = pantograb::console_workers(r->console->code)->savePlan(request);
    if (plan.refusal) {
        info(pantograb::shown_line(pantograb::refusal_line(plan, plan.refusal)));
        print_error(0);
        return;
    }
    // A board with a file format of its own (the FM-PAC's .pac) is proposed in it.
    const QString saveRam = tr("Save RAM (*.sav *.srm)");
    request.output =
        plan.headerFilter
            ? askSaveFileName(this, tr("Read SRAM to..."),
                              proposedName(QString::fromLatin1(plan.headerExtension)),
                              pantograb::shared_tr(plan.headerFilter) + QStringLiteral(";;") + saveRam)
            : askSaveFileName(this, tr("Read SRAM to..."), proposedName(QStringLiteral("sav")), saveRam);
    if (request.output.isEmpty())
        return;
    lastSaveFolder_ = QFileInfo(request.output).absolutePath();
    r->save->request = request;
    setButtonsEnabled(false);
    verdictLine->clearVerdict();
    recordNextRun(*r->save, Job::ReadSave, request, request.output);
    r->save->start(QThread::NormalPriority);
    info(tr("Reading the save RAM to file:") + QStringLiteral("\n") + pantograb::shown_line(request.output));
}

void TabGui::push_write_flash() {}

QString TabGui::writeQuestion(const Route &r, const pantograb::WriteSaveRequest &request) const {
    const QString title = settings->model()->cartridgeTitle();
    // Without a title the board chosen names the cartridge.
    const pantograb::SettingsModel *model = settings->model();
    const pantograb::OptionEntry *boards = model->table(pantograb::SettingsList::MmcType);
    const QString named =
        title.isEmpty() && r.console->takesType && boards
            ? QString::fromUtf8(boards[model->row(pantograb::SettingsList::MmcType)].text).trimmed()
            : pantograb::shown_line(title);
    const QString cartridge =
        QString::fromUtf8(r.console->name) + (named.isEmpty() ? QString() : QStringLiteral(" · ") + named);
    return tr("Write this save file into the save RAM of the cartridge?\n\nCartridge: %1\nFile: %2 (%3 "
              "bytes)\n"
              "Backup of the save RAM first, to: %4\n\nA write that does not read back as the file puts the "
              "backup back.")
        .arg(cartridge, QDir::toNativeSeparators(request.input))
        .arg(QFileInfo(request.input).size())
        .arg(QDir::toNativeSeparators(request.output));
}

QString TabGui::writeRefusal(const Route &r) const {
    return pantograb::write_refusal(pantograb::console_workers(r.console->code)->savePlan(panelBoard(r)));
}

QString TabGui::fileProblem(const Route &r, const pantograb::WriteSaveRequest &request) const {
    pantograb::WorkerIo io;
    io.context = pantograb::WorkerIo::kSharedContext;
    return pantograb::save_file_problem(io, pantograb::console_workers(r.console->code)->savePlan(request),
                                        request);
}

void TabGui::refuseWrite(const QString &line) {
    info(pantograb::shown_line(line));
    print_error(0);
}

// The save RAM is backed up before anything is written (pantograb::run_save_restore). What can
// be refused without the cartridge is refused before the question: the console or board, then
// the file.
void TabGui::push_write_ram() {
    const Route *r = route(consoleCode);
    if (!r || r->restore->isRunning())
        return;
    if (const QString refusal = writeRefusal(*r); !refusal.isEmpty())
        return refuseWrite(refusal);
    const pantograb::SavePlan plan = pantograb::console_workers(r->console->code)->savePlan(panelBoard(*r));
    const QString path =
        askOpenFileName(this, tr("Write SRAM from..."), lastSaveFolder_,
                        plan.headerExtension
                            ? tr("Save RAM (*.sav *.srm *.%1)").arg(QString::fromLatin1(plan.headerExtension))
                            : tr("Save RAM (*.sav *.srm)"));
    if (path.isEmpty())
        return;
    lastSaveFolder_ = QFileInfo(path).absolutePath();
    pantograb::WriteSaveRequest request{panelBoard(*r)};
    request.input = path;
    if (const QString problem = fileProblem(*r, request); !problem.isEmpty())
        return refuseWrite(problem);
    // Where the backup goes; should a file have that name by then, the backup takes " (2)".
    request.output = pantograb::backup_name(path, QDateTime::currentDateTimeUtc());
    if (!askConfirmation(this, tr("Write SRAM"), writeQuestion(*r, request)))
        return;
    r->restore->request = request;
    setButtonsEnabled(false);
    verdictLine->clearVerdict();
    recordNextRun(*r->restore, Job::WriteSave, request, request.output, request.input);
    r->restore->start(QThread::NormalPriority);
    info(tr("Writing the save file to the save RAM:") + QStringLiteral("\n") + pantograb::shown_line(path));
}
