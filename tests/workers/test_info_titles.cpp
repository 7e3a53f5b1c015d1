// The title every console's Info hands to the settings panel, which the save dialogs propose as
// the file name: a title-table row's, else what the cartridge header names; none from a
// cartridge that names nothing.
#include "console_table.h"
#include "console_workers.h"
#include "emulated_reader.h"
#include "file_names.h"
#include "worker_harness.h"

#include "devsim/mkrom/builder.h"

#include <QtTest>

using namespace pantograb;

namespace {

using Image = std::vector<std::uint8_t>;

// An image with every option at its default but those `adjust` sets, whose first `keyed`
// bytes from `keyAt` have the CRC-32 `key` (the block a title table is keyed with), when given.
Image image(devsim::Console console, std::uint64_t size, std::uint32_t key = 0, std::size_t keyed = 0x2000,
            const std::function<void(devsim::mkrom::ImageSpec &)> &adjust = {}) {
    devsim::mkrom::ImageSpec wanted;
    wanted.console = console;
    wanted.size = size;
    if (adjust)
        adjust(wanted);
    Image bytes = devsim::mkrom::buildImage(wanted);
    if (key)
        devsim::mkrom::forgeCrc32(bytes.data(), keyed, 0x1000, key);
    return bytes;
}

// A CRC-32 that keys no row of any table.
constexpr std::uint32_t kNoRow = 0x12345678;

} // namespace

Q_DECLARE_METATYPE(Image)
Q_DECLARE_METATYPE(devsim::Console)

class InfoTitlesTest : public QObject {
    Q_OBJECT

    test::EmulatedReader bench_;

private slots:
    void proposedName_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<devsim::Console>("console");
        QTest::addColumn<Image>("cartridge");
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("name"); // the file name the title gives, without extension
        using devsim::Console;
        const auto names = [](const char *domestic, const char *overseas) {
            return [domestic, overseas](devsim::mkrom::ImageSpec &spec) {
                spec.title = domestic;
                spec.mdOverseasTitle = overseas;
            };
        };
        const auto gameCode = [](const char *code) {
            return [code](devsim::mkrom::ImageSpec &spec) { spec.gameCode = code; };
        };

        QTest::newRow("md, table row")
            << int(kCodeMd) << Console::MD << image(Console::MD, 0x80000, 0xAC8C113E) << "linear"
            << "James Bond 007 - The Duel (Jpn)";
        QTest::newRow("md, header's overseas name")
            << int(kCodeMd) << Console::MD
            << image(Console::MD, 0x80000, kNoRow, 0x2000, names("KOKUNAI", "ABROAD")) << "linear"
            << "ABROAD";
        QTest::newRow("md, header's domestic name")
            << int(kCodeMd) << Console::MD
            << image(Console::MD, 0x80000, kNoRow, 0x2000, names("KOKUNAI", "")) << "linear"
            << "KOKUNAI";
        QTest::newRow("sms, table row")
            << int(kCodeSms) << Console::SMS << image(Console::SMS, 0x40000, 0x31FE5DBB) << "sega"
            << "20 em 1 (Brazil)";
        // Its header carries a product code and no title.
        QTest::newRow("sms, header") << int(kCodeSms) << Console::SMS << image(Console::SMS, 0x40000, kNoRow)
                                     << "sega"
                                     << "";
        QTest::newRow("msx, table row")
            << int(kCodeMsx) << Console::MSX << image(Console::MSX, 0x4000, 0x994DA4F8) << "plain"
            << "Baseball";
        QTest::newRow("msx, no row") << int(kCodeMsx) << Console::MSX << image(Console::MSX, 0x4000, kNoRow)
                                     << "plain"
                                     << "";
        QTest::newRow("sfc, header") << int(kCodeSfc) << Console::SFC << image(Console::SFC, 0x100000) << ""
                                     << "PANTOGRAB TEST";
        QTest::newRow("gb, header") << int(kCodeGb) << Console::GB << image(Console::GB, 0x8000) << ""
                                    << "PANTOGRAB TEST";
        QTest::newRow("gba, table row")
            << int(kCodeGba) << Console::GBA << image(Console::GBA, 0x400000, 0, 0, gameCode("ALXP")) << ""
            << "Ace Lightning (Europe)";
        QTest::newRow("gba, header") << int(kCodeGba) << Console::GBA
                                     << image(Console::GBA, 0x400000, 0, 0, gameCode("ZZZZ")) << ""
                                     << "PANTOGRAB TE";
    }

    void proposedName() {
        QFETCH(int, code);
        QFETCH(devsim::Console, console);
        QFETCH(Image, cartridge);
        QFETCH(QString, board);
        QFETCH(QString, name);
        bench_.insert(console, cartridge, board.toStdString());
        ModelHost host;
        host.model.setConsole(code);
        // What the Info run before left.
        host.model.setCartridgeTitle(QStringLiteral("The cartridge before"));
        const std::unique_ptr<InfoWorker> info = console_workers(code)->makeInfo();
        info->tabGui = &host;

        const WorkerTrace trace = run_worker(*info);

        QVERIFY2(!trace.lines.isEmpty() && trace.lines.first() == "--Device information--",
                 qPrintable(trace.lines.join('\n')));
        QCOMPARE(file_name_from_title(host.model.cartridgeTitle()), name);
    }
};

QTEST_GUILESS_MAIN(InfoTitlesTest)
#include "test_info_titles.moc"
