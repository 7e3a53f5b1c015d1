// Runs a real worker thread to completion and collects what it signalled, in order, and
// checks that the Japanese catalogue translates every text it logged; a settings host whose
// model a test can inspect after the run.
//
// Thread use: call from the test's main thread. The worker's signals and its requests to
// the settings model are queued to this thread and delivered before run_worker returns.
#pragma once

#include "dump.h"
#include "settings_host.h"
#include "settings_model.h"
#include "worker_io.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QTranslator>

#include <zlib.h>

#include <cstdint>
#include <vector>

struct WorkerTrace {
    QStringList lines;               // log texts, but for the timing line
    QString timing;                  // "Read N bytes in T s (R MB/s).", whose figures vary
    QList<QPair<int, int>> progress; // set_progress(ile, max)
    QList<int> outcomes;             // error(err)
    QList<int> standings;            // the verdict of a saved image (verdict_of its result)
    // all of them in emission order: "log TEXT", "progress ILE/MAX", "error ERR",
    // "verification STANDING SUMMARY", "pass N" (read_pass)
    QStringList events;
};

// The line a successful dump logs just before its outcome.
inline bool is_timing_line(const QString &text) {
    static const QRegularExpression timing(
        QStringLiteral("^Read \\d+ bytes in \\d+\\.\\d\\d s \\(\\d+\\.\\d\\d MB/s\\)\\.$"));
    return timing.match(text).hasMatch();
}

// Notes every text a worker translates while it runs, and translates none of them, so the
// lines stay in English. check() then fails the test for each text that the Japanese
// catalogue lacks, in the worker's context and in the shared one (as WorkerIo::tr looks).
class TranslationRecorder : public QTranslator {
public:
    TranslationRecorder() { QCoreApplication::installTranslator(this); }
    ~TranslationRecorder() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char *context, const char *source, const char *, int) const override {
        QMutexLocker lock(&mutex_);
        // Qt's own classes (QSaveFile's error texts, say) bring their own catalogues.
        const QByteArray name(context);
        const bool qtOwn = name.size() > 1 && name[0] == 'Q' && name[1] >= 'A' && name[1] <= 'Z';
        if (!qtOwn && name != pantograb::WorkerIo::kSharedContext)
            looked_.insert(qMakePair(QByteArray(context), QByteArray(source)));
        return QString();
    }

    void check() const {
        QTranslator catalogue;
        const QString path = QStringLiteral(PANTOGRAB_CATALOGUE);
        if (!catalogue.load(path)) {
            QTest::qFail(qPrintable("cannot load " + path), __FILE__, __LINE__);
            return;
        }
        QStringList missing;
        QMutexLocker lock(&mutex_);
        for (const auto &text : looked_) {
            if (catalogue.translate(text.first, text.second).isEmpty() &&
                catalogue.translate(pantograb::WorkerIo::kSharedContext, text.second).isEmpty())
                missing << QString::fromUtf8(text.first + ": " + text.second);
        }
        if (!missing.isEmpty()) {
            missing.sort();
            QTest::qFail(
                qPrintable("texts the worker logged lack a Japanese translation (context: source):\n  " +
                           missing.join(QStringLiteral("\n  ")) +
                           "\nRun scripts/update-catalogue.sh and translate them in "
                           "translations/pantograb_jpn.ts; a text that reaches io.tr through a "
                           "variable needs QT_TR_NOOP where it is written."),
                __FILE__, __LINE__);
        }
    }

private:
    mutable QMutex mutex_;
    mutable QSet<QPair<QByteArray, QByteArray>> looked_;
};

template <class Worker> WorkerTrace run_worker(Worker &worker) {
    WorkerTrace trace;
    TranslationRecorder translations;
    QObject receiver; // lives on this thread, so the worker's signals arrive queued
    QObject::connect(&worker, &Worker::log, &receiver, [&trace](const QString &text) {
        if (is_timing_line(text))
            trace.timing = text;
        else
            trace.lines << text;
        trace.events << QStringLiteral("log ") + text;
    });
    QObject::connect(&worker, &Worker::set_progress, &receiver, [&trace](int ile, int max) {
        trace.progress << qMakePair(ile, max);
        trace.events << QStringLiteral("progress %1/%2").arg(ile).arg(max);
    });
    if (auto *dump = qobject_cast<pantograb::DumpWorker *>(&worker))
        QObject::connect(
            dump, &pantograb::DumpWorker::ended, &receiver, [&trace](const pantograb::DumpResult &result) {
                if (!result.saved())
                    return;
                const pantograb::Verdict verdict = pantograb::verdict_of(result);
                trace.standings << static_cast<int>(verdict.standing);
                trace.events << QStringLiteral("verification %1 ").arg(static_cast<int>(verdict.standing)) +
                                    verdict.summary;
            });
    QObject::connect(&worker, &Worker::read_pass, &receiver,
                     [&trace](int pass) { trace.events << QStringLiteral("pass %1").arg(pass); });
    QObject::connect(&worker, &Worker::error, &receiver, [&trace](int err) {
        trace.outcomes << err;
        trace.events << QStringLiteral("error %1").arg(err);
    });
    worker.start();
    worker.wait();
    QCoreApplication::sendPostedEvents();
    translations.check();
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

// A ReadSave request in one call: the board (console, ROM size, cartridge type, RAM type, RAM
// size) and the output.
inline pantograb::ReadSaveRequest save_request(int console, int romSize, int type, const QString &output,
                                               int ramType, int ramSize) {
    pantograb::ReadSaveRequest request;
    request.console = console;
    request.romSize = romSize;
    request.type = type;
    request.ramType = ramType;
    request.ramSize = ramSize;
    request.output = output;
    return request;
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
