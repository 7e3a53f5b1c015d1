// The MSX workers against the emulator's MSX boards: the page fingerprint and the built-in
// entry, small ROMs in page 1 or page 2, and one dump per mapper routine, byte for byte.
#include "console_table.h"
#include "emulated_reader.h"
#include "gb/gb_workers.h"
#include "msx/msx_workers.h"
#include "worker_harness.h"

#include "devsim/boards/registry.h"
#include "devsim/mkrom/builder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace pantograb;

namespace {

using Image = std::vector<std::uint8_t>;
// Window reads as (offset, length).
using Reads = QList<QPair<std::uint64_t, std::size_t>>;

constexpr std::size_t kKeyBlock = 0x2000;
constexpr int kBank = 0x4000;

// Bank-register addresses the code of an image writes.
using Writes = QList<int>;

// An MSX image whose "AB" start address points into `page`; the 8 KiB at `keyAt` carry the
// CRC-32 `key` when one is given; its code writes `writes` as games switch banks.
Image msx_image(std::uint64_t size, std::uint16_t page = 0x4000, std::size_t keyAt = 0, std::uint32_t key = 0,
                const Writes &writes = {}) {
    devsim::mkrom::ImageSpec wanted;
    wanted.console = devsim::Console::MSX;
    wanted.size = size;
    wanted.msxPage = page;
    for (const int address : writes)
        wanted.msxBankWrites.push_back(std::uint16_t(address));
    Image image = devsim::mkrom::buildImage(wanted);
    if (key)
        devsim::mkrom::forgeCrc32(image.data() + keyAt, kKeyBlock, 0x1000, key);
    return image;
}

void blank(Image &image, std::size_t from, std::size_t length) {
    std::fill(image.begin() + long(from), image.begin() + long(from + length), 0xFF);
}

Image part(const Image &image, std::size_t from) {
    return Image(image.begin() + long(from), image.end());
}

} // namespace

Q_DECLARE_METATYPE(Image)
Q_DECLARE_METATYPE(Reads)
Q_DECLARE_METATYPE(Writes)

class MsxWorkersTest : public QObject {
    Q_OBJECT

    QTemporaryDir out_;
    test::EmulatedReader bench_;

    void insert(const Image &image, const QString &board) {
        bench_.insert(devsim::Console::MSX, image, board.toStdString());
    }

    Reads windowReads() const {
        Reads reads;
        for (const devsim::ReadRecord &read : bench_.windowReads())
            reads << qMakePair(read.offset, read.length);
        return reads;
    }

    WorkerTrace dump(int romSize, int mmcType, const QString &name,
                     DumpRequest::Confirm confirm = DumpRequest::Confirm::Never) {
        msxThreadDump worker;
        worker.fileName = out_.filePath(name);
        worker.romSize = romSize;
        // One read unless asked: most tests follow the steps of a single read.
        worker.request.confirm = confirm;
        worker.mmcType = mmcType;
        return run_worker(worker);
    }

private slots:
    void infoFingerprintsPageOneOrTwo_data() {
        QTest::addColumn<Image>("image");
        QTest::addColumn<QString>("board");
        QTest::addColumn<QStringList>("report");
        QTest::addColumn<int>("romSize"); // 0: the panel keeps its choices
        QTest::addColumn<int>("mapper");
        QTest::addColumn<Reads>("reads");

        const Reads page1{{0x4000, kKeyBlock}};
        const Reads page2{{0x4000, kKeyBlock}, {0x8000, kKeyBlock}};
        const Reads builtIn{{0x4000, kKeyBlock}, {0x8000, kKeyBlock}, {0x6000, kKeyBlock}};
        // No row: the slot is read whole for the code and the layout.
        const Reads slot{{0, 0x10000}};
        const QStringList unknown{"Can not auto detect cartridge information",
                                  "Please set ROM SIZE by yourself to dump the ROM", "\r\n"};

        QTest::newRow("Hai No Majutsushi, Konami")
            << msx_image(0x20000, 0x4000, 0, 0x42EDA781) << "konami"
            << QStringList{"Name: Hai No Majutsushi", "Company: Konami", "Year: 1989", "Mapper: 3"} << 0x20000
            << 3 << page1;
        QTest::newRow("Baseball, 16 KiB")
            << msx_image(0x4000, 0x4000, 0, 0x994DA4F8) << "plain"
            << QStringList{"Name: Baseball", "Company: Konami", "Year: 1984", "Mapper: 0"} << 0x4000 << 0
            << page1;
        QTest::newRow("Xevious, ASCII 16K")
            << msx_image(0x40000, 0x4000, 0, 0x73CB4524) << "ascii16"
            << QStringList{"Name: Xevious - Fardraut Saga", "Company: Namcot", "Year: 1989", "Mapper: 5"}
            << 0x40000 << 5 << page1;
        QTest::newRow("Zanac-EX, ASCII 16K")
            << msx_image(0x20000, 0x4000, 0, 0xDDADA5FA) << "ascii16"
            << QStringList{"Name: Zanac-EX", "Company: Pony Canyon", "Year: 1986", "Mapper: 5"} << 0x20000
            << 5 << page1;
        // Page 1 reads all 0xFF: the key is taken from 0x8000.
        QTest::newRow("key in page 2")
            << msx_image(0x4000, 0x8000, 0, 0x994DA4F8) << "plain"
            << QStringList{"Name: Baseball", "Company: Konami", "Year: 1984", "Mapper: 0"} << 0x4000 << 0
            << page2;

        // 32 KiB at 0x4000-0xBFFF with nothing but 0xFF at 0x4000-0x5FFF and 0x8000-0x9FFF.
        Image eagle = msx_image(0x8000, 0x4000, 0x2000, 0xE2738B0A);
        blank(eagle, 0, kKeyBlock);
        blank(eagle, 0x4000, kKeyBlock);
        QTest::newRow("both pages empty, built-in entry")
            << eagle << "plain"
            << QStringList{"Name: Eagle Fighter", "Company: Casio", "Year: 1985", "Mapper: 0"} << 0x8000 << 0
            << builtIn;
        Image neither = msx_image(0x8000);
        blank(neither, 0, kKeyBlock);
        blank(neither, 0x4000, kKeyBlock);
        // Not the built-in entry: the slot still shows a ROM without a mapper.
        QTest::newRow("both pages empty, not the built-in entry")
            << neither << "plain"
            << QStringList{"Mapper: 0 (the cartridge's code switches no banks)",
                           "ROM SIZE: 32 Kbytes (as the slot shows it)"}
            << 0x8000 << 0 << builtIn + slot;
        QTest::newRow("key in no row")
            << msx_image(0x20000, 0x4000, 0, 0x12345678) << "ascii8" << unknown << 0 << 0 << page1 + slot;
    }

