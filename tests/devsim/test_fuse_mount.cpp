// The real pantograb-devsim binary mounted as a FUSE drive: uncached reads, commands, a bad
// sector, the trace, injected faults, save RAM and a clean unmount on SIGTERM.
#include "devsim/commands.h"
#include "devsim/mkrom/builder.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

struct Free {
    void operator()(void *p) const { std::free(p); }
};

// A read as the client makes it: O_DIRECT into an aligned buffer. -errno on failure.
long long directRead(const QString &path, off_t offset, std::size_t length, QByteArray *out = nullptr) {
    void *raw = nullptr;
    if (posix_memalign(&raw, 4096, length) != 0)
        return -ENOMEM;
    std::unique_ptr<void, Free> buffer(raw);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECT);
    if (fd < 0)
        return -errno;
    const ssize_t n = ::pread(fd, raw, length, offset);
    const int error = errno;
    ::close(fd);
    if (n < 0)
        return -error;
    if (out)
        *out = QByteArray(static_cast<const char *>(raw), int(n));
    return n;
}

// A command as the client writes it: create or truncate CMD.CMD, one write, fsync.
long long writeCommand(const QString &root, std::vector<std::uint8_t> sector) {
    const int fd =
        ::open(QFile::encodeName(root + "/CMD.CMD").constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return -errno;
    const ssize_t n = ::write(fd, sector.data(), sector.size());
    const int error = errno;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return n < 0 ? -error : synced ? n : -EIO;
}

bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

QByteArray fileBytes(const QString &path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

QByteArray bytesOf(const std::vector<std::uint8_t> &bytes) {
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), int(bytes.size()));
}

bool mounted(const QString &path) {
    QFile table("/proc/self/mounts");
    return table.open(QIODevice::ReadOnly) && table.readAll().contains((" " + path + " ").toUtf8());
}

// One mount of the emulator in a temporary directory, unmounted at the end.
class Mount {
public:
    bool start(const QStringList &options) {
        program_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program_.start(PANTOGRAB_DEVSIM_BINARY, QStringList{root()} + options);
        for (int i = 0; i < 100; ++i) {
            if (mounted(root()))
                return true;
            if (program_.state() == QProcess::NotRunning)
                return false;
            QThread::msleep(50);
        }
        return false;
    }

    // SIGTERM; true when the program ended normally and the mount is gone.
    bool stop() {
        program_.terminate();
        const bool ended = program_.waitForFinished(5000);
        return ended && program_.exitStatus() == QProcess::NormalExit && program_.exitCode() == 0 &&
               !mounted(root());
    }

    ~Mount() {
        if (program_.state() != QProcess::NotRunning) {
            program_.terminate();
            if (!program_.waitForFinished(5000))
                QProcess::execute("fusermount3", {"-u", "-z", root()});
        }
    }

    QString root() const { return dir_.filePath("drive"); }
    QString path(const char *name) const { return root() + "/" + name; }
    QString file(const char *name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
    QProcess program_;
};

} // namespace

class FuseMountTest : public QObject {
    Q_OBJECT

    QString rom_;
    QTemporaryDir files_;

private slots:
    void initTestCase() {
        if (::access("/dev/fuse", R_OK | W_OK) != 0)
            QSKIP("/dev/fuse is missing or not usable here: the FUSE tests do not run");
        rom_ = files_.filePath("test.md");
        QVERIFY(writeFile(rom_, bytesOf(devsim::mkrom::buildImage(devsim::Console::MD, 0x80000))));
    }

