// The rate and time left beside a dump's percentage, on a fake clock: each case feeds
// samples at chosen milliseconds and reads the text at a chosen moment.
#include "progress_meter.h"

#include <QtTest>

using namespace pantograb;

namespace {

const QString dot = QStringLiteral(" \u00B7 ");

struct Feed {
    qint64 fromMs, toMs, stepMs; // a sample every stepMs in [fromMs, toMs]
    qint64 bytesPerStep;
};

// Feeds runs of evenly spaced samples, each run continuing from the bytes the last one reached.
void feed(ProgressMeter &meter, qint64 total, const QList<Feed> &runs) {
    qint64 done = 0;
    for (const Feed &run : runs) {
        for (qint64 ms = run.fromMs; ms <= run.toMs; ms += run.stepMs) {
            meter.sample(ms, std::min(done, total), total);
            done += run.bytesPerStep;
        }
    }
}

} // namespace

Q_DECLARE_METATYPE(QList<Feed>)

class ProgressMeterTest : public QObject {
    Q_OBJECT

private slots:
    void text_data() {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QList<Feed>>("runs");
        QTest::addColumn<qint64>("readAtMs");
        QTest::addColumn<QString>("expected");

        // 1 MB/s is 100 000 bytes every 100 ms.
        QTest::newRow("start: only the percentage")
            << qint64(1000000) << QList<Feed>{{0, 300, 100, 100000}} << qint64(400) << "30 %";
        QTest::newRow("steady 1 MB/s") << qint64(10000000) << QList<Feed>{{0, 4000, 100, 100000}}
                                       << qint64(4000) << "40 %" + dot + "1.0 MB/s" + dot + "0:06 left";
        QTest::newRow("steady 50 KB/s, minutes left")
            << qint64(10000000) << QList<Feed>{{0, 10000, 1000, 50000}} << qint64(10000)
            << "5 %" + dot + "50 KB/s" + dot + "3:10 left";
        QTest::newRow("smoothed over the last seconds: fast, then slow")
            << qint64(100000000) << QList<Feed>{{0, 9900, 100, 400000}, {10000, 14000, 100, 100000}}
            << qint64(14000) << "44 %" + dot + "1.0 MB/s" + dot + "0:56 left";
        QTest::newRow("between two samples the figures hold")
            << qint64(10000000) << QList<Feed>{{0, 4000, 500, 500000}} << qint64(4400)
            << "40 %" + dot + "1.0 MB/s" + dot + "0:06 left";
        QTest::newRow("stalled for a while: the rate falls, the time left grows")
            << qint64(10000000) << QList<Feed>{{0, 4000, 100, 100000}} << qint64(7000)
            << "40 %" + dot + "667 KB/s" + dot + "0:09 left";
        QTest::newRow("stalled past the window") << qint64(10000000) << QList<Feed>{{0, 4000, 100, 100000}}
                                                 << qint64(9500) << "40 %" + dot + "stalled";
        QTest::newRow("finished: no time left shown")
            << qint64(2000000) << QList<Feed>{{0, 2000, 100, 100000}} << qint64(2000)
            << "100 %" + dot + "1.0 MB/s";
    }

    void text() {
        QFETCH(qint64, total);
        QFETCH(QList<Feed>, runs);
        QFETCH(qint64, readAtMs);
        QFETCH(QString, expected);
        ProgressMeter meter;
        feed(meter, total, runs);
        QCOMPARE(meter.text(readAtMs), expected);
    }

    // A new dump (another total) or a reset forgets the last one's rate.
    void newDumpStartsAfresh() {
        ProgressMeter meter;
        feed(meter, 10000000, {{0, 4000, 100, 100000}});
        meter.sample(4100, 1, 2000000);
        QCOMPARE(meter.text(4200), QString("0 %"));
        QCOMPARE(meter.rate(4200), -1.0);
        meter.reset();
        QCOMPARE(meter.text(5000), QString("0 %"));
    }

    void figures_data() {
        QTest::addColumn<double>("bytesPerSecond");
        QTest::addColumn<QString>("rate");
        QTest::newRow("slow") << 5500.0 << "5.5 KB/s";
        QTest::newRow("under 1 MB/s") << 850000.0 << "850 KB/s";
        QTest::newRow("a few MB/s") << 1149999.0 << "1.1 MB/s";
        QTest::newRow("fast") << 23400000.0 << "23 MB/s";
    }

    void figures() {
        QFETCH(double, bytesPerSecond);
        QFETCH(QString, rate);
        QCOMPARE(ProgressMeter::rateText(bytesPerSecond), rate);
    }

    void durations() {
        QCOMPARE(ProgressMeter::durationText(0), QString("0:00"));
        QCOMPARE(ProgressMeter::durationText(7), QString("0:07"));
        QCOMPARE(ProgressMeter::durationText(760), QString("12:40"));
        QCOMPARE(ProgressMeter::durationText(3723), QString("1:02:03"));
    }
};

QTEST_GUILESS_MAIN(ProgressMeterTest)
#include "test_progress_meter.moc"
