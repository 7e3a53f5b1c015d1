// The emulated reader mounted as a real FUSE drive for the end-to-end tests, and the
// cartridge images it serves, built by pantograb-mkrom.
#pragma once

#include "cli_process.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace e2e {

// Why the emulator cannot be mounted here, or empty when it can.
inline QString fuse_missing() {
    if (!QFile::exists("/dev/fuse"))
        return "/dev/fuse is missing: the emulator cannot be mounted here.";
    if (QStandardPaths::findExecutable("fusermount3").isEmpty())
        return "fusermount3 is missing: the emulator cannot be mounted here.";
    return QString();
}

// Skips the whole test where the emulator cannot be mounted; for initTestCase.
#define E2E_SKIP_WITHOUT_FUSE()                                                                              \
    do {                                                                                                     \
        const QString missing = e2e::fuse_missing();                                                         \
        if (!missing.isEmpty())                                                                              \
            QSKIP(qPrintable(missing));                                                                      \
    } while (false)

// The emulator mounted on a fresh directory for the life of the object.
class EmulatedDrive {
public:
    // Empty when the drive came up, else what went wrong.
    QString mount(const QStringList &options) {
        if (!QDir().mkpath(root()))
            return "cannot create the mount point";
        devsim_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        devsim_.start(QStringLiteral(PANTOGRAB_DEVSIM), QStringList{root()} + options);
        // Only a guard against a drive that never comes: a sanitized emulator loading a large
        // image beside other tests can take many seconds.
        for (int i = 0; i < 1200; ++i) {
            if (QFile::exists(root() + "/D-DRIVER.DMP"))
                return QString();
            if (devsim_.state() == QProcess::NotRunning)
                return "pantograb-devsim ended: " + QString::number(devsim_.exitCode());
            QThread::msleep(50);
        }
        return "D-DRIVER.DMP did not appear";
    }

    ~EmulatedDrive() {
        if (devsim_.state() == QProcess::NotRunning)
            return;
        QProcess::execute("fusermount3", {"-u", root()});
        if (!devsim_.waitForFinished(5000)) {
            devsim_.kill();
            devsim_.waitForFinished();
            QProcess::execute("fusermount3", {"-u", "-z", root()});
        }
    }

    QString root() const { return dir_.filePath("drive"); }
    // The emulator's process, for a test that stops it as a reader that stops answering.
    qint64 processId() const { return devsim_.processId(); }
    QString file(const QString &name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QProcess devsim_;
};

} // namespace e2e