    void roundTrip() {
        Mount m;
        QVERIFY(QDir().mkpath(m.root()));
        QVERIFY(m.start({"--console", "md", "--rom", rom_, "--firmware", "GEN_PCB02_FW400", "--trace",
                         m.file("trace.jsonl")}));

        QByteArray bytes;
        QCOMPARE(directRead(m.path("D-DRIVER.DMP"), 0x8000, 2048, &bytes), 2048LL);
        QCOMPARE(bytes.left(16), QByteArray("GEN_PCB02_FW400\0", 16));

        QCOMPARE(directRead(m.path("DUMP.ROM"), 0, 1024, &bytes), 1024LL);
        QCOMPARE(bytes.mid(0x100, 4), QByteArray(4, '\xFF')); // no mode selected yet
        QCOMPARE(writeCommand(m.root(), devsim::encodeSector(0x0113)), 512LL);
        QCOMPARE(directRead(m.path("DUMP.ROM"), 0, 1024, &bytes), 1024LL);
        QCOMPARE(bytes.mid(0x100, 4), QByteArray("SEGA"));

        // A sector with a broken CRC does not switch the slot to SMS.
        std::vector<std::uint8_t> bad = devsim::encodeSector(0x0112);
        bad[511] ^= 0x01;
        QCOMPARE(writeCommand(m.root(), bad), 512LL);
        QCOMPARE(directRead(m.path("DUMP.ROM"), 0, 1024, &bytes), 1024LL);
        QCOMPARE(bytes.mid(0x100, 4), QByteArray("SEGA"));

        QVERIFY(::access(QFile::encodeName(m.path("OTHER.TXT")).constData(), F_OK) != 0);
        QVERIFY(m.stop());

        QFile trace(m.file("trace.jsonl"));
        QVERIFY(trace.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = trace.readAll().trimmed().split('\n');
        QCOMPARE(lines.size(), 8);
        const QJsonObject write = QJsonDocument::fromJson(lines[2]).object();
        QCOMPARE(write["type"].toString(), QString("write"));
        QCOMPARE(write["data"].toString().left(6), QString("5a1301"));
        const QJsonObject select = QJsonDocument::fromJson(lines[3]).object();
        QCOMPARE(select["name"].toString(), QString("md_select"));
        QVERIFY(select["applied"].toBool());
        const QJsonObject rejected = QJsonDocument::fromJson(lines[6]).object();
        QCOMPARE(rejected["type"].toString(), QString("command"));
        QVERIFY(!rejected["valid"].toBool());
        const QJsonObject read = QJsonDocument::fromJson(lines[7]).object();
        QCOMPARE(read["file"].toString(), QString("DUMP.ROM"));
        QCOMPARE(read["length"].toInt(), 1024);
    }

    void injectedFaults() {
        Mount contact;
        QVERIFY(QDir().mkpath(contact.root()));
        QVERIFY(contact.start({"--console", "md", "--rom", rom_, "--fail-reads-after", "1"}));
        QCOMPARE(directRead(contact.path("DUMP.ROM"), 0, 4096), 4096LL);
        QCOMPARE(directRead(contact.path("DUMP.ROM"), 0, 4096), -(long long)EIO);
        QCOMPARE(directRead(contact.path("D-DRIVER.DMP"), 0x8000, 2048), 2048LL);
        QVERIFY(contact.stop());

        Mount pulled;
        QVERIFY(QDir().mkpath(pulled.root()));
        QVERIFY(pulled.start({"--console", "md", "--rom", rom_, "--unplug-after", "2"}));
        QCOMPARE(directRead(pulled.path("D-DRIVER.DMP"), 0x8000, 2048), 2048LL);
        QCOMPARE(directRead(pulled.path("DUMP.ROM"), 0, 4096), 4096LL);
        QCOMPARE(directRead(pulled.path("DUMP.ROM"), 0, 4096), -(long long)EIO);
        QCOMPARE(writeCommand(pulled.root(), devsim::encodeSector(0x0113)), -(long long)EIO);
        QVERIFY(pulled.stop());
    }

    // --save is the cartridge's RAM from the mount on; a bus write reaches the file only with
    // --save-writable, when the mount ends.
    void saveRam() {
        const QString rom = files_.filePath("test.sms");
        QVERIFY(writeFile(rom, bytesOf(devsim::mkrom::buildImage(devsim::Console::SMS, 0x40000))));
        QByteArray save(0x2000, '\0');
        for (int i = 0; i < save.size(); ++i)
            save[i] = char(i * 7 + i / 256 + 3);
        QByteArray changed = save;
        changed[5] = char(0xA5);

        for (const bool writable : {false, true}) {
            const QString savePath = files_.filePath(writable ? "writable.sav" : "kept.sav");
            QVERIFY(writeFile(savePath, save));
            Mount m;
            QVERIFY(QDir().mkpath(m.root()));
            QStringList options = {"--console", "sms", "--rom", rom, "--save", savePath};
            if (writable)
                options << "--save-writable";
            QVERIFY(m.start(options));
            auto busWrite = [&m](std::uint32_t address, std::uint32_t value) {
                return writeCommand(
                    m.root(),
                    devsim::encodeSector(0x0312, {{"address", address}, {"count", 1}, {"value", value}}));
            };
            QCOMPARE(writeCommand(m.root(), devsim::encodeSector(0x0112)), 512LL);
            QCOMPARE(busWrite(0xFFFC, 0x08), 512LL);
            QCOMPARE(busWrite(0x8005, 0xA5), 512LL);
            QByteArray bank;
            QCOMPARE(directRead(m.path("DUMP.ROM"), 0x8000, 0x4000, &bank), 0x4000LL);
            QCOMPARE(bank, changed + changed);
            QCOMPARE(fileBytes(savePath), save); // nothing written while mounted
            QVERIFY(m.stop());
            QCOMPARE(fileBytes(savePath), writable ? changed : save);
        }
    }

    void refusesBadArguments() {
        QProcess program;
        program.start(PANTOGRAB_DEVSIM_BINARY,
                      {files_.filePath("x"), "--console", "gb", "--rom", rom_, "--mapper", "mbc9"});
        QVERIFY(program.waitForFinished(5000));
        QCOMPARE(program.exitCode(), 2);
        QVERIFY(program.readAllStandardError().contains("mbc5"));

        const QString save = files_.filePath("refused.sav");
        QVERIFY(writeFile(save, QByteArray(0x2000, '\0')));
        program.start(PANTOGRAB_DEVSIM_BINARY,
                      {files_.filePath("x"), "--console", "gba", "--rom", rom_, "--save", save});
        QVERIFY(program.waitForFinished(5000));
        QCOMPARE(program.exitCode(), 2);
        QVERIFY(program.readAllStandardError().contains("no save RAM"));
    }
};

QTEST_GUILESS_MAIN(FuseMountTest)
#include "test_fuse_mount.moc"
