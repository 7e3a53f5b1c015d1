#include "tab_gui.h"

#include "console.h"
#include "console_table.h"
#include "log_text.h"
#include "settings.h"

#include "gb/gb_workers.h"
#include "gba/gba_workers.h"
#include "md/md_workers.h"
#include "msx/msx_workers.h"
#include "sfc/sfc_workers.h"
#include "sms/sms_workers.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <type_traits>

namespace {

// The Dump workers of consoles with a cartridge-type list of their own carry `mmcType`.
template <class Dump, class = void> struct TakesType : std::false_type {};
template <class Dump> struct TakesType<Dump, std::void_t<decltype(&Dump::mmcType)>> : std::true_type {};

} // namespace

TabGui::TabGui(QWidget *parent)
    : QWidget(parent) {
    askSaveFileName = [](QWidget *dialogParent, const QString &caption, const QString &dir,
                         const QString &filter) {
        return QFileDialog::getSaveFileName(dialogParent, caption, dir, filter);
    };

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
    progressBar = new QProgressBar;
    cancelButton = new QPushButton(tr("Cancel"));

    buttonColumn->setSpacing(20);
    for (QPushButton *button : {infoButton, dumpButton, flashButton, readSramButton, writeSramButton})
        buttonColumn->addWidget(button);
    topRow->addWidget(settings);
    topRow->addLayout(buttonColumn);
    bottomRow->addWidget(progressBar);
    bottomRow->addWidget(cancelButton);
    mainLayout->addLayout(topRow);
    mainLayout->addWidget(logView);
    mainLayout->addLayout(bottomRow);
    mainLayout->addStretch();
    setLayout(mainLayout);

    setProgress(0, 1);
    setButtonsEnabled(true);
    consoleCode = pantograb::kCodeMd;

    addConsole(pantograb::kCodeSfc, QT_TR_NOOP("SFC Rom (*.sfc)"), sfcInfo, sfcDump);
    addConsole(pantograb::kCodeGb, QT_TR_NOOP("GB Rom (*.gb);;GBC Rom (*.gbc)"), gbcInfo, gbcDump);
    addConsole(pantograb::kCodeGba, QT_TR_NOOP("GBA Rom (*.gba)"), gbaInfo, gbaDump);
    addConsole(pantograb::kCodeSms, QT_TR_NOOP("SMS Rom (*.sms)"), smsInfo, smsDump);
    addConsole(pantograb::kCodeMsx, QT_TR_NOOP("MSX Rom (*.rom)"), msxInfo, msxDump);
    addConsole(pantograb::kCodeMd, QT_TR_NOOP("MD Rom (*.md)"), mdInfo, mdDump);

    connect(infoButton, &QPushButton::clicked, this, &TabGui::push_info);
    connect(dumpButton, &QPushButton::clicked, this, &TabGui::push_read_rom);
    connect(readSramButton, &QPushButton::clicked, this, &TabGui::push_read_ram);
    connect(flashButton, &QPushButton::clicked, this, &TabGui::push_write_flash);
    connect(writeSramButton, &QPushButton::clicked, this, &TabGui::push_write_ram);

    info(tr("Please select a console"));
    info(tr("Default is MD\r\n"));
}

TabGui::~TabGui() {
    for (auto &[worker, cancel] : workers_)
        cancel();
    for (auto &[worker, cancel] : workers_) {
        worker->wait();
        delete worker;
    }
}

template <class Worker> Worker *TabGui::addWorker() {
    auto *worker = new Worker;
    connect(worker, &Worker::set_progress, this, &TabGui::setProgress);
    connect(worker, &Worker::error, this, &TabGui::print_error);
    // Lines carry device and cartridge text: shown escaped, each stays one line.
    connect(worker, &Worker::log, this, [this](const QString &text) { info(pantograb::shown_line(text)); });
    connect(cancelButton, &QPushButton::clicked, worker, &Worker::canceled);
    workers_.emplace_back(worker, [worker] { worker->canceled(); });
    return worker;
}

template <class Info, class Dump>
void TabGui::addConsole(int code, const char *filter, Info *&info, Dump *&dump) {
    info = addWorker<Info>();
    dump = addWorker<Dump>();
    int *mmcType = nullptr;
    if constexpr (TakesType<Dump>::value)
        mmcType = &dump->mmcType;
    routes_.push_back({code, filter, info, &info->tabGui, dump, &dump->fileName, &dump->romSize, mmcType});
}

const TabGui::Route *TabGui::route(int code) const {
    for (const Route &r : routes_) {
        if (r.code == code)
            return &r;
    }
    return nullptr;
}

pantograb::SettingsModel *TabGui::settingsModel() {
    return settings->model();
}

void TabGui::setConsole(int code) {
    if (const pantograb::ConsoleEntry *console = pantograb::console_by_code(code))
        info(QStringLiteral("Select : ") + QString::fromUtf8(console->name));
    settings->setConsole(code);
    consoleCode = code;
}

void TabGui::setButtonsEnabled(bool on) {
    for (QPushButton *button : {infoButton, dumpButton, flashButton, readSramButton, writeSramButton})
        button->setEnabled(on);
    cancelButton->setEnabled(!on);
}

void TabGui::setProgress(int ile, int max) {
    show_progress(progressBar, ile, max);
}

void TabGui::info(QString text) {
    logView->appendLine(text);
}

void TabGui::print_error(int err) {
    logView->appendOutcome(err, tr(">Success!"), tr(">Operation failure."));
    setProgress(0, 1);
    setButtonsEnabled(true);
}

void TabGui::push_info() {
    const Route *r = route(consoleCode);
    if (!r || r->info->isRunning())
        return;
    *r->tabGui = this;
    r->info->start(QThread::NormalPriority);
}

void TabGui::push_read_rom() {
    const Route *r = route(consoleCode);
    // Its outcome re-enables the buttons a moment before its thread ends; a second
    // start then would be ignored and leave the buttons disabled for good.
    if (!r || r->dump->isRunning())
        return;
    const QString path = askSaveFileName(this, tr("Read ROM to..."), QStringLiteral("."), tr(r->filter));
    if (path.isEmpty())
        return;
    *r->fileName = path;
    *r->romSize = settings->model()->romSizeValue();
    if (r->mmcType)
        *r->mmcType = settings->model()->mmcTypeValue();
    setButtonsEnabled(false);
    r->dump->start(QThread::NormalPriority);
    info(tr("Reading data from ROM to file:") + QStringLiteral("\n") + pantograb::shown_line(path));
}

void TabGui::push_read_ram() {}

void TabGui::push_write_flash() {}

void TabGui::push_write_ram() {}
