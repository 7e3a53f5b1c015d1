// The progress gate between a worker and a display: few updates, newest value, order kept.
#include "progress_gate.h"

#include <QElapsedTimer>
#include <QtTest>

#include <thread>

using pantograb::ProgressGate;

namespace {

// What reached the display, in order: "ile/max", or "outcome".
class Display : public QObject {
public:
    QStringList events;
    void progress(int ile, int max) { events << QStringLiteral("%1/%2").arg(ile).arg(max); }
    void outcome() { events << QStringLiteral("outcome"); }
};

} // namespace

class ProgressGateTest : public QObject {
    Q_OBJECT

private slots:
    void burstFromAWorkerThread();
    void heldValueArrivesWithoutAFollower();
};

// 4096 units as fast as a thread can report them, then the final value and the outcome.
void ProgressGateTest::burstFromAWorkerThread() {
    ProgressGate gate;
    Display display;
    connect(&gate, &ProgressGate::progress, &display, &Display::progress);
    const int units = 4096, size = units * 16;
    QElapsedTimer clock;
    clock.start();
    std::thread worker([&] {
        gate.offer(1, size);
        for (int i = 1; i <= units; ++i)
            gate.offer(i * 16, size);
        gate.offer(1, 1);
        QMetaObject::invokeMethod(
            &display, [&display] { display.outcome(); }, Qt::QueuedConnection);
    });
    QTRY_VERIFY(display.events.contains("outcome"));
    worker.join();
    const qint64 elapsed = clock.elapsed();

    QCOMPARE(display.events.first(), QStringLiteral("1/%1").arg(size));
    QCOMPARE(display.events.mid(display.events.size() - 2), (QStringList{"1/1", "outcome"}));
    // In between: rising values of this run, at most one per interval.
    int last = 1;
    for (int i = 1; i < display.events.size() - 2; ++i) {
        const QStringList parts = display.events[i].split('/');
        QCOMPARE(parts[1].toInt(), size);
        QVERIFY(parts[0].toInt() > last);
        last = parts[0].toInt();
    }
    QVERIFY2(display.events.size() - 3 <= 1 + elapsed / ProgressGate::kIntervalMs,
             qPrintable(QString::number(display.events.size())));
}

// A long interval, so that the three offers surely fall into one.
void ProgressGateTest::heldValueArrivesWithoutAFollower() {
    ProgressGate gate(nullptr, 500);
    Display display;
    connect(&gate, &ProgressGate::progress, &display, &Display::progress);
    gate.offer(1, 100);
    gate.offer(40, 100);
    gate.offer(60, 100);
    QTRY_COMPARE(display.events, (QStringList{"1/100", "60/100"}));
}

QTEST_GUILESS_MAIN(ProgressGateTest)
#include "test_progress_gate.moc"
