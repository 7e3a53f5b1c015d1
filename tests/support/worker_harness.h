// Runs a real worker thread to completion and collects what it signalled, in order; a
// settings host whose model a test can inspect after the run.
//
// Thread use: call from the test's main thread. The worker's signals and its requests to
// the settings model are queued to this thread and delivered before run_worker returns.
#pragma once

#include "settings_host.h"
#include "settings_model.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QObject>
#include <QPair>
#include <QStringList>

#include <zlib.h>

#include <cstdint>
#include <vector>

struct WorkerTrace {
    QStringList lines;               // log texts
    QList<QPair<int, int>> progress; // set_progress(ile, max)
    QList<int> outcomes;             // error(err)
    QStringList events; // all of them in emission order: "log TEXT", "progress ILE/MAX", "error ERR"
};

template <class Worker> WorkerTrace run_worker(Worker &worker) {
    WorkerTrace trace;
    QObject receiver; // lives on this thread, so the worker's signals arrive queued
    QObject::connect(&worker, &Worker::log, &receiver, [&trace](const QString &text) {
        trace.lines << text;
        trace.events << QStringLiteral("log ") + text;
    });
    QObject::connect(&worker, &Worker::set_progress, &receiver, [&trace](int ile, int max) {
        trace.progress << qMakePair(ile, max);
        trace.events << QStringLiteral("progress %1/%2").arg(ile).arg(max);
    });
    QObject::connect(&worker, &Worker::error, &receiver, [&trace](int err) {
        trace.outcomes << err;
        trace.events << QStringLiteral("error %1").arg(err);
    });
    worker.start();
    worker.wait();
    QCoreApplication::sendPostedEvents();
    return trace;
}

// The settings panel as an Info worker reaches it, without widgets.
class ModelHost : public pantograb::SettingsHost {
public:
    pantograb::SettingsModel model;
    pantograb::SettingsModel *settingsModel() override { return &model; }
};

// Runs an Info worker of class `Worker` that fills `host`, and returns its log lines and the
// panel's selections in the order they happened: "log TEXT" and "select LIST VALUE".
template <class Worker> QStringList run_info_worker(ModelHost &host, WorkerTrace *trace = nullptr) {
    Worker worker;
    worker.tabGui = &host;
    QStringList order;
    QObject context;
    QObject::connect(&worker, &Worker::log, &context,
                     [&order](const QString &text) { order << "log " + text; });
    QObject::connect(
        &host.model, &pantograb::SettingsModel::rowSelected, &context,
        [&](pantograb::SettingsList list, int row) {
            order << QString("select %1 %2").arg(int(list)).arg(host.model.table(list)[row].value);
        });
    const WorkerTrace result = run_worker(worker);
    if (trace)
        *trace = result;
    return order;
}

// A file's bytes; empty when it cannot be read.
inline QByteArray file_bytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray bytes_of(const std::vector<std::uint8_t> &image) {
    return QByteArray(reinterpret_cast<const char *>(image.data()), static_cast<int>(image.size()));
}

// The "File CRC: 0x" line of a dump of `image`, by zlib's CRC-32.
inline QString crc_line(const std::vector<std::uint8_t> &image) {
    const uLong crc = ::crc32(0L, image.data(), static_cast<uInt>(image.size()));
    return QStringLiteral("File CRC: 0x") + QString::number(crc, 16);
}
