#include "tab_update.h"

#include "console.h"

#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

void UpdateThread::run() {
    emit log(tr("Start update."));
    for (int step = 0; step < 100; ++step) {
        msleep(stepMilliseconds);
        if (isInterruptionRequested())
            return;
        emit set_progress(step, 100);
    }
    emit set_progress(1, 1);
    emit error(1);
}

TabUpdate::TabUpdate(QWidget *parent)
    : QWidget(parent) {
    updateButton = new QPushButton(tr("Update Firmware"), this);
    logView = new Console(this);
    progressBar = new QProgressBar(this);

    buttonBox = new QVBoxLayout;
    logBox = new QVBoxLayout;
    progressBox = new QVBoxLayout;
    mainLayout = new QVBoxLayout;
    buttonBox->addWidget(updateButton);
    logBox->addWidget(logView);
    progressBox->addWidget(progressBar);
    mainLayout->addLayout(buttonBox);
    mainLayout->addLayout(logBox);
    mainLayout->addLayout(progressBox);
    setLayout(mainLayout);

    connect(updateButton, &QPushButton::clicked, this, &TabUpdate::push_update);

    worker = new UpdateThread;
    connect(worker, &UpdateThread::log, this, &TabUpdate::info);
    connect(worker, &UpdateThread::set_progress, this, &TabUpdate::setProgress);
    connect(worker, &UpdateThread::error, this, &TabUpdate::print_error);

    setProgress(0, 1);
    info(tr("First turn off anti-virus software."));
    info(tr("Next press \"Update Firmware\" to update firmware."));
    info(tr("\r\n"));
}

TabUpdate::~TabUpdate() {
    worker->requestInterruption();
    worker->wait();
    delete worker;
}

void TabUpdate::push_update() {
    updateButton->setEnabled(false);
    worker->start(QThread::NormalPriority);
}

void TabUpdate::setProgress(int ile, int max) {
    show_progress(progressBar, ile, max);
}

void TabUpdate::info(QString text) {
    logView->appendLine(text);
}

void TabUpdate::print_error(int err) {
    logView->appendOutcome(err, tr(">Success!"), tr(">Operation failure."));
    setProgress(0, 1);
    updateButton->setEnabled(true);
}
