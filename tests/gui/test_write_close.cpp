// The window while a save is written to a cartridge on the in-process emulated reader: closing
// it asks first, and a yes puts the old save back before the window goes; what cannot be
// written is refused before any question.
#include "console_table.h"
#include "emulated_reader.h"
#include "log_lines.h"
#include "restore_note.h"
#include "save_cartridges.h"
#include "save_workers.h"
#include "settings.h"
#include "tab_dialog.h"
#include "tab_gui.h"
#include "worker_base.h"

#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>

using pantograb::test::Cart;
using pantograb::test::pattern;

namespace {

constexpr int K = 1024;

QByteArray bytes_of(const std::vector<std::uint8_t> &bytes) {
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), int(bytes.size()));
}

} // namespace

class WriteCloseTest : public QObject {
    Q_OBJECT

    QTemporaryDir out_;

private slots:
    // The temporary folder is shared by every test function and row, so each row below writes into
    // the same place.
    void initTestCase() { QVERIFY(out_.isValid()); }

    // Closed while the file is being written: the question, then the window stays and shows the
    // put-back until the RAM holds the old save again.
    void closingDuringAWritePutsTheOldSaveBack() {
        // The emulated reader is installed as the only drive the client finds, so the window's
        // worker talks to this cartridge and not to real hardware.
        pantograb::test::EmulatedReader bench;
        const Cart cart{devsim::Console::GB, "mbc5", 1 << 20, 0x1B, devsim::mkrom::SfcMap::LoRom, 3};
        bench.insert(cart.console, pantograb::test::image_of(cart), cart.board);
        const std::vector<std::uint8_t> old = pattern(32 * K);
        QVERIFY(bench.loadSave(old));
        // Slow enough that the write lasts for a while.
        bench.reader().setLink({std::chrono::microseconds(3000), 0});
        const QString input = out_.filePath("new.sav");
        QFile file(input);
        // Salt 1 makes a new save of the same 32 KiB that differs from the old one, so a put-back
        // is visible in the RAM's bytes.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes_of(pattern(32 * K, 1))) == 32 * K);
        file.close();

        TabDialog window;
        window.show();
        TabGui *tab = window.dumpTab;
        tab->setConsole(pantograb::kCodeGb);
        tab->settings->setMMCType(4);
        tab->settings->setRamSize(3);
        tab->askOpenFileName = [input](QWidget *, const QString &, const QString &, const QString &) {
            return input;
        };
        QStringList asked;
        tab->askConfirmation = [&asked](QWidget *, const QString &, const QString &text) {
            asked << text;
            return true;
        };
        QTest::mouseClick(tab->writeSramButton, Qt::LeftButton);
        // Waiting for the progress text to start with "Writing" makes the close land while the
        // file is being written and not before the write begins.
        QTRY_VERIFY_WITH_TIMEOUT(tab->progressBar->text().startsWith("Writing"), 20000);

        window.close();

        // Both questions were answered yes, and the last one is the question the close raised.
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked.last(), "A save is being written to the cartridge. Stop and put the old save back?");
        // Right after close() the window is still shown: the close was held back while the old
        // save is put back.
        QVERIFY(window.isVisible());
        // The window goes on its own once the put-back ends; the long timeout covers the slowed
        // link.
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 60000);
        QVERIFY(!tab->restoreWorker(pantograb::kCodeGb)->isRunning());
        // The RAM compares equal, byte for byte, to the save loaded before the write began.
        QVERIFY(bench.reader().save() == old);
        const QStringList lines = log_lines(tab->logView);
        QVERIFY(lines.contains("Putting the old save back on the cartridge..."));
        QVERIFY(!lines.filter("The save RAM holds its backup again: ").isEmpty());
    }

    // A console or board that cannot be written is refused before the file dialog, a file that is
    // no save of the RAM before the question.
    void refusedBeforeAsking_data() {
        QTest::addColumn<int>("console");
        QTest::addColumn<int>("fileSize"); // -1: a folder
        QTest::addColumn<bool>("fileAsked");
        QTest::addColumn<QString>("line");
        QTest::newRow("md") << int(pantograb::kCodeMd) << 8 * K << false
                            << "The reader has no Mega Drive bus write: a save cannot be written to a Mega "
                               "Drive cartridge.";
        QTest::newRow("gba")
            << int(pantograb::kCodeGba) << 8 * K << false
            << "The reader has no path to the save memory of Game Boy Advance cartridges: it "
               "is on a chip select the reader never drives.";
        // The refusal line repeats the file's own byte count beside the size the RAM takes.
        QTest::newRow("gb, a file of 1000 bytes")
            << int(pantograb::kCodeGb) << 1000 << true
            << "The save file has 1000 bytes, but this save RAM takes 32768 bytes.";
        QTest::newRow("gb, a folder")
            << int(pantograb::kCodeGb) << -1 << true
            << "The save file is not a regular file: " + out_.filePath("folder.sav");
    }

    void refusedBeforeAsking() {
        QFETCH(int, console);
        QFETCH(int, fileSize);
        QFETCH(bool, fileAsked);
        QFETCH(QString, line);
        // The folder is made in every row, and mkpath also succeeds when an earlier row already
        // made it. File rows then point at file.sav instead.
        QString input = out_.filePath("folder.sav");
        QVERIFY(QDir().mkpath(input));
        if (fileSize >= 0) {
            input = out_.filePath("file.sav");
            QFile file(input);
            // The QFile closes when it leaves this block, so the bytes are on disk before the
            // click.
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(fileSize, 'x')) == fileSize);
        }
        // A bare TabGui, without the dialog, is enough here because no close is tested.
        TabGui tab;
        tab.setConsole(console);
        tab.settings->setMMCType(4);
        tab.settings->setRamSize(3);
        int opened = 0;
        tab.askOpenFileName = [input, &opened](QWidget *, const QString &, const QString &, const QString &) {
            ++opened;
            return input;
        };
        int questions = 0;
        tab.askConfirmation = [&questions](QWidget *, const QString &, const QString &) {
            ++questions;
            return true;
        };

        QTest::mouseClick(tab.writeSramButton, Qt::LeftButton);

        // The file dialog opens only for the Game Boy rows; the Mega Drive and Game Boy Advance
        // rows are refused before it.
        QCOMPARE(opened, fileAsked ? 1 : 0);
        // No row reaches the confirmation question, whether the file was asked for or not.
        QCOMPARE(questions, 0);
        const QStringList lines = log_lines(tab.logView);
        // On failure the whole log is printed, so the line that came instead can be seen.
        QVERIFY2(lines.contains(line), qPrintable(lines.join('\n')));
        QVERIFY(lines.contains(">Operation failure."));
        QVERIFY(!tab.restoreWorker(console)->isRunning());
        // After a refusal the write button is usable again.
        QVERIFY(tab.writeSramButton->isEnabled());
    }
};

QTEST_MAIN(WriteCloseTest)
#include "test_write_close.moc"
