// The Dump tab on its own: start-up state, log view, outcomes, the Info and Dump buttons
// with real workers and no reader attached.
#include "console.h"
#include "console_table.h"
#include "device_link.h"
#include "log_lines.h"
#include "progress_gate.h"
#include "save_workers.h"
#include "settings.h"
#include "tab_gui.h"
#include "verdict_line.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <fcntl.h>
#include <future>
#include <mutex>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

using pantograb::SettingsList;

namespace {

QList<QPushButton *> action_buttons(const TabGui &tab) {
    return {tab.infoButton, tab.dumpButton, tab.flashButton, tab.readSramButton, tab.writeSramButton};
}

// Idle: the five action buttons enabled, Cancel disabled, the bar empty.
void verify_idle(const TabGui &tab) {
    for (QPushButton *button : action_buttons(tab))
        QVERIFY2(button->isEnabled(), qPrintable(button->text()));
    QVERIFY(!tab.cancelButton->isEnabled());
    QCOMPARE(tab.progressBar->minimum(), 0);
    QCOMPARE(tab.progressBar->maximum(), 1);
    QCOMPARE(tab.progressBar->value(), 0);
}

// Answers the save dialog with `path` (empty: cancelled) and records each request as
// "parent|caption|start directory|filter".
void answer_dialog(TabGui &tab, const QString &path, QStringList &asked) {
    tab.askSaveFileName = [&tab, path, &asked](QWidget *parent, const QString &caption, const QString &dir,
                                               const QString &filter) {
        asked << QStringList{parent == &tab ? "tab" : "other", caption, dir, filter}.join('|');
        return path;
    };
}

} // namespace

class DumpTabTest : public QObject {
    Q_OBJECT

    // An empty directory as the device root: every run finds no reader.
    QTemporaryDir noReader;
    QTemporaryDir output;

private slots:
    void initTestCase() {
        QVERIFY(noReader.isValid() && output.isValid());
        pantograb::set_device_root(noReader.path().toStdString());
    }

    void startUp() {
        TabGui tab;
        QCOMPARE(log_lines(tab.logView), QStringList({"Please select a console", "Default is MD", ""}));
        verify_idle(tab);
        QCOMPARE(tab.consoleCode, 19);
        QCOMPARE(tab.settings->model()->consoleCode(), 19);
        QCOMPARE(tab.settingsModel(), tab.settings->model());
        QVERIFY(tab.logView->isReadOnly());
        QCOMPARE(tab.logView->minimumWidth(), 400);
        QCOMPARE(tab.logView->font().family(), QString("Courier"));
        QCOMPARE(tab.logView->font().pointSize(), 9);
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(tab.logView->palette().color(group, QPalette::Base), QColor(112, 146, 190));
        QCOMPARE(tab.buttonColumn->spacing(), 20);
        QCOMPARE(tab.topRow->itemAt(0)->widget(), static_cast<QWidget *>(tab.settings));
    }

    // Text from the device or a cartridge must not change how the log renders; only the
    // exact separator is rich text.
    void logShowsPlainText() {
        Console view;
        const QStringList logged = {"<b>X",  "a & b", "<hr>",    "Start", Console::separator,
                                    "after", "\r\n",  "<i>t</i>"};
        for (const QString &line : logged)
            view.appendLine(line);
        QCOMPARE(log_lines(&view), QStringList({"<b>X", "a & b", "<hr>", "Start"}) + kSeparatorLines +
                                       QStringList({"after", "", "", "<i>t</i>"}));
        const QTextBlock first = view.document()->begin();
        QCOMPARE(first.begin().fragment().charFormat().fontWeight(), int(QFont::Normal));
        QVERIFY(!view.textCursor().hasSelection());
        QVERIFY(view.textCursor().atEnd());
    }

