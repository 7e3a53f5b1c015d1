// pantograb-screenshot: takes the README's pictures of the real window. It selects GB/GBC,
// runs Info and a dump on the reader that PANTOGRAB_DEVICE names and saves the window after
// Info, halfway through the dump and after it (scripts/screenshots.sh mounts the emulator
// with the demo cartridge for it, slowed down so that the dump takes a few seconds).
//   pantograb-screenshot OUTPUT_DIR
#include "console.h"
#include "tab_dialog.h"
#include "tab_gui.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>

#include <cstdio>
#include <functional>

namespace {

// Runs the event loop until `done` holds and the log has not changed for a moment, so that
// the last queued lines are on screen. False after 30 s.
bool settle(const QTextEdit *log, const std::function<bool()> &done) {
    const QDeadlineTimer deadline(30000);
    QString seen = log->toPlainText();
    QElapsedTimer quiet;
    quiet.start();
    while (!deadline.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        const QString now = log->toPlainText();
        if (now != seen) {
            seen = now;
            quiet.restart();
        }
        if (done() && quiet.elapsed() > 700)
            return true;
    }
    return false;
}

bool save(QWidget &window, const QDir &out, const char *name) {
    const QString path = out.filePath(QString::fromLatin1(name));
    if (window.grab().save(path, "PNG"))
        return true;
    std::fprintf(stderr, "pantograb-screenshot: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    if (argc != 2) {
        std::fprintf(stderr, "usage: pantograb-screenshot OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    QTemporaryDir scratch;

    TabDialog window;
    window.setWindowFlags(Qt::Window);
    window.resize(760, 600);
    window.show();
    auto *tab = qobject_cast<TabGui *>(window.tabWidget->widget(0));
    window.consoleButtons[4]->click(); // GB/GBC

    tab->infoButton->click();
    if (!settle(tab->logView, [] { return true; }) || !save(window, out, "info-gb.png"))
        return 1;

    // The log shows the name as the dialog returns it; a bare name keeps scratch paths out of it.
    QDir::setCurrent(scratch.path());
    tab->askSaveFileName = [](QWidget *, const QString &, const QString &, const QString &) {
        return QStringLiteral("pantograb-demo.gbc");
    };
    tab->dumpButton->click();
    // Halfway, once the bar shows rate and time left (the reader must be slow enough for that).
    const auto halfway = [tab] {
        const QProgressBar *bar = tab->progressBar;
        return bar->text().contains(QStringLiteral(" left")) && bar->value() * 2 >= bar->maximum();
    };
    if (!settle(tab->logView, halfway) || !save(window, out, "dumping-gb.png"))
        return 1;
    if (!settle(tab->logView, [tab] { return tab->dumpButton->isEnabled(); }) ||
        !save(window, out, "dump-gb.png"))
        return 1;
    return 0;
}
