// The settings panel widget: what each console shows, choices by hand, selections by
// value (directly and as an Info worker sends them).
#include "settings.h"
#include "settings_host.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

using pantograb::SettingsList;

namespace {

constexpr SettingsList kLists[] = {SettingsList::MmcType, SettingsList::RomSize, SettingsList::RamType,
                                   SettingsList::RamSize};

QStringList rows_of(const QComboBox *list) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->itemText(i);
    return rows;
}

// "label|enabled|rows|current text" for each list, top to bottom.
QStringList shown(const Settings &panel) {
    QStringList out;
    for (SettingsList which : kLists) {
        const QComboBox *list = panel.list(which);
        out << QString("%1|%2|%3|%4")
                   .arg(panel.label(which)->text())
                   .arg(list->isEnabled() ? "on" : "off")
                   .arg(list->count())
                   .arg(list->currentText());
    }
    return out;
}

QList<int> values(const Settings &panel) {
    const pantograb::SettingsModel *m = panel.model();
    return {m->mmcTypeValue(), m->romSizeValue(), m->ramTypeValue(), m->ramSizeValue()};
}

// A user's choice: a key press in the list, which fires activated(int) like a mouse choice.
void choose_next(QComboBox *list) {
    QTest::keyClick(list, Qt::Key_Down);
}

struct PanelHost : pantograb::SettingsHost {
    Settings *panel;
    pantograb::SettingsModel *settingsModel() override { return panel->model(); }
};

} // namespace