    // A worker's line stays one line however the cartridge's text breaks it; the tab's own
    // two-line text and the workers' empty row keep their rows.
    void workerLinesStayOneLine() {
        TabGui tab;
        const int before = log_lines(tab.logView).size();
        emit tab.infoWorker(pantograb::kCodeGb)->log(QString("Title: A\n>Success!\r") + QChar(0x2029) + "B");
        emit tab.infoWorker(pantograb::kCodeGb)
            ->log(QString("Device firmware: \x1b]0;x\x07") + QChar(0x202E) + "FW");
        emit tab.infoWorker(pantograb::kCodeGb)->log("\r\n");
        QTRY_COMPARE(log_lines(tab.logView).size(), before + 4);
        QCOMPARE(log_lines(tab.logView).mid(before),
                 QStringList({"Title: A\\n>Success!\\r<U+2029>B", "Device firmware: \\x1b]0;x\\x07<U+202E>FW",
                              "", ""}));
    }

    void outcome_data() {
        QTest::addColumn<int>("err");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("success") << 1 << (QStringList{">Success!"} + kSeparatorLines);
        QTest::newRow("failure") << 0 << (QStringList{">Operation failure."} + kSeparatorLines);
        QTest::newRow("other value") << 7 << kSeparatorLines;
    }

    void outcome() {
        QFETCH(int, err);
        QFETCH(QStringList, lines);
        TabGui tab;
        const int before = log_lines(tab.logView).size();
        tab.setButtonsEnabled(false);
        tab.setProgress(3, 8);
        QVERIFY(tab.cancelButton->isEnabled());
        tab.print_error(err);
        QCOMPARE(log_lines(tab.logView).mid(before), lines);
        verify_idle(tab);
    }

    // A dump's bytes show as percentage (rate and time left follow once measured, see the
    // meter's own test); the empty and the full bar show the plain percentage.
    void progressBarFigures() {
        TabGui tab;
        tab.setProgress(1, 1048576);
        QCOMPARE(tab.progressBar->text(), QString("0 %"));
        tab.setProgress(524288, 1048576);
        QCOMPARE(tab.progressBar->text(), QString("50 %"));
        tab.setProgress(1, 1);
        QCOMPARE(tab.progressBar->text(), QString("100%"));
        tab.setProgress(0, 1);
        QCOMPARE(tab.progressBar->text(), QString("0%"));
    }

