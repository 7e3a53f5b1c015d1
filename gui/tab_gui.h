// The Dump tab: action buttons, the settings panel, the log view, the progress bar and
// Cancel. Owns one Info and one Dump worker per console and starts them.
//
// Thread use: every member runs on the GUI thread. Workers reach the tab only through
// their log/error signals (queued), their set_progress through a progress gate (a few
// values a second, queued in order with the rest) and, for Info workers, through
// settingsModel() and pantograb::request_selection().
#pragma once

#include "progress_meter.h"
#include "reader_patience.h"
#include "settings_host.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class Console;
class VerdictLine;
class QCheckBox;
class QHBoxLayout;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class Settings;
class saveRamThread;
class writeRamThread;

namespace pantograb {
class ProgressGate;
class RecordedRun;
class RunRecord;
class DumpWorker;
class InfoWorker;
class WorkerBase;
struct ConsoleEntry;
struct DumpResult;
struct RunResult;
struct SaveBoard;
struct WriteSaveRequest;
} // namespace pantograb

class TabGui : public QWidget, public pantograb::SettingsHost {
    Q_OBJECT
public:
    explicit TabGui(QWidget *parent = nullptr);
    // Asks every running worker to cancel and waits for it: a thread must not be
    // destroyed while it runs. A worker whose read the reader never answers cannot end
    // (the system holds its thread until the drive answers or goes); after a few seconds
    // the program then leaves at once, its windows already gone, and the system ends the
    // thread with the process. A run that hangs in a read has nothing of its own on disk.
    ~TabGui() override;

    // Whether the window may close now. While a save is being written to the cartridge it may
    // not: with `ask` the user is asked whether to stop (askConfirmation), and a yes (or a
    // close without asking) cancels the run, which puts the old save back; closeWhenDone is
    // emitted once it has ended. Elsewhere the workers are canceled as the tab goes.
    bool mayClose(bool ask);

    void setConsole(int code);
    void setButtonsEnabled(bool on);
    pantograb::SettingsModel *settingsModel() override;

    // The save-file dialog (parent, caption, start directory, filter); returns the path,
    // empty when cancelled. Tests replace it.
    std::function<QString(QWidget *, const QString &, const QString &, const QString &)> askSaveFileName;
    // The open-file dialog, the same way; and a question that the user answers yes (true) or no
    // (parent, title, text). Tests replace them.
    std::function<QString(QWidget *, const QString &, const QString &, const QString &)> askOpenFileName;
    std::function<bool(QWidget *, const QString &, const QString &)> askConfirmation;

    Settings *settings = nullptr;
    QVBoxLayout *buttonColumn = nullptr;
    QHBoxLayout *topRow = nullptr;
    QHBoxLayout *bottomRow = nullptr;
    QVBoxLayout *mainLayout = nullptr;
    QPushButton *infoButton = nullptr;
    QPushButton *dumpButton = nullptr;
    QPushButton *flashButton = nullptr;
    QPushButton *readSramButton = nullptr;
    QPushButton *writeSramButton = nullptr;
    Console *logView = nullptr;
    // Under the log: the verdict on the last saved image.
    VerdictLine *verdictLine = nullptr;
    QProgressBar *progressBar = nullptr;
    QPushButton *cancelButton = nullptr;
    // "Record the next run for a problem report": the next run started writes a record of
    // itself (beside its file; an Info run's in the user's data folder), then the box clears.
    QCheckBox *recordCheck = nullptr;
    // With it, the record keeps the bytes of every read as well: it then holds the game.
    QCheckBox *recordDataCheck = nullptr;
    pantograb::ProgressGate *progressGate = nullptr;
    int consoleCode = 19;

    // What the progress bar shows: a run's pass or stage (may be empty) and its figures; and
    // every such label, translated: the second read of a dump, a save restore's stages.
    static QString barText(const QString &label, const QString &figures);
    static QStringList barLabels();

    // The jobs a run of the tab does; a record names each by its command-line verb.
    enum class Job { Info, Dump, ReadSave, WriteSave };

