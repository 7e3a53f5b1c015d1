// The firmware-update tab and its worker.
#include "console.h"
#include "log_lines.h"
#include "tab_update.h"

#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class UpdateTest : public QObject {
    Q_OBJECT
private slots:
    void startUp() {
        TabUpdate tab;
        QCOMPARE(log_lines(tab.logView),
                 QStringList({"First turn off anti-virus software.",
                              "Next press \"Update Firmware\" to update firmware.", "", ""}));
        QVERIFY(tab.updateButton->isEnabled());
        QCOMPARE(tab.updateButton->text(), QString("Update Firmware"));
        QCOMPARE(tab.progressBar->maximum(), 1);
        QCOMPARE(tab.progressBar->value(), 0);
        QCOMPARE(tab.worker->stepMilliseconds, 300ul);
    }

    void update() {
        TabUpdate tab;
        tab.worker->stepMilliseconds = 1;
        QSignalSpy progress(tab.worker, &UpdateThread::set_progress);
        QSignalSpy outcome(tab.worker, &UpdateThread::error);
        const int before = log_lines(tab.logView).size();
        QTest::mouseClick(tab.updateButton, Qt::LeftButton);
        QVERIFY(!tab.updateButton->isEnabled());
        QTRY_VERIFY(tab.updateButton->isEnabled());

        QList<QList<QVariant>> expected;
        for (int step = 0; step < 100; ++step)
            expected.append({step, 100});
        expected.append({1, 1});
        QCOMPARE(QList<QList<QVariant>>(progress), expected);
        QCOMPARE(outcome.count(), 1);
        QCOMPARE(outcome.at(0).at(0).toInt(), 1);
        QCOMPARE(log_lines(tab.logView).mid(before),
                 QStringList({"Start update.", ">Success!"}) + kSeparatorLines);
        QCOMPARE(tab.progressBar->maximum(), 1);
        QCOMPARE(tab.progressBar->value(), 0);
    }

    // Destroying the tab during an update stops the worker instead of aborting the process.
    void destroyedWhileUpdating() {
        auto *tab = new TabUpdate;
        QTest::mouseClick(tab->updateButton, Qt::LeftButton);
        QVERIFY(tab->worker->isRunning());
        delete tab;
    }
};

QTEST_MAIN(UpdateTest)
#include "test_update.moc"
