// The record of one run for a problem report: JSON Lines, one event a line, in the order the run
// made them. The first line names the program, the system, the libraries, the reader, the verb
// and its options and the time; then every device operation (each command sector decoded and in
// hex, each read with its offset, length, time and CRC-32, each failure with the system's words),
// the run's log lines and its result; the last line closes the record.
//
// Privacy: a read of kKeptReadBytes or less keeps its bytes (the device info block, headers,
// probes); a larger one keeps only its CRC-32, unless the record is made with data, which keeps
// every read's bytes (zlib, base64). Paths are cut to file names.
//
// Thread use: the device events come on the run's thread, the log events and results on the
// worker's thread too (direct connections); every member locks, so any thread may call.
#pragma once

#include "device_recorder.h"
#include "info_findings.h"
#include "log_text.h"
#include "results.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <utility>

namespace pantograb {

class WorkerBase;

constexpr int kRecordFormat = 1;
constexpr std::size_t kKeptReadBytes = 2048;

// What a front end says about the run it records.
struct RecordSetup {
    QString path; // the record file
    bool withData = false;
    QString program; // "pantograb-cli", "pantograb"
    QString verb;    // "dump", "info", ...
    QString console; // the command line's name of the console, or empty
    // The options as given, paths already cut to file names.
    QVector<std::pair<QString, QString>> options;
    // Paths that log lines may name: each is written as its file name.
    QStringList paths;
};

// A path cut to its file name.
QString file_name_only(const QString &path);

class RunRecord : public DeviceRecorder {
public:
    RunRecord() = default;
    ~RunRecord() override;
    RunRecord(const RunRecord &) = delete;
    RunRecord &operator=(const RunRecord &) = delete;

    // Creates the file; false, with why, when it cannot be created.
    bool open(const RecordSetup &setup, QString &problem);
    const QString &path() const { return setup_.path; }

    void deviceEvent(const DeviceEvent &event) override;
    void logged(const LogEvent &event);
    // A Dump, ReadSave or WriteSave run's result; an Info run's findings (and whether it found
    // the reader); what find printed.
    void ended(const DumpResult &result);
    void ended(const ReadSaveResult &result);
    void ended(const WriteSaveResult &result);
    void found(const InfoResult &result, bool readerFound);
    void foundDrive(bool found, const QString &root);

    // Writes the last line and closes the file: true when every line reached it.
    bool close();

private:
    enum class Flush { Now, Soon };

    // The result line: what every run learned, what it read or wrote, and a dump's verdict.
    void ended(const RunResult &result, const char *contents, const char *verdict);
    void line(const std::string &json, Flush flush = Flush::Now);
    void writeHeader(const std::string &label, const std::string &firmware);
    void read(const DeviceEvent &event);
    void command(const DeviceEvent &event);
    std::string cut(const QString &text) const;

    std::mutex mutex_;
    RecordSetup setup_;
    std::FILE *file_ = nullptr;
    bool headed_ = false;
    bool failed_ = false;
    long long lines_ = 0;
    // When a line last reached the system.
    std::chrono::steady_clock::time_point flushed_{};
    // Lines that come before the reader is known, which the first line names.
    std::vector<std::string> pending_;
    // With data: the line of each read's bytes kept, by their CRC-32, length and Adler-32.
    std::map<std::tuple<std::uint32_t, std::size_t, std::uint32_t>, long long> kept_;
};

// Records the runs of `worker` while it lives: its device operations, its log events and its
// result, as the run makes them.
class RecordedRun {
public:
    RecordedRun(WorkerBase &worker, RunRecord &record);
    ~RecordedRun();
    RecordedRun(const RecordedRun &) = delete;
    RecordedRun &operator=(const RecordedRun &) = delete;

private:
    WorkerBase &worker_;
    QVector<QMetaObject::Connection> connections_;
};

} // namespace pantograb