    void infoFingerprintsPageOneOrTwo() {
        QFETCH(Image, image);
        QFETCH(QString, board);
        QFETCH(QStringList, report);
        QFETCH(int, romSize);
        QFETCH(int, mapper);
        QFETCH(Reads, reads);

        insert(image, board);
        ModelHost host;
        host.model.setConsole(kCodeMsx);
        host.model.chooseRow(SettingsList::RomSize, 1);
        host.model.chooseRow(SettingsList::MmcType, 7);
        const int sizeBefore = host.model.romSizeValue();
        const int mapperBefore = host.model.mmcTypeValue();
        msxThreadInfo info;
        info.tabGui = &host;

        const WorkerTrace trace = run_worker(info);

        QCOMPARE(trace.lines.mid(0, 4), (QStringList{"--Device information--", "Driver label: PANTOGRAB",
                                                     "Device firmware: GEN_PCB02_FW310", "\r\n"}));
        QCOMPARE(trace.lines.mid(4), report);
        QCOMPARE(host.model.romSizeValue(), romSize ? romSize : sizeBefore);
        QCOMPARE(host.model.mmcTypeValue(), romSize ? mapper : mapperBefore);
        QVERIFY(trace.progress.isEmpty() && trace.outcomes.isEmpty());

        QCOMPARE(bench_.commandNames(), QStringList{"msx_select"});
        QCOMPARE(windowReads(), reads);
        QCOMPARE(bench_.contractViolations(), 0);
    }

    // A block that never arrived is no fingerprint: the run says where reading stopped.
    void infoThatCannotReadIdentifiesNothing() {
        Image image = msx_image(0x4000, 0x8000, 0, 0x994DA4F8);
        insert(image, "plain");
        bench_.reader().failReadsAfter(1);
        ModelHost host;
        host.model.setConsole(kCodeMsx);
        msxThreadInfo info;
        info.tabGui = &host;

        const WorkerTrace trace = run_worker(info);

        QCOMPARE(trace.lines.size(), 5);
        QVERIFY2(trace.lines[4].contains("window offset 0x8000"), qPrintable(trace.lines[4]));
        QCOMPARE(host.model.romSizeValue(), 8192);
    }

    // A cartridge no row names: the mapper from the bank writes of its code and the size at
    // which the bus shows bank 0 again, or a ROM without a mapper as the slot shows it. Info
    // writes nothing but the found mapper's bank registers, and a dump with what it selected is
    // the cartridge byte for byte. Writes that name no mapper clearly are told, register by
    // register, and the size is asked for: "switches no banks" only of code that writes none.
    void infoFindsWhatNoRowNames_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("page");
        QTest::addColumn<Writes>("writes");    // what the code writes
        QTest::addColumn<Writes>("registers"); // all that Info may write
        QTest::addColumn<int>("mapper");       // -1: nothing found
        QTest::addColumn<int>("found");        // the size selected; 0: none
        QTest::addColumn<QString>("written");  // the line of writes no mapper explains; or of a
                                               // ROM without a mapper, its Mapper line
        const Writes konami{0x6000, 0x8000, 0xA000}, scc{0x5000, 0x7000, 0x9000, 0xB000},
            ascii8{0x6000, 0x6800, 0x7000, 0x7800}, ascii16{0x6000, 0x7000};
        const QString noBanks = "Mapper: 0 (the cartridge's code switches no banks)";

