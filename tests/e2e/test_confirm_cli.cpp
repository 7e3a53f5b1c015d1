// pantograb-cli reads an unverified cartridge twice on the mounted emulator: contacts that read
// unstably once settle on every console's routine, and --confirm chooses how often it reads.
#include "cli_process.h"
#include "emulated_drive.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace e2e;

namespace {

const QString kWarning = "Warning: 1 unit read differently before it settled: clean the contacts and dump "
                         "again to be sure.";

} // namespace

class ConfirmCliTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { E2E_SKIP_WITHOUT_FUSE(); }

    // One byte reads wrong the first time; the unit it lies in is read alone until two reads
    // agree, and the file is the cartridge. The flipped byte sits inside a unit, past the
    // start of a bank or page, so that a routine which switches only where a bank begins
    // would read the wrong one when it reads that unit alone.
    void aFlipSettlesOnEveryConsole_data() {
        QTest::addColumn<QString>("console");
        QTest::addColumn<QStringList>("image");     // pantograb-mkrom options
        QTest::addColumn<QStringList>("dump");      // dump options
        QTest::addColumn<QStringList>("emulator");  // further pantograb-devsim options
        QTest::addColumn<std::uint32_t>("flipped"); // image offset
        QTest::newRow("md") << "md" << QStringList{"--size", "512K"} << QStringList{"--rom-size", "524288"}
                            << QStringList{} << 0x23456u;
        QTest::newRow("sms") << "sms" << QStringList{"--size", "256K"} << QStringList{"--rom-size", "262144"}
                             << QStringList{} << 0x2A345u;
        QTest::newRow("msx ascii 16k")
            << "msx" << QStringList{"--size", "128K"} << QStringList{"--rom-size", "131072", "--type", "5"}
            << QStringList{"--mapper", "5"} << 0x0A345u;
        QTest::newRow("sfc 48 mbit board")
            << "sfc" << QStringList{"--sfc-map",  "lorom", "--size",         "6M",
                                    "--sfc-type", "0x45",  "--sfc-map-mode", "0x32"}
            << QStringList{"--rom-size", "6291456", "--type", "1"} << QStringList{} << 0x10A345u;
        QTest::newRow("gb mbc5") << "gb" << QStringList{"--size", "1M", "--gb-type", "0x1B"}
                                 << QStringList{"--rom-size", "1048576", "--type", "4"} << QStringList{}
                                 << 0x6345u;
        QTest::newRow("gba") << "gba" << QStringList{"--size", "1M"} << QStringList{"--rom-size", "1048576"}
                             << QStringList{} << 0x9345u;
    }

    void aFlipSettlesOnEveryConsole() {
        QFETCH(QString, console);
        QFETCH(QStringList, image);
        QFETCH(QStringList, dump);
        QFETCH(QStringList, emulator);
        QFETCH(std::uint32_t, flipped);
        EmulatedDrive drive;
        const QByteArray rom = make_image(drive.file("cart"), QStringList{"--console", console} + image);
        QVERIFY(!rom.isEmpty());
        const QString flaky = QString("0x%1-0x%1:once").arg(flipped, 0, 16);
        const QString error = drive.mount(
            QStringList{"--console", console, "--rom", drive.file("cart"), "--flaky", flaky} + emulator);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        const QString file = drive.file("saved");
        const CliRun run =
            run_cli(QStringList{"--device", drive.root(), "dump", console, "--output", file} + dump);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(read_all(file) == rom);
        const QRegularExpression settled(
            "^Unstable read at 0x([0-9a-f]+)-0x([0-9a-f]+): settled after 3 reads\\.$");
        const QStringList lines = run.lines.filter(settled);
        QCOMPARE(lines.size(), 1);
        const QRegularExpressionMatch range = settled.match(lines[0]);
        QVERIFY2(range.captured(1).toUInt(nullptr, 16) <= flipped &&
                     flipped <= range.captured(2).toUInt(nullptr, 16),
                 qPrintable(lines[0]));
        QVERIFY2(run.lines.contains(kWarning), qPrintable(run.lines.join('\n')));
    }

    // auto and always read an unverified cartridge twice, never once.
    void confirmOption_data() {
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("twice");
        QTest::newRow("default") << "" << 0 << true;
        QTest::newRow("auto") << "auto" << 0 << true;
        QTest::newRow("always") << "always" << 0 << true;
        QTest::newRow("never") << "never" << 0 << false;
        QTest::newRow("bad value") << "sometimes" << 2 << false;
    }

    void confirmOption() {
        QFETCH(QString, confirm);
        QFETCH(int, exitCode);
        QFETCH(bool, twice);
        EmulatedDrive drive;
        const QByteArray rom = make_image(drive.file("cart.gba"), {"--console", "gba", "--size", "1M"});
        QVERIFY(!rom.isEmpty());
        const QString error = drive.mount({"--console", "gba", "--rom", drive.file("cart.gba")});
        QVERIFY2(error.isEmpty(), qPrintable(error));

        QStringList arguments{"--device",   drive.root(), "dump",     "gba",
                              "--rom-size", "1048576",    "--output", drive.file("saved.gba")};
        if (!confirm.isEmpty())
            arguments << "--confirm" << confirm;
        const CliRun run = run_cli(arguments);
        QCOMPARE(run.exitCode, exitCode);
        if (exitCode == 2) {
            QVERIFY2(run.err.contains("--confirm sometimes is not auto, always or never."),
                     qPrintable(run.err));
            return;
        }
        QVERIFY(read_all(drive.file("saved.gba")) == rom);
        QCOMPARE(run.lines.contains("Second read: identical."), twice);
    }
};

QTEST_GUILESS_MAIN(ConfirmCliTest)
#include "test_confirm_cli.moc"