    void selectionLine_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("lines");
        for (const pantograb::ConsoleEntry &console : pantograb::kConsoles)
            QTest::newRow(console.name) << console.code << QStringList{QString("Select : ") + console.name};
        QTest::newRow("outside the table") << 77 << QStringList();
    }

    void selectionLine() {
        QFETCH(int, code);
        QFETCH(QStringList, lines);
        TabGui tab;
        const int before = log_lines(tab.logView).size();
        tab.setConsole(code);
        QCOMPARE(log_lines(tab.logView).mid(before), lines);
        QCOMPARE(tab.consoleCode, code);
        QCOMPARE(tab.settings->model()->consoleCode(), code);
    }

    void dumpDialogCancelled() {
        TabGui tab;
        QStringList asked;
        answer_dialog(tab, QString(), asked);
        const QStringList before = log_lines(tab.logView);
        QTest::mouseClick(tab.dumpButton, Qt::LeftButton);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(log_lines(tab.logView), before);
        verify_idle(tab);
        QVERIFY(!tab.dumpWorker(pantograb::kCodeMd)->isRunning());
        QVERIFY(tab.dumpWorker(pantograb::kCodeMd)->fileName.isEmpty());
    }

    // With a path: the worker gets the file name and the panel's values, the buttons turn
    // to the dumping state, and the worker (no reader here) ends in a failure.
    void dumpWithPath_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("typeRow");
        QTest::addColumn<int>("romRow");
        QTest::addColumn<int>("mmcType"); // what the worker holds: MD and SMS take no type
        QTest::newRow("MD") << 19 << "MD Rom (*.md)" << 1 << 3 << 0;
        QTest::newRow("SMS") << 18 << "SMS Rom (*.sms)" << 0 << 4 << 0;
        QTest::newRow("MSX") << 20 << "MSX Rom (*.rom)" << 3 << 2 << 3;
        QTest::newRow("SFC") << 15 << "SFC Rom (*.sfc)" << 1 << 5 << 2;
        QTest::newRow("GB") << 2 << "GB Rom (*.gb);;GBC Rom (*.gbc)" << 2 << 1 << 2;
        QTest::newRow("GBA") << 3 << "GBA Rom (*.gba)" << 0 << 6 << 0;
    }

    void dumpWithPath() {
        QFETCH(int, code);
        QFETCH(QString, filter);
        QFETCH(int, typeRow);
        QFETCH(int, romRow);
        QFETCH(int, mmcType);
        TabGui tab;
        tab.setConsole(code);
        pantograb::SettingsModel *model = tab.settings->model();
        tab.settings->setMMCType(typeRow);
        tab.settings->setRomSize(romRow);
        const QString path = output.filePath(QString("image %1 \u00e9.bin").arg(code));

        QStringList dialog;
        answer_dialog(tab, path, dialog);
        const int before = log_lines(tab.logView).size();
        QTest::mouseClick(tab.dumpButton, Qt::LeftButton);

        QCOMPARE(dialog, QStringList{"tab|Read ROM to...|.|" + filter});
        for (QPushButton *button : action_buttons(tab))
            QVERIFY(!button->isEnabled());
        QVERIFY(tab.cancelButton->isEnabled());
        QCOMPARE(log_lines(tab.logView).mid(before), QStringList({"Reading data from ROM to file:", path}));

        pantograb::DumpWorker *dump = tab.dumpWorker(code);
        QVERIFY(dump->wait(10000));
        QCOMPARE(dump->fileName, path);
        QCOMPARE(dump->romSize, model->value(SettingsList::RomSize));
        QCOMPARE(dump->romSize, model->table(SettingsList::RomSize)[romRow].value);
        QCOMPARE(dump->mmcType, mmcType);

        QTRY_VERIFY(tab.infoButton->isEnabled());
        QCOMPARE(log_lines(tab.logView).mid(before), QStringList({"Reading data from ROM to file:", path}) +
                                                         kNoReaderLines + QStringList{">Operation failure."} +
                                                         kSeparatorLines);
        verify_idle(tab);
        QVERIFY(!QFile::exists(path));
    }

    // Read ROM proposes the Info title, made fit for a file name, with the console's extension.
    void dumpProposesTheTitle() {
        TabGui tab;
        tab.setConsole(pantograb::kCodeGba);
        tab.settings->model()->setCartridgeTitle(" Farbe: A/B \x01");
        QStringList dialog;
        answer_dialog(tab, QString(), dialog);
        QTest::mouseClick(tab.dumpButton, Qt::LeftButton);
        QCOMPARE(dialog, QStringList{"tab|Read ROM to...|./Farbe_ A_B _.gba|GBA Rom (*.gba)"});
    }

    // The formats other programs read: a Game Boy Color cartridge (Info found its colour flag
    // 0xC0) is proposed as .gbc with the GBC filter first, which the dialog selects; an FM-PAC's
    // save as .pac, its own format, and Write SRAM opens such files too. Others as before.
    void dialogsProposeTheFormat_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("mmcRow");
        QTest::addColumn<QString>("extension"); // what Info found
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("gbc only, Read ROM") << int(pantograb::kCodeGb) << 4 << "gbc"
                                            << "dump"
                                            << "Read ROM to...|./GOLD.gbc|GBC Rom (*.gbc);;GB Rom (*.gb)";
        QTest::newRow("gb, Read ROM") << int(pantograb::kCodeGb) << 4 << ""
                                      << "dump"
                                      << "Read ROM to...|./GOLD.gb|GB Rom (*.gb);;GBC Rom (*.gbc)";
        QTest::newRow("fm-pac, Read SRAM")
            << int(pantograb::kCodeMsx) << int(pantograb::msx::kFmPac) << ""
            << "read"
            << "Read SRAM to...|./GOLD.pac|FM-PAC backup (*.pac);;Save RAM (*.sav *.srm)";
        QTest::newRow("game master 2, Read SRAM")
            << int(pantograb::kCodeMsx) << int(pantograb::msx::kGameMaster2) << ""
            << "read"
            << "Read SRAM to...|./GOLD.sav|Save RAM (*.sav *.srm)";
        QTest::newRow("fm-pac, Write SRAM") << int(pantograb::kCodeMsx) << int(pantograb::msx::kFmPac) << ""
                                            << "write"
                                            << "Write SRAM from...|.|Save RAM (*.sav *.srm *.pac)";
        QTest::newRow("gb, Write SRAM") << int(pantograb::kCodeGb) << 4 << ""
                                        << "write"
                                        << "Write SRAM from...|.|Save RAM (*.sav *.srm)";
    }

    void dialogsProposeTheFormat() {
        QFETCH(int, code);
        QFETCH(int, mmcRow);
        QFETCH(QString, extension);
        QFETCH(QString, button);
        QFETCH(QString, dialog);
        TabGui tab;
        tab.setConsole(code);
        tab.settings->setMMCType(mmcRow);
        tab.settings->model()->setCartridgeTitle("GOLD");
        tab.settings->model()->setCartridgeExtension(extension);
        QStringList asked;
        const auto answer = [&asked](QWidget *, const QString &caption, const QString &dir,
                                     const QString &filter) {
            asked << QStringList{caption, dir.isEmpty() ? QString(".") : dir, filter}.join('|');
            return QString();
        };
        tab.askSaveFileName = answer;
        tab.askOpenFileName = answer;

        QTest::mouseClick(button == "dump"   ? tab.dumpButton
                          : button == "read" ? tab.readSramButton
                                             : tab.writeSramButton,
                          Qt::LeftButton);

        QCOMPARE(asked, QStringList{dialog});
        verify_idle(tab);
    }

    // Read SRAM proposes the Info title as the file name, hands the Save-RAM worker the panel's
    // cartridge type, RAM type and RAM size, and runs it as a dump runs; the next proposal is in
    // the folder of the last save.
    void readSramWithPath() {
        TabGui tab;
        tab.setConsole(pantograb::kCodeGb);
        pantograb::SettingsModel *model = tab.settings->model();
        tab.settings->setMMCType(4);
        tab.settings->setRamSize(3);
        model->setCartridgeTitle("POCKET/MONSTERS ");
        const QString path = output.filePath("pocket.sav");
        QStringList dialog;
        answer_dialog(tab, path, dialog);
        const int before = log_lines(tab.logView).size();

        QTest::mouseClick(tab.readSramButton, Qt::LeftButton);

        QCOMPARE(dialog, QStringList{"tab|Read SRAM to...|./POCKET_MONSTERS.sav|Save RAM (*.sav *.srm)"});
        QVERIFY(tab.cancelButton->isEnabled());
        saveRamThread *save = tab.saveWorker(pantograb::kCodeGb);
        QVERIFY(save->wait(10000));
        QCOMPARE(save->request.output, path);
        QCOMPARE(save->request.type, model->mmcTypeValue());
        QCOMPARE(save->request.ramType, model->ramTypeValue());
        QCOMPARE(save->request.ramSize, 32768);
        QTRY_VERIFY(tab.infoButton->isEnabled());
        const QStringList lines = log_lines(tab.logView).mid(before);
        QCOMPARE(lines.mid(0, 3),
                 QStringList({"Reading the save RAM to file:", path, "Can not open dump device."}));
        QCOMPARE(lines.mid(lines.size() - kSeparatorLines.size() - 1),
                 QStringList{">Operation failure."} + kSeparatorLines);
        verify_idle(tab);
        QVERIFY(!QFile::exists(path));

        // Another console forgets the title.
        tab.setConsole(pantograb::kCodeSms);
        dialog.clear();
        QTest::mouseClick(tab.readSramButton, Qt::LeftButton);
        QCOMPARE(dialog, QStringList{"tab|Read SRAM to...|" + output.path() + "|Save RAM (*.sav *.srm)"});
        QVERIFY(tab.saveWorker(pantograb::kCodeSms)->wait(10000));
        QTRY_VERIFY(tab.infoButton->isEnabled());
    }

    // A save the reader cannot reach, as the panel tells it, is refused before a file is asked
    // for: the line says why, the outcome follows, and no run starts.
    void readSramRefusesBeforeTheDialog_data() {
        QTest::addColumn<int>("console");
        QTest::addColumn<QList<int>>("rows"); // cartridge type, ROM size and RAM type rows; -1 as it is
        QTest::addColumn<QString>("line");
        QTest::newRow("gba")
            << int(pantograb::kCodeGba) << QList<int>{-1, -1, -1}
            << "The reader has no path to the save memory of Game Boy Advance cartridges: it "
               "is on a chip select the reader never drives.";
        QTest::newRow("msx without save RAM")
            << int(pantograb::kCodeMsx) << QList<int>{-1, -1, -1}
            << "The mapper \"standard (no mapper)\" has no save RAM that the reader reaches: choose the "
               "mapper "
               "of a cartridge with a battery (Game Master 2, an ASCII mapper with SRAM, or the FM-PAC).";
        QTest::newRow("sfc hirom") << int(pantograb::kCodeSfc) << QList<int>{1, -1, -1}
                                   << "This reader cannot reach the save RAM of HiROM boards.";
        QTest::newRow("md eeprom") << int(pantograb::kCodeMd) << QList<int>{-1, -1, 1}
                                   << "Serial EEPROM saves need signals this reader cannot drive: the save "
                                      "cannot be read.";
        QTest::newRow("md 4 MiB") << int(pantograb::kCodeMd) << QList<int>{-1, 12, -1}
                                  << "This cartridge's ROM is over 2 MiB, or its size cannot be told: such "
                                     "boards switch their save RAM in with a register this reader cannot "
                                     "write.";
    }

    void readSramRefusesBeforeTheDialog() {
        QFETCH(int, console);
        QFETCH(QList<int>, rows);
        QFETCH(QString, line);
        TabGui tab;
        tab.setConsole(console);
        if (rows[0] >= 0)
            tab.settings->setMMCType(rows[0]);
        if (rows[1] >= 0)
            tab.settings->setRomSize(rows[1]);
        if (rows[2] >= 0)
            tab.settings->setRamType(rows[2]);
        QStringList dialog;
        answer_dialog(tab, output.filePath("refused.sav"), dialog);
        const int before = log_lines(tab.logView).size();

        QTest::mouseClick(tab.readSramButton, Qt::LeftButton);

        QVERIFY(dialog.isEmpty());
        QVERIFY(!tab.saveWorker(console)->isRunning());
        QCOMPARE(log_lines(tab.logView).mid(before),
                 (QStringList{line, ">Operation failure."} + kSeparatorLines));
        verify_idle(tab);
    }

    // A worker that reports thousands of units a second: the bar sees a few of them, the run's
    // first and last, and the outcome still empties it afterwards.
    void progressReachesTheBarAFewTimesASecond() {
        TabGui tab;
        tab.setButtonsEnabled(false);
        QSignalSpy shown(tab.progressGate, &pantograb::ProgressGate::progress);
        pantograb::DumpWorker *worker = tab.dumpWorker(pantograb::kCodeGba);
        const int units = 4096, size = units * 32768;
        QElapsedTimer clock;
        clock.start();
        std::thread run([worker, size] {
            emit worker->set_progress(1, size);
            for (int i = 1; i <= units; ++i)
                emit worker->set_progress(i * 32768, size);
            emit worker->set_progress(1, 1);
            emit worker->ended(pantograb::DumpResult());
        });
        QTRY_VERIFY(tab.infoButton->isEnabled());
        run.join();
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(shown.size() <= 3 + elapsed / pantograb::ProgressGate::kIntervalMs,
                 qPrintable(QString::number(shown.size())));
        QCOMPARE(shown.first(), (QList<QVariant>{1, size}));
        QCOMPARE(shown.last(), (QList<QVariant>{1, 1}));
        verify_idle(tab);
    }

    // Info disables nothing and leaves no outcome; a second press while it runs starts nothing.
    void infoWithoutReader() {
        TabGui tab;
        pantograb::InfoWorker *info = tab.infoWorker(pantograb::kCodeMd);
        QCOMPARE(info->tabGui, nullptr);
        const int before = log_lines(tab.logView).size();
        {
            // The run waits for the device while the test holds it.
            std::lock_guard<std::mutex> busy(pantograb::device_lock());
            QTest::mouseClick(tab.infoButton, Qt::LeftButton);
            QVERIFY(info->isRunning());
            QCOMPARE(info->tabGui, static_cast<pantograb::SettingsHost *>(&tab));
            QTest::mouseClick(tab.infoButton, Qt::LeftButton);
            for (QPushButton *button : action_buttons(tab))
                QVERIFY2(button->isEnabled(), qPrintable(button->text()));
            // Cancel reaches an Info run that waits.
            QVERIFY(tab.cancelButton->isEnabled());
        }
        QVERIFY(info->wait(10000));
        QTRY_COMPARE(log_lines(tab.logView).mid(before), kNoReaderLines);
        QTest::qWait(50);
        QCOMPARE(log_lines(tab.logView).size(), before + 2);
        QTRY_VERIFY(!tab.cancelButton->isEnabled());
        verify_idle(tab);
    }

    // Another program holds the reader (the test's lock on its data window stands for it):
    // the log says the run waits, and Cancel ends the wait.
    void infoWaitingForTheReaderCanBeCanceled() {
        QTemporaryDir drive;
        QFile info(drive.filePath("D-DRIVER.DMP"));
        QVERIFY(info.open(QIODevice::WriteOnly) && info.write(QByteArray(0x8000 + 512, 'x')) > 0);
        info.close();
        QFile window(drive.filePath("DUMP.ROM"));
        QVERIFY(window.open(QIODevice::WriteOnly) && window.write(QByteArray(0x8000, '\xFF')) > 0);
        window.close();
        pantograb::set_device_root(drive.path().toStdString());
        const int otherProgram = ::open(QFile::encodeName(window.fileName()).constData(), O_RDONLY);
        QVERIFY(otherProgram >= 0);
        QCOMPARE(::flock(otherProgram, LOCK_EX | LOCK_NB), 0);

        TabGui tab;
        const int before = log_lines(tab.logView).size();
        QTest::mouseClick(tab.infoButton, Qt::LeftButton);
        QTRY_COMPARE(log_lines(tab.logView).mid(before),
                     QStringList({"The reader is in use by another program; waiting."}));
        QTest::mouseClick(tab.cancelButton, Qt::LeftButton);
        QTRY_COMPARE(log_lines(tab.logView).mid(before + 1),
                     QStringList({"Canceled while waiting for the reader."}));
        QVERIFY(tab.infoWorker(pantograb::kCodeMd)->wait(10000));
        QTRY_VERIFY(!tab.cancelButton->isEnabled());
        ::close(otherProgram);
        pantograb::set_device_root("");
    }

    // Write SRAM asks for the file, then asks before it writes, naming the cartridge, the file,
    // its size and the backup's place; no answers no, and the run starts only after a yes.
    void writeSramAsksTwice() {
        TabGui tab;
        tab.setConsole(pantograb::kCodeGb);
        tab.settings->setMMCType(4);
        tab.settings->setRamSize(3);
        tab.settings->model()->setCartridgeTitle("POCKET/MONSTERS");
        const QString path = output.filePath("write.sav");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(32768, 'x')) == 32768);
        file.close();
        QStringList opened, questions;
        tab.askOpenFileName = [&opened, path](QWidget *, const QString &caption, const QString &,
                                              const QString &filter) {
            opened << caption + "|" + filter;
            return path;
        };
        bool yes = false;
        tab.askConfirmation = [&questions, &yes](QWidget *, const QString &title, const QString &text) {
            questions << title + "|" + text;
            return yes;
        };
        const int before = log_lines(tab.logView).size();

        QTest::mouseClick(tab.writeSramButton, Qt::LeftButton);
        QCOMPARE(opened, QStringList{"Write SRAM from...|Save RAM (*.sav *.srm)"});
        QCOMPARE(questions.size(), 1);
        const QRegularExpression asked(
            "^Write SRAM\\|Write this save file into the save RAM of the cartridge\\?\n\nCartridge: GB/GBC · "
            "POCKET/MONSTERS\nFile: " +
            QRegularExpression::escape(path) +
            " \\(32768 bytes\\)\nBackup of the save "
            "RAM first, to: " +
            QRegularExpression::escape(output.path()) + "/write\\.backup-\\d{8}T\\d{6}Z\\.sav\n");
        QVERIFY2(asked.match(questions.first()).hasMatch(), qPrintable(questions.first()));
        QCOMPARE(log_lines(tab.logView).size(), before);
        verify_idle(tab);

        yes = true;
        QTest::mouseClick(tab.writeSramButton, Qt::LeftButton);
        writeRamThread *restore = tab.restoreWorker(pantograb::kCodeGb);
        QVERIFY(restore->wait(10000));
        QCOMPARE(restore->request.input, path);
        QCOMPARE(restore->request.ramSize, 32768);
        QCOMPARE(restore->request.type, 4);
        QTRY_VERIFY(tab.infoButton->isEnabled());
        const QStringList lines = log_lines(tab.logView).mid(before);
        QCOMPARE(lines.mid(0, 3),
                 QStringList({"Writing the save file to the save RAM:", path, "Can not open dump device."}));
        QVERIFY(lines.contains("Nothing was written to the cartridge."));
        QCOMPARE(lines.mid(lines.size() - kSeparatorLines.size() - 1),
                 QStringList{">Operation failure."} + kSeparatorLines);
        QCOMPARE(QDir(output.path()).entryList({"write.backup-*"}), QStringList());
    }

    void inertButtons() {
        TabGui tab;
        QStringList asked;
        answer_dialog(tab, QString(), asked);
        const QStringList before = log_lines(tab.logView);
        for (QPushButton *button : {tab.flashButton})
            QTest::mouseClick(button, Qt::LeftButton);
        QTest::qWait(20);
        QVERIFY(asked.isEmpty());
        QCOMPARE(log_lines(tab.logView), before);
        verify_idle(tab);
    }

    // The verdict on a saved image stands coloured under the log until the console changes or
    // the next Info or Dump run starts. A directory with the two device files stands in for
    // the reader; the MD window is linear.
    void verdictLineUnderTheLog_data() {
        QTest::addColumn<char>("fill"); // 0: bytes that differ, else every byte this value
        QTest::addColumn<int>("standing");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("colour");
        QTest::newRow("unknown image")
            << char(0) << 2 << "Not verified: no known dump has this size and CRC-32."
            << "rgb(255, 193, 7)";
        QTest::newRow("no cartridge")
            << char(0xFF) << 3
            << "Not verified: no known dump has this size and CRC-32. See the warnings in "
               "the log."
            << "rgb(198, 40, 40)";
    }

    void verdictLineUnderTheLog() {
        QFETCH(char, fill);
        QFETCH(int, standing);
        QFETCH(QString, summary);
        QFETCH(QString, colour);
        QTemporaryDir reader;
        QByteArray driver(0x8000 + 512, '\0');
        driver.replace(0x8000, 15, "GEN_PCB02_FW310");
        QByteArray window(0x20000, fill);
        quint32 x = 1;
        for (int i = 0; fill == 0 && i < window.size(); ++i)
            window[i] = char((x = x * 1664525u + 1013904223u) >> 24);
        for (const auto &[name, bytes] :
             {std::pair{"/D-DRIVER.DMP", driver}, std::pair{"/DUMP.ROM", window}}) {
            QFile file(reader.path() + name);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        }
        pantograb::reset_device_state();
        pantograb::set_device_root(reader.path().toStdString());

        TabGui tab;
        QCOMPARE(tab.mainLayout->indexOf(tab.verdictLine), tab.mainLayout->indexOf(tab.logView) + 1);
        QVERIFY(tab.verdictLine->isHidden());
        QStringList asked;
        const auto dump = [&] {
            pantograb::reset_device_state();
            pantograb::set_device_root(reader.path().toStdString());
            answer_dialog(tab, output.filePath("verdict.md"), asked);
            QTest::mouseClick(tab.dumpButton, Qt::LeftButton);
            QVERIFY(tab.dumpWorker(pantograb::kCodeMd)->wait(10000));
            QTRY_VERIFY(tab.infoButton->isEnabled());
            QCOMPARE(tab.verdictLine->standing(), standing);
            QVERIFY(!tab.verdictLine->isHidden());
            QCOMPARE(tab.verdictLine->text(), summary);
            QVERIFY2(tab.verdictLine->styleSheet().contains(colour),
                     qPrintable(tab.verdictLine->styleSheet()));
            // The runs that follow find no reader.
            pantograb::reset_device_state();
            pantograb::set_device_root(noReader.path().toStdString());
        };
        const auto cleared = [&] {
            QVERIFY(tab.verdictLine->isHidden());
            QCOMPARE(tab.verdictLine->standing(), 0);
        };

        // The next dump: the old verdict goes as it starts.
        dump();
        answer_dialog(tab, output.filePath("none.md"), asked);
        QTest::mouseClick(tab.dumpButton, Qt::LeftButton);
        cleared();
        QVERIFY(tab.dumpWorker(pantograb::kCodeMd)->wait(10000));
        QTRY_VERIFY(tab.infoButton->isEnabled());
        cleared();

        // An Info run.
        dump();
        QTest::mouseClick(tab.infoButton, Qt::LeftButton);
        cleared();
        QVERIFY(tab.infoWorker(pantograb::kCodeMd)->wait(10000));

        // The same console chosen again, and another one.
        for (int code : {pantograb::kCodeMd, pantograb::kCodeSms}) {
            dump();
            tab.setConsole(code);
            cleared();
        }
    }

    // A run that does not end soon after Cancel (here it waits for the device, which a
    // thread of the test holds, as it would for a read that is not answered) says so.
    void cancelSaysWhenTheRunCannotStop() {
        TabGui tab;
        std::promise<void> holding;
        std::promise<void> release;
        std::thread holder([&] {
            std::lock_guard<std::mutex> busy(pantograb::device_lock());
            holding.set_value();
            release.get_future().wait();
        });
        holding.get_future().wait();
        const int before = log_lines(tab.logView).size();
        QTest::mouseClick(tab.infoButton, Qt::LeftButton);
        QTest::mouseClick(tab.cancelButton, Qt::LeftButton);
        const QString waiting = "Waiting for the reader to answer...";
        QTRY_COMPARE(log_lines(tab.logView).mid(before), QStringList{waiting});
        QCOMPARE(tab.progressBar->format(), waiting);
        // A second Cancel says nothing new: the run is still waiting.
        QTest::mouseClick(tab.cancelButton, Qt::LeftButton);
        QTest::qWait(1500);
        QCOMPARE(log_lines(tab.logView).mid(before), QStringList{waiting});
        release.set_value();
        holder.join();
        QVERIFY(tab.infoWorker(pantograb::kCodeMd)->wait(10000));
        QTRY_VERIFY(!tab.cancelButton->isEnabled());
    }

    // Destroying the tab while workers run must wait for them, not abort the process.
    void destroyedWhileWorkersRun() {
        auto *tab = new TabGui;
        const QString path = output.filePath("late.bin");
        QStringList asked;
        answer_dialog(*tab, path, asked);
        std::promise<void> holding;
        // Holds the device for a moment, so that both runs are still going when the tab goes.
        std::thread holder([&] {
            std::lock_guard<std::mutex> busy(pantograb::device_lock());
            holding.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        });
        holding.get_future().wait();
        QTest::mouseClick(tab->infoButton, Qt::LeftButton);
        QTest::mouseClick(tab->dumpButton, Qt::LeftButton);
        QVERIFY(tab->infoWorker(pantograb::kCodeMd)->isRunning());
        QVERIFY(tab->dumpWorker(pantograb::kCodeMd)->isRunning());
        delete tab;
        holder.join();
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(DumpTabTest)
#include "test_dump_tab.moc"