        QTest::newRow("plain 8 KiB") << "plain" << 0x2000 << 0x4000 << Writes{} << Writes{} << 0 << 0x2000
                                     << noBanks;
        QTest::newRow("plain 16 KiB")
            << "plain" << 0x4000 << 0x4000 << Writes{} << Writes{} << 0 << 0x4000 << noBanks;
        QTest::newRow("plain 16 KiB in page 2")
            << "plain" << 0x4000 << 0x8000 << Writes{} << Writes{} << 0 << 0x4000 << noBanks;
        QTest::newRow("plain 16 KiB in every page")
            << "plain-mirrored" << 0x4000 << 0x4000 << Writes{} << Writes{} << 0 << 0x4000 << noBanks;
        QTest::newRow("plain 32 KiB")
            << "plain" << 0x8000 << 0x4000 << Writes{} << Writes{} << 0 << 0x8000 << noBanks;
        QTest::newRow("plain 32 KiB in every page")
            << "plain-mirrored" << 0x8000 << 0x4000 << Writes{} << Writes{} << 0 << 0x8000 << noBanks;
        QTest::newRow("plain 64 KiB")
            << "plain" << 0x10000 << 0x4000 << Writes{} << Writes{} << 0 << 0x10000 << noBanks;
        // Its code writes page 2, its RAM: the Konami registers show nothing past 16 KiB.
        QTest::newRow("plain 16 KiB whose code writes 0x8000 and 0xA000")
            << "plain" << 0x4000 << 0x4000 << Writes{0x8000, 0xA000} << konami << 0 << 0x4000
            << "Mapper: 0 (the bank registers its code writes switch no banks)";
        QTest::newRow("Konami4 128 KiB")
            << "konami" << 0x20000 << 0x4000 << konami << konami << 3 << 0x20000 << QString();
        QTest::newRow("Konami4 256 KiB")
            << "konami" << 0x40000 << 0x4000 << konami << konami << 3 << 0x40000 << QString();
        QTest::newRow("Konami SCC 512 KiB")
            << "konami-scc" << 0x80000 << 0x4000 << scc << scc << 2 << 0x80000 << QString();
        QTest::newRow("Konami SCC 128 KiB")
            << "konami-scc" << 0x20000 << 0x4000 << scc << scc << 2 << 0x20000 << QString();
        QTest::newRow("ASCII8 256 KiB")
            << "ascii8" << 0x40000 << 0x4000 << ascii8 << ascii8 << 4 << 0x40000 << QString();
        QTest::newRow("ASCII8 2 MiB")
            << "ascii8" << 0x200000 << 0x4000 << ascii8 << ascii8 << 4 << 0x200000 << QString();
        QTest::newRow("ASCII16 256 KiB")
            << "ascii16" << 0x40000 << 0x4000 << ascii16 << ascii16 << 5 << 0x40000 << QString();
        QTest::newRow("ASCII16 128 KiB, page 2 at 0x77FF")
            << "ascii16" << 0x20000 << 0x4000 << Writes{0x6000, 0x77FF} << Writes{0x6000, 0x7000, 0x77FF} << 5
            << 0x20000 << QString();
        // One register in page 1, nothing in page 2 at power-on: a family of its own.
        QTest::newRow("MSX-DOS 2 board, 64 KiB, code writes 0x6000 alone")
            << "msxdos2" << 0x10000 << 0x4000 << Writes{0x6000} << Writes{0x6000} << 1 << 0x10000
            << QString();
        QTest::newRow("no clue: ASCII8 whose code writes no register")
            << "ascii8" << 0x20000 << 0x4000 << Writes{} << Writes{} << -1 << 0 << QString();
        QTest::newRow("no clue: ASCII16 whose code writes no register")
            << "ascii16" << 0x20000 << 0x4000 << Writes{} << Writes{} << -1 << 0 << QString();
        const QString only6000 =
            "The cartridge's code writes to the bank registers 0x6000 (mappers 1, 3, 4, 5); "
            "which mapper it has is not clear.";
        // Page 2 shows a bank: the one-register boards are out, and the rest write 0x6000 too.
        QTest::newRow("ASCII16 whose code writes 0x6000 alone")
            << "ascii16" << 0x20000 << 0x4000 << Writes{0x6000} << Writes{} << -1 << 0 << only6000;
        QTest::newRow("Konami4 whose code writes 0x6000 alone, banks 0-3 in the slot")
            << "konami" << 0x20000 << 0x4000 << Writes{0x6000} << Writes{} << -1 << 0 << only6000;
        QTest::newRow("a tie: as many SCC as ASCII8 writes")
            << "ascii8" << 0x20000 << 0x4000 << Writes{0x5000, 0x6800} << Writes{} << -1 << 0
            << "The cartridge's code writes to the bank registers 0x5000 (mapper 2), 0x6800 (mapper 4); "
               "which mapper it has is not clear.";
    }

    void infoFindsWhatNoRowNames() {
        QFETCH(QString, board);
        QFETCH(int, size);
        QFETCH(int, page);
        QFETCH(Writes, writes);
        QFETCH(Writes, registers);
        QFETCH(int, mapper);
        QFETCH(int, found);
        QFETCH(QString, written);
        const Image image = msx_image(std::uint64_t(size), std::uint16_t(page), 0, 0, writes);
        insert(image, board);
        ModelHost host;
        host.model.setConsole(kCodeMsx);
        host.model.chooseRow(SettingsList::MmcType, 7);
        const int mapperBefore = host.model.mmcTypeValue();

        WorkerTrace trace;
        const QStringList order = run_info_worker<msxThreadInfo>(host, &trace);

        QStringList report{"Can not auto detect cartridge information",
                           "Please set ROM SIZE by yourself to dump the ROM", "\r\n"};
        if (mapper > 0)
            report = QStringList{
                QString("Mapper: %1 (found from the cartridge's code)").arg(mapper),
                QString("ROM SIZE: %1 Kbytes (the cartridge repeats after it)").arg(found / 1024)};
        else if (mapper == 0)
            report =
                QStringList{written, QString("ROM SIZE: %1 Kbytes (as the slot shows it)").arg(found / 1024)};
        else if (!written.isEmpty())
            report.prepend(written);
        QCOMPARE(trace.lines.mid(4), report);
        QCOMPARE(host.model.mmcTypeValue(), mapper >= 0 ? mapper : mapperBefore);
        if (found) {
            QCOMPARE(host.model.romSizeValue(), found);
            QCOMPARE(order.filter("select").size(), 2);
        }
        for (const QString &step : bench_.steps()) {
            if (step.contains('='))
                QVERIFY2(registers.contains(step.left(4).toInt(nullptr, 16)), qPrintable(step));
        }
        QCOMPARE(bench_.contractViolations(), 0);
        // Info leaves the slot showing what it showed at power-on.
        const auto fresh =
            devsim::makeCartridge(devsim::Console::MSX, devsim::Rom(image), board.toStdString());
        QByteArray shown(0x10000, '\0');
        QCOMPARE(bench_.reader().read(devsim::DeviceFile::Window, 0, shown.data(), std::size_t(shown.size())),
                 0x10000LL);
        for (int at = 0; at < shown.size(); at += 0x100)
            QVERIFY2(std::uint8_t(shown[at]) == fresh->read(std::uint32_t(at)),
                     qPrintable(QString::number(at, 16)));
        if (!found)
            return;

        const WorkerTrace dumped = dump(host.model.romSizeValue(), host.model.mmcTypeValue(), "found.rom");

        QCOMPARE(dumped.outcomes, QList<int>{1});
        QVERIFY(file_bytes(out_.filePath("found.rom")) == bytes_of(image));
        QVERIFY2(dumped.lines.filter("Warning").isEmpty(), qPrintable(dumped.lines.join('\n')));
    }

    // A board with save RAM runs the code of its mapper without: Info names that mapper, and
    // the first bank number past the ROM, which shows the RAM repeated through the bank, ends
    // the ROM there. The RAM keeps what it held.
    void infoStopsWhereSaveRamShows_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("size");
        QTest::addColumn<Writes>("writes");
        QTest::addColumn<int>("saveSize");
        QTest::addColumn<int>("mapper");
        QTest::newRow("Game Master 2 runs Konami code")
            << "gamemaster2" << 0x20000 << Writes{0x6000, 0x8000, 0xA000} << 0x2000 << 3;
        QTest::newRow("ASCII8 with 8 KiB SRAM")
            << "ascii8-sram" << 0x40000 << Writes{0x6000, 0x6800, 0x7000, 0x7800} << 0x2000 << 4;
        QTest::newRow("ASCII16 with 2 KiB SRAM")
            << "ascii16-sram" << 0x20000 << Writes{0x6000, 0x7000} << 0x800 << 5;
    }

    void infoStopsWhereSaveRamShows() {
        QFETCH(QString, board);
        QFETCH(int, size);
        QFETCH(Writes, writes);
        QFETCH(int, saveSize);
        QFETCH(int, mapper);
        const Image image = msx_image(std::uint64_t(size), 0x4000, 0, 0, writes);
        insert(image, board);
        std::vector<std::uint8_t> save(static_cast<std::size_t>(saveSize));
        for (std::size_t i = 0; i < save.size(); ++i)
            save[i] = std::uint8_t(i * 7 + (i >> 8) + 1);
        QVERIFY(bench_.loadSave(save));
        ModelHost host;
        host.model.setConsole(kCodeMsx);

        run_info_worker<msxThreadInfo>(host);

        QCOMPARE(host.model.mmcTypeValue(), mapper);
        QCOMPARE(host.model.romSizeValue(), size);
        QVERIFY(bench_.reader().save() == save);
        const WorkerTrace dumped = dump(size, mapper, "with-save.rom");
        QVERIFY(file_bytes(out_.filePath("with-save.rom")) == bytes_of(image));
        QVERIFY2(dumped.lines.filter("Warning").isEmpty(), qPrintable(dumped.lines.join('\n')));
    }

    // A ROM size below the cartridge's gives a part of it, and a read without the mapper the
    // code shows gives a part whatever its size: the dump warns, with the size (and the mapper)
    // the bus shows, and the image is suspect; the file is still saved. A size so measured is
    // the only size the warnings give (no guess from where the image repeats or turns blank);
    // a guess advises only sizes the list has.
    void dumpWarnsWhenTheCartridgeGoesOn_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("size");
        QTest::addColumn<Writes>("writes");
        QTest::addColumn<int>("romSize");
        QTest::addColumn<int>("mmcType");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<bool>("goesOn");
        const Writes konami{0x6000, 0x8000, 0xA000}, ascii8{0x6000, 0x6800, 0x7000, 0x7800},
            ascii16{0x6000, 0x7000};

        QTest::newRow("the panel's 8 KiB of a 32 KiB ROM")
            << "plain" << 0x8000 << Writes{} << 0x2000 << 0
            << QStringList{"Warning: the cartridge goes on past the 8192 bytes read: it is 32768 bytes. Dump "
                           "again with ROM SIZE set to 32768."}
            << true;
        QTest::newRow("16 KiB of a Konami4 cartridge, no mapper chosen")
            << "konami" << 0x20000 << konami << 0x4000 << 0
            << QStringList{"Warning: the cartridge goes on past the 16384 bytes read: it is 131072 bytes "
                           "with "
                           "mapper 3. Dump again with ROM SIZE set to 131072 and that mapper."}
            << true;
        // Bank 0 four times, or twice: the image repeats, which says nothing of the cartridge.
        QTest::newRow("32 KiB of an ASCII8 cartridge")
            << "ascii8" << 0x40000 << ascii8 << 0x8000 << 0
            << QStringList{"Warning: the cartridge goes on past the 32768 bytes read: it is 262144 bytes "
                           "with "
                           "mapper 4. Dump again with ROM SIZE set to 262144 and that mapper."}
            << true;
        QTest::newRow("32 KiB of an ASCII16 cartridge")
            << "ascii16" << 0x40000 << ascii16 << 0x8000 << 5
            << QStringList{"Warning: the cartridge goes on past the 32768 bytes read: it is 262144 bytes. "
                           "Dump "
                           "again with ROM SIZE set to 262144."}
            << true;
        QTest::newRow("half of an ASCII16 cartridge")
            << "ascii16" << 0x40000 << ascii16 << 0x20000 << 5
            << QStringList{"Warning: the cartridge goes on past the 131072 bytes read: it is 262144 bytes. "
                           "Dump "
                           "again with ROM SIZE set to 262144."}
            << true;
        // Without a mapper, 64 KiB are the slot: pages 0 and 3 empty, bank 0 four times.
        QTest::newRow("an ASCII8 cartridge read without a mapper, 64 KiB")
            << "ascii8" << 0x40000 << ascii8 << 0x10000 << 0
            << QStringList{"Warning: the cartridge goes on past the 65536 bytes read: it is 262144 bytes "
                           "with "
                           "mapper 4. Dump again with ROM SIZE set to 262144 and that mapper."}
            << true;
        QTest::newRow("all of a 64 KiB ASCII8 cartridge read without a mapper")
            << "ascii8" << 0x10000 << ascii8 << 0x10000 << 0
            << QStringList{"Warning: the cartridge's code switches banks with mapper 4, which the 65536 "
                           "bytes "
                           "read did not use: it is 65536 bytes. Dump again with ROM SIZE set to 65536 and "
                           "that mapper."}
            << true;
        // Blank from 0xC000 on: the list has no 48 KiB, nor any size below the 64 KiB read.
        QTest::newRow("a 32 KiB ROM read without a mapper, 64 KiB")
            << "plain" << 0x8000 << Writes{} << 0x10000 << 0
            << QStringList{"Warning: the image is 0xff from 0xc000 to its end: the cartridge is smaller than "
                           "the "
                           "ROM SIZE chosen, or needs a mapper."}
            << false;
        QTest::newRow("8 KiB of an ASCII16 cartridge whose code says nothing")
            << "ascii16" << 0x20000 << Writes{} << 0x2000 << 0
            << QStringList{"Warning: the cartridge goes on past the 8192 bytes read. Dump again with a "
                           "larger "
                           "ROM SIZE."}
            << true;
        QTest::newRow("all of a 32 KiB ROM")
            << "plain" << 0x8000 << Writes{} << 0x8000 << 0 << QStringList{} << false;
        QTest::newRow("all of a Konami4 cartridge")
            << "konami" << 0x20000 << konami << 0x20000 << 3 << QStringList{} << false;
        QTest::newRow("all of an ASCII8 cartridge")
            << "ascii8" << 0x40000 << Writes{} << 0x40000 << 4 << QStringList{} << false;
    }

    void dumpWarnsWhenTheCartridgeGoesOn() {
        QFETCH(QString, board);
        QFETCH(int, size);
        QFETCH(Writes, writes);
        QFETCH(int, romSize);
        QFETCH(int, mmcType);
        QFETCH(QStringList, warnings);
        QFETCH(bool, goesOn);
        const Image image = msx_image(std::uint64_t(size), 0x4000, 0, 0, writes);
        insert(image, board);

        msxThreadDump worker;
        worker.request.console = kCodeMsx;
        worker.fileName = out_.filePath("part.rom");
        worker.romSize = romSize;
        worker.mmcType = mmcType;
        // Read twice: the look past the image comes after both reads and disturbs neither.
        worker.request.confirm = DumpRequest::Confirm::Always;
        DumpResult result;
        QObject::connect(
            &worker, &msxThreadDump::ended, &worker, [&result](const DumpResult &ended) { result = ended; },
            Qt::DirectConnection);
        const WorkerTrace trace = run_worker(worker);

        QCOMPARE(trace.outcomes, QList<int>{1});
        QVERIFY(trace.lines.contains("Second read: identical."));
        // Through a mapper the image is the ROM's first bytes; else the slot as it shows itself,
        // from page 1 up to 32 KiB, else from 0x0000.
        QByteArray expected = bytes_of(image).left(romSize);
        if (mmcType == 0 || romSize <= 0x8000) {
            const auto fresh =
                devsim::makeCartridge(devsim::Console::MSX, devsim::Rom(image), board.toStdString());
            const std::uint32_t from = romSize <= 0x8000 ? 0x4000 : 0;
            for (int at = 0; at < romSize; ++at)
                expected[at] = char(fresh->read(from + std::uint32_t(at)));
        }
        QVERIFY(file_bytes(out_.filePath("part.rom")) == expected);
        QCOMPARE(trace.lines.filter("Warning"), warnings);
        QCOMPARE(trace.standings, QList<int>{warnings.isEmpty() ? 2 : 3});
        QCOMPARE(result.goesOn.has_value(), goesOn);
        // The report carries the same warnings, in English without "Warning: ".
        const QString report = QString::fromUtf8(file_bytes(out_.filePath("part.rom.txt")));
        for (const QString &warning : warnings)
            QVERIFY2(report.contains(warning.mid(9)), qPrintable(report));
        for (const QString &step : bench_.steps()) {
            if (step.contains('=') && mmcType == 0)
                QVERIFY2(writes.contains(step.left(4).toInt(nullptr, 16)), qPrintable(step));
        }
    }

    // Up to 32 KiB the mapper is not consulted: one read from 0x4000, and one more from
    // 0x8000 when the first 8 KiB at 0x4000 are all 0xFF.
    void smallRomsAreReadFromTheirPage_data() {
        QTest::addColumn<Image>("image");
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("romSize");
        QTest::addColumn<int>("mmcType");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<Reads>("reads");

        // After the read the whole slot is read once more: does the ROM go on past it?
        const Reads after{{0, 0x10000}};
        for (const int size : {0x2000, 0x4000}) {
            const Image low = msx_image(std::uint64_t(size), 0x4000);
            QTest::addRow("%d KiB at 0x4000", size >> 10)
                << low << "plain" << size << 0 << bytes_of(low) << Reads{{0x4000, std::size_t(size)}} + after;
            const Image high = msx_image(std::uint64_t(size), 0x8000);
            QTest::addRow("%d KiB at 0x8000", size >> 10)
                << high << "plain" << size << 0 << bytes_of(high)
                << Reads{{0x4000, std::size_t(size)}, {0x8000, std::size_t(size)}} + after;
        }
        const Image whole = msx_image(0x8000);
        QTest::newRow("32 KiB at 0x4000, any mapper value")
            << whole << "plain" << 0x8000 << 99 << bytes_of(whole) << Reads{{0x4000, 0x8000}} + after;
        // A board filling the slot whose page 1 is blank: the image is 0x8000-0xFFFF.
        Image upper = msx_image(0x10000);
        blank(upper, 0x4000, kKeyBlock);
        QTest::newRow("32 KiB at 0x8000") << upper << "plain" << 0x8000 << 0 << bytes_of(part(upper, 0x8000))
                                          << Reads{{0x4000, 0x8000}, {0x8000, 0x8000}} + after;
        const Image synthesizer = msx_image(0x8000);
        QTest::newRow("Konami Synthesizer") << synthesizer << "synthesizer" << 0x8000 << 13
                                            << bytes_of(synthesizer) << Reads{{0x4000, 0x8000}} + after;
    }

    void smallRomsAreReadFromTheirPage() {
        QFETCH(Image, image);
        QFETCH(QString, board);
        QFETCH(int, romSize);
        QFETCH(int, mmcType);
        QFETCH(QByteArray, expected);
        QFETCH(Reads, reads);

        insert(image, board);
        const WorkerTrace trace = dump(romSize, mmcType, "small.rom");

        QCOMPARE(trace.outcomes, QList<int>{1});
        QVERIFY(file_bytes(out_.filePath("small.rom")) == expected);
        QCOMPARE(trace.progress, (QList<QPair<int, int>>{{1, romSize}, {romSize, romSize}, {1, 1}}));
        QCOMPARE(windowReads(), reads);
        QCOMPARE(bench_.commandNames(), QStringList{"msx_select"});
    }

    // Every mapper routine reads the cartridge byte for byte; progress goes bank by bank.
    void mapperRoutinesDumpByteExact_data() {
        QTest::addColumn<int>("mmcType");
        QTest::addColumn<int>("romSize");

        QTest::newRow("1 MSX-DOS 2") << 1 << 0x10000;
        QTest::newRow("2 Konami with SCC, 512 KiB") << 2 << 0x80000;
        QTest::newRow("3 Konami without SCC, 256 KiB") << 3 << 0x40000;
        QTest::newRow("4 ASCII 8K, 2 MiB") << 4 << 0x200000;
        QTest::newRow("5 ASCII 16K") << 5 << 0x40000;
        QTest::newRow("6 Game Master 2") << 6 << 0x20000;
        QTest::newRow("7 ASCII 8K with SRAM") << 7 << 0x40000;
        QTest::newRow("8 ASCII 16K with SRAM") << 8 << 0x20000;
        QTest::newRow("9 R-Type, 384 KiB") << 9 << 0x60000;
        QTest::newRow("10 Konami mah-jong") << 10 << 0x20000;
        QTest::newRow("12 Super Lode Runner") << 12 << 0x20000;
        QTest::newRow("14 Cross Blaim") << 14 << 0x10000;
        QTest::newRow("16 Korean 80-in-1") << 16 << 0x20000;
        QTest::newRow("17 Korean 126-in-1") << 17 << 0x200000;
    }

    void mapperRoutinesDumpByteExact() {
        QFETCH(int, mmcType);
        QFETCH(int, romSize);
        const Image image = msx_image(std::uint64_t(romSize));
        insert(image, QString::number(mmcType));

        const WorkerTrace trace = dump(romSize, mmcType, "banked.rom");

        QCOMPARE(trace.outcomes, QList<int>{1});
        QCOMPARE(trace.lines.mid(0, 2),
                 (QStringList{"Save file success." + out_.filePath("banked.rom"), crc_line(image)}));
        QVERIFY(file_bytes(out_.filePath("banked.rom")) == bytes_of(image));
        QList<QPair<int, int>> progress{{1, romSize}};
        for (int done = kBank; done <= romSize; done += kBank)
            progress << qMakePair(done, romSize);
        progress << qMakePair(1, 1);
        QCOMPARE(trace.progress, progress);
        QCOMPARE(bench_.contractViolations(), 0);
    }

    // The FM-PAC answers reads of 0x7FF6 and 0x7FF7 with its enable and bank registers in
    // every bank, so no reader in the slot sees the ROM bytes under them.
    void fmPacShowsItsRegistersInEveryBank() {
        Image image = msx_image(0x10000);
        insert(image, "fmpac");

        const WorkerTrace trace = dump(0x10000, 11, "fmpac.rom");

        QCOMPARE(trace.outcomes, QList<int>{1});
        for (int bank = 0; bank < 4; ++bank) {
            image[std::size_t(bank * kBank + 0x3FF6)] = 0;
            image[std::size_t(bank * kBank + 0x3FF7)] = std::uint8_t(bank);
        }
        QVERIFY(file_bytes(out_.filePath("fmpac.rom")) == bytes_of(image));
    }

    // What each routine writes before a bank and where it reads it.
    void mapperRoutinesWriteTheirRegisters_data() {
        QTest::addColumn<int>("mmcType");
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("romSize");
        QTest::addColumn<QStringList>("steps"); // after msx_select

        // The Konami mappers then show the bank after the last one read: bank 0 again (SCC), or
        // nothing past the ROM (without SCC), so the ROM ends there.
        QStringList scc, konami, korean80;
        for (int k = 0; k <= 8; ++k) {
            scc << QString("5000=%1").arg(2 * k, 2, 16, QChar('0'))
                << QString("7000=%1").arg(2 * k + 1, 2, 16, QChar('0')) << "read 4000";
            konami << QString("6000=%1").arg(2 * k, 2, 16, QChar('0'))
                   << QString("8000=%1").arg(2 * k + 1, 2, 16, QChar('0')) << "read 6000";
        }
        for (int k = 0; k < 4; ++k)
            korean80 << QString("4000=%1").arg(2 * k, 2, 16, QChar('0'))
                     << QString("4001=%1").arg(2 * k + 1, 2, 16, QChar('0')) << "read 4000";
        QTest::newRow("Konami with SCC") << 2 << "konami-scc" << 0x20000 << scc;
        QTest::newRow("Konami without SCC") << 3 << "konami" << 0x20000 << konami;
        QTest::newRow("Korean 80-in-1") << 16 << "korean80" << 0x10000 << korean80;
        // Bank 0 is read where it always shows; 0x4045 then selects banks 1 to 3 at 0x8000.
        QTest::newRow("Cross Blaim") << 14 << "crossblaim" << 0x10000
                                     << QStringList{"read 4000", "4045=01", "read 8000", "4045=02",
                                                    "read 8000", "4045=03", "read 8000"};
        QTest::newRow("Disk ROM") << 15 << "diskrom" << 0x10000
                                  << QStringList{"read 4000", "read 4000", "read c000", "read c000"};
        QTest::newRow("Konami Synthesizer")
            << 13 << "synthesizer" << 0x10000
            << QStringList{"read 4000", "read 8000", "read c000", "read 10000"};
        QTest::newRow("Super Lode Runner") << 12 << "superloderunner" << 0x10000
                                           << QStringList{"0000=00", "read 8000", "0000=01", "read 8000",
                                                          "0000=02", "read 8000", "0000=03", "read 8000"};
        QTest::newRow("FM-PAC") << 11 << "fmpac" << 0x10000
                                << QStringList{"7ff7=00", "read 4000", "7ff7=01", "read 4000",
                                               "7ff7=02", "read 4000", "7ff7=03", "read 4000"};
    }

    void mapperRoutinesWriteTheirRegisters() {
        QFETCH(int, mmcType);
        QFETCH(QString, board);
        QFETCH(int, romSize);
        QFETCH(QStringList, steps);
        insert(msx_image(std::uint64_t(romSize)), board);

        const WorkerTrace trace = dump(romSize, mmcType, "registers.rom");

        QCOMPARE(trace.outcomes, QList<int>{1});
        QCOMPARE(bench_.steps(), QStringList{"msx_select"} + steps);
    }

    // Without a mapper a ROM larger than 32 KiB is taken as the slot shows it from 0x0000.
    void noMapperReadsTheWholeSlot() {
        const Image image = msx_image(0x10000);
        insert(image, "plain");

        const WorkerTrace trace = dump(0x10000, 0, "slot.rom");

        QCOMPARE(trace.lines.value(0), QString("Debug dump 64K."));
        QCOMPARE(trace.outcomes, QList<int>{1});
        QVERIFY(file_bytes(out_.filePath("slot.rom")) == bytes_of(image));
        // The slot once more after the read: does its code name a mapper?
        QCOMPARE(windowReads(), (Reads{{0, 0x10000}, {0, 0x10000}}));

        // Read twice, the line is still the dump's one line: the second read adds only its own.
        const WorkerTrace twice = dump(0x10000, 0, "twice.rom", DumpRequest::Confirm::Always);
        QCOMPARE(twice.lines.filter("Debug dump 64K.").size(), 1);
        QVERIFY(twice.lines.contains("Second read: identical."));
    }

    void unknownMapperWritesNoFile() {
        insert(msx_image(0x20000), "ascii8");

        const WorkerTrace trace = dump(0x20000, 18, "unknown.rom");

        QCOMPARE(trace.lines, QStringList{"Unknow mapper."});
        QCOMPARE(trace.events.mid(1), (QStringList{"progress 1/1", "error 0"}));
        QVERIFY(!QFile::exists(out_.filePath("unknown.rom")));
        QVERIFY(windowReads().isEmpty());
    }

    // A Game Boy run leaves the reader in Game Boy mode, where the MSX slot reads 0xFF; the
    // dump selects the MSX slot itself.
    void dumpAfterAGameBoyRunIsExact() {
        const Image image = msx_image(0x20000);
        insert(image, "konami-scc");
        gbcThreadInfo gb;
        ModelHost host;
        gb.tabGui = &host;
        run_worker(gb);
        QCOMPARE(bench_.reader().mode(), std::optional<devsim::Console>(devsim::Console::GB));

        const WorkerTrace trace = dump(0x20000, 2, "after-gb.rom");

        QCOMPARE(trace.outcomes, QList<int>{1});
        QVERIFY(file_bytes(out_.filePath("after-gb.rom")) == bytes_of(image));
    }
};

QTEST_GUILESS_MAIN(MsxWorkersTest)
#include "test_msx_workers.moc"