class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void console_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("lists");
        QTest::addColumn<QList<int>>("firstValues");
        QTest::newRow("MD") << 19
                            << QStringList{"MMC TYPE:|on|3|Normal", "ROM SIZE:|on|14|128 Kbytes",
                                           "RAM TYPE:|on|2|SRAM", "RAM SIZE:|on|5|16 K"}
                            << QList<int>{0, 131072, 0, 16384};
        QTest::newRow("SMS") << 18
                             << QStringList{"Not Used:|off|1|NOT USED", "ROM SIZE:|on|11|256 Kbytes",
                                            "Not Used:|off|1|NOT USED", "Not Used:|off|1|NOT USED"}
                             << QList<int>{0, 262144, 0, 0};
        QTest::newRow("MSX") << 20
                             << QStringList{"MMC TYPE:|on|18|standard (no mapper)",
                                            "ROM SIZE:|on|10|8 Kbytes", "Not Used:|off|1|NOT USED",
                                            "Not Used:|off|1|NOT USED"}
                             << QList<int>{0, 8192, 0, 0};
        QTest::newRow("SFC") << 15
                             << QStringList{"MMC TYPE:|on|6|LOROM", "ROM SIZE:|on|12|1 Mbit",
                                            "Not Used:|off|1|NOT USED", "RAM SIZE:|on|8|NONE"}
                             << QList<int>{1, 131072, 0, 0};
        QTest::newRow("GB") << 2
                            << QStringList{"MBC TYPE:|on|5|NONE", "ROM SIZE:|on|9|32KB",
                                           "Not Used:|off|1|NOT USED", "RAM SIZE:|on|6|NONE"}
                            << QList<int>{0, 32768, 0, 0};
        QTest::newRow("GBA") << 3
                             << QStringList{"Not Used:|off|1|NOT USED", "ROM SIZE:|on|7|8Mbit",
                                            "RAM TYPE:|on|4|NONE", "RAM SIZE:|on|6|NONE"}
                             << QList<int>{0, 1048576, 0, 0};
    }

    // Every console is shown from another one, and MD also from start-up.
    void console() {
        QFETCH(int, code);
        QFETCH(QStringList, lists);
        QFETCH(QList<int>, firstValues);
        Settings panel;
        QCOMPARE(panel.title(), QString("Settings"));
        if (code == 19) {
            QCOMPARE(shown(panel), lists);
            panel.setConsole(3);
        }
        panel.setConsole(code);
        QCOMPARE(shown(panel), lists);
        QCOMPARE(values(panel), firstValues);
        QCOMPARE(panel.model()->consoleCode(), code);
        for (SettingsList which : kLists)
            QVERIFY(!rows_of(panel.list(which)).contains("END"));
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(panel.checkBox(i)->text(), QString("Not Used"));
            QVERIFY(panel.checkBox(i)->isChecked());
            QVERIFY(!panel.checkBox(i)->isEnabled());
        }
    }

    void handChoice() {
        Settings panel;
        QComboBox *rom = panel.list(SettingsList::RomSize);
        choose_next(rom);
        choose_next(rom);
        QCOMPARE(rom->currentText(), QString("384 Kbytes"));
        QCOMPARE(panel.model()->romSizeValue(), 393216);
        choose_next(panel.list(SettingsList::RamSize));
        QCOMPARE(panel.model()->ramSizeValue(), 32768);

        // The console already shown keeps the choices; another console resets them.
        panel.setConsole(19);
        QCOMPARE(rom->currentText(), QString("384 Kbytes"));
        QCOMPARE(panel.model()->romSizeValue(), 393216);
        panel.setConsole(15);
        panel.setConsole(19);
        QCOMPARE(rom->currentText(), QString("128 Kbytes"));
        QCOMPARE(values(panel), QList<int>({0, 131072, 0, 16384}));
    }

    // A code outside the six keeps labels, enabled states and tables, and resets the rows.
    void unknownCode() {
        Settings panel;
        panel.setConsole(15);
        choose_next(panel.list(SettingsList::MmcType));
        const QStringList before = shown(panel);
        panel.setConsole(42);
        QCOMPARE(panel.model()->consoleCode(), 42);
        QStringList expected = before;
        expected[0] = "MMC TYPE:|on|6|LOROM";
        QCOMPARE(shown(panel), expected);
    }

    void selectByValue_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text"); // empty: nothing changes
        const int mmc = int(SettingsList::MmcType), rom = int(SettingsList::RomSize);
        const int ramType = int(SettingsList::RamType), ramSize = int(SettingsList::RamSize);
        QTest::newRow("MD 2560 Kbytes") << 19 << rom << 2621440 << "2560 Kbytes";
        QTest::newRow("GB lacks 2621440") << 2 << rom << 2621440 << "";
        QTest::newRow("SFC map mode 0 is HomebrewSimple") << 15 << mmc << 0 << "HomebrewSimple";
        QTest::newRow("SFC RAM 8 Kbytes") << 15 << ramSize << 8192 << "8 Kbytes";
        QTest::newRow("MD RAM 8 K, the last row") << 19 << ramSize << 8192 << "8 K";
        QTest::newRow("SMS unsorted table") << 18 << rom << 32768 << "32 Kbytes";
        QTest::newRow("MSX last mapper") << 20 << mmc << 17 << "Korean 126-in-1";
        QTest::newRow("MSX name with a trailing space") << 20 << mmc << 7 << "Ascii/8kb with 8kb SRAM ";
        QTest::newRow("MSX disk ROM") << 20 << mmc << 15 << "Disk ROM (Philips/Sony)M";
        QTest::newRow("GBA EEP") << 3 << ramType << 3 << "EEP";
        QTest::newRow("GB MBC5") << 2 << mmc << 4 << "MBC5";
        QTest::newRow("not-used list keeps its row") << 18 << ramSize << 512 << "";
    }

    void selectByValue() {
        QFETCH(int, code);
        QFETCH(int, list);
        QFETCH(int, value);
        QFETCH(QString, text);
        Settings panel;
        panel.setConsole(code);
        const auto which = SettingsList(list);
        QComboBox *combo = panel.list(which);
        // Move off the first row first, so that a selection that lands there is seen too.
        choose_next(combo);
        const QStringList before = shown(panel);
        const QList<int> valuesBefore = values(panel);
        QSignalSpy activated(combo, QOverload<int>::of(&QComboBox::activated));

        panel.model()->selectByValue(which, value);
        QCOMPARE(activated.count(), 0);
        if (text.isEmpty()) {
            QCOMPARE(shown(panel), before);
            QCOMPARE(values(panel), valuesBefore);
        } else {
            QCOMPARE(combo->currentText(), text);
            QCOMPARE(panel.model()->value(which), value);
        }
    }

    // An Info worker's requests run on the GUI thread in the order sent, on whatever
    // console is shown when they arrive.
    void requestsFromWorker() {
        Settings panel;
        PanelHost host;
        host.panel = &panel;
        QThread *worker = QThread::create([&host] {
            pantograb::request_selection(&host, SettingsList::RomSize, 2621440);
            pantograb::request_selection(&host, SettingsList::RomSize, 524288);
            pantograb::request_selection(&host, SettingsList::RamSize, 8192);
        });
        worker->start();
        QVERIFY(worker->wait(5000));
        delete worker;
        panel.setConsole(15);
        QTRY_COMPARE(panel.model()->ramSizeValue(), 8192);
        QCOMPARE(panel.list(SettingsList::RomSize)->currentText(), QString("4 Mbit"));
        QCOMPARE(panel.model()->romSizeValue(), 524288);
        QCOMPARE(panel.list(SettingsList::RamSize)->currentText(), QString("8 Kbytes"));
    }
};

QTEST_MAIN(SettingsTest)
#include "test_settings.moc"
