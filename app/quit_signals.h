// SIGINT, SIGTERM and SIGHUP to the window's program: the first is passed to the main thread
// as `received`, where the window closes as if the user closed it, except that a save being
// written to the cartridge is put back first without a question. A second signal ends the
// program at once; while a save restore may have changed the cartridge, its handler first
// says on stderr what the save RAM holds and where its backup is.
//
// Thread use: made on the main thread; the handler writes to a pipe that the main thread reads.
#pragma once

#include <QObject>

class QSocketNotifier;

class QuitSignals : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

signals:
    void received(int signal);

private:
    void readSignal();

    QSocketNotifier *notifier_ = nullptr;
};