    // The workers of a console code, or nullptr for a code outside the six.
    pantograb::InfoWorker *infoWorker(int code) const;
    pantograb::DumpWorker *dumpWorker(int code) const;
    saveRamThread *saveWorker(int code) const;
    writeRamThread *restoreWorker(int code) const;

signals:
    // A close that waited for a save to be put back may go on now.
    void closeWhenDone();

public slots:
    void setProgress(int ile, int max);
    void info(QString text);
    void print_error(int err);
    // A Dump run ended: the verdict of a saved image, then the outcome line; a ReadSave or
    // WriteSave run: the outcome line.
    void showResult(const pantograb::DumpResult &result);
    void showOutcome(const pantograb::RunResult &result);
    void push_info();
    void push_read_rom();
    void push_read_ram();
    void push_write_flash();
    void push_write_ram();

private:
    // A console's row and its workers, one for each job, one Route per console.
    struct Route {
        const pantograb::ConsoleEntry *console;
        std::unique_ptr<pantograb::InfoWorker> info;
        std::unique_ptr<pantograb::DumpWorker> dump;
        std::unique_ptr<saveRamThread> save;
        std::unique_ptr<writeRamThread> restore;
    };

    void useSystemDialogs();
    void watchCancel();
    void createWorkers();
    // Connects what every job's worker signals, but its result, to the tab.
    void connectRun(pantograb::WorkerBase *worker);
    const Route *route(int code) const;
    // What the settings panel asks of a run of `r`'s console; the caller adds the files.
    pantograb::SaveBoard panelBoard(const Route &r) const;
    void updateCancel();
    // The progress bar's text: percentage, rate and time left.
    void showMeter();
    // Gives the bar the width of its widest text.
    void reserveBarRoom();

    // The file name the save dialogs propose: the last Info run's title, made fit for a file
    // name, with `extension`, in the folder of the last save; the folder alone without a title.
    QString proposedName(const QString &extension) const;
    // A dialog's `filters` (";;" between them) with the one of `extension` first, which the
    // dialog then selects.
    static QString filter_first(const QString &filters, const QString &extension);
    // What Write SRAM asks before it writes `request.input` to the cartridge.
    QString writeQuestion(const Route &r, const pantograb::WriteSaveRequest &request) const;
    // Why Write SRAM cannot write to this console's cartridge with the panel's settings, or
    // why the file cannot be a save of it; empty when it may (before any dialog, before the
    // question).
    QString writeRefusal(const Route &r) const;
    QString fileProblem(const Route &r, const pantograb::WriteSaveRequest &request) const;
    // The Write-SRAM worker of the tab that is writing the cartridge now, or nullptr.
    pantograb::WorkerBase *writingRestore() const;
    // Waits for a restore that writes the cartridge to end while the reader answers; says on
    // stderr what the RAM holds when it cannot wait any longer.
    void waitForPutBack(pantograb::WorkerBase &restore) const;
    // Refuses a Write-SRAM run with `line`.
    void refuseWrite(const QString &line);
    // The record option (tab_gui_record.cpp): makes the box; records the run `worker` is about to
    // start when the box is checked (its job, with the panel's choices and its files; the record
    // goes beside `output`, or without one into the user's data folder); ends the record with
    // the run.
    void createRecordOption();
    void recordNextRun(pantograb::WorkerBase &worker, Job job, const pantograb::SaveBoard &panel,
                       const QString &output, const QString &input = QString());
    void endRecord();

    std::vector<Route> routes_;
    QString lastSaveFolder_ = QStringLiteral(".");
    int infoRuns_ = 0;
    pantograb::ProgressMeter meter_;
    // "Second read" while the dump reads the cartridge again; empty otherwise.
    QString passLabel_;
    QElapsedTimer clock_;
    QTimer meterTimer_;
    // Started by Cancel: a run that then goes on while no read or write returns waits for a
    // reader that does not answer, which the bar and the log then say, once.
    QTimer cancelWait_;
    pantograb::ReaderPatience patience_;
    // A close waits for a put-back to end.
    bool closeWhenDone_ = false;
    // The run being recorded, if any.
    std::unique_ptr<pantograb::RunRecord> record_;
    std::unique_ptr<pantograb::RecordedRun> recorded_;
    QMetaObject::Connection recordEnd_;
};
