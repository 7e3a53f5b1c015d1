// Runs the real pantograb-cli binary and collects what it printed.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <zlib.h>

namespace e2e {

struct CliRun {
    int exitCode = -1; // -1 when the process crashed or hung
    QStringList lines; // stdout, one entry per line
    QString err;       // stderr
};

// The caller's environment without PANTOGRAB_DEVICE, so that only what a test sets counts, and
// with a data folder of its own, so that the user's known-dump lists do not count either.
inline QProcessEnvironment clean_environment() {
    static const QTemporaryDir data;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("PANTOGRAB_DEVICE"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    return env;
}

inline CliRun run_cli(const QStringList &arguments, const QProcessEnvironment &env = clean_environment(),
                      const QString &workingDirectory = QString()) {
    QProcess process;
    process.setProcessEnvironment(env);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(QStringLiteral(PANTOGRAB_CLI), arguments);
    CliRun run;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    run.lines = out.split(QLatin1Char('\n'));
    if (!run.lines.isEmpty() && run.lines.last().isEmpty())
        run.lines.removeLast();
    if (process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    return run;
}

// The process's end as a shell reports it: 128 + the signal for a death by that signal.
inline int shell_status(const QProcess &process) {
    return process.exitStatus() == QProcess::CrashExit ? 128 + process.exitCode() : process.exitCode();
}

// The files in `dir`, hidden ones included.
inline QStringList files_in(const QString &dir) {
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

inline QByteArray read_all(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Process `pid` and its children (pantograb-cli runs a device command in a child), by number.
inline QStringList process_and_children(qint64 pid) {
    return QStringList{QString::number(pid)} +
           QString::fromLatin1(read_all(QStringLiteral("/proc/%1/task/%1/children").arg(pid)))
               .split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

inline bool write_all(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The "File CRC: 0x" line for these bytes.
inline QString crc_line(const QByteArray &bytes) {
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef *>(bytes.constData()),
                            static_cast<uInt>(bytes.size()));
    return QStringLiteral("File CRC: 0x") + QString::number(static_cast<quint32>(crc), 16);
}

const QString kSeparatorLine(40, QLatin1Char('-'));

#ifdef PANTOGRAB_MKROM
// Builds an image with pantograb-mkrom; empty on failure.
inline QByteArray make_image(const QString &path, const QStringList &options) {
    QProcess mkrom;
    mkrom.setStandardOutputFile(QProcess::nullDevice());
    mkrom.start(QStringLiteral(PANTOGRAB_MKROM), options + QStringList{"--output", path});
    if (!mkrom.waitForFinished() || mkrom.exitStatus() != QProcess::NormalExit || mkrom.exitCode() != 0)
        return QByteArray();
    return read_all(path);
}
#endif

} // namespace e2e
