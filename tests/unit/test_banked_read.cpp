// Bank switches as rows: the sectors a row sends for a bank, for the kinds of register the
// consoles use (a function of the bank number, a constant mode value, an address line).
#include "banked_read.h"
#include "commands.h"

#include <QtTest>

using namespace pantograb;

// Each data row pairs a BankedRead with a bank number and the exact command sectors that
// bank_switch should produce for it. The test converts every produced Sector to bytes and compares
// the list in order. The rows cover Game Boy, MSX and SNES bus commands, and a row with no
// register.
Q_DECLARE_METATYPE(pantograb::BankedRead)

class BankedReadTest : public QObject {
    Q_OBJECT

private slots:
    void sectorsOfABank_data() {
        QTest::addColumn<BankedRead>("row");
        QTest::addColumn<int>("bank");
        QTest::addColumn<QList<QByteArray>>("sectors");

        auto bytes = [](const Sector &s) {
            return QByteArray(reinterpret_cast<const char *>(s.data()), int(s.size()));
        };
        const Command gb = Command::gb_bus_write;
        const Command msx = Command::msx_bus_write;
        // Both registers take the same bank 0x1FF: shifted right by 8 and masked with 0xFF it
        // gives 1, and masked with 0xFF alone it gives 0xFF. The sectors come out in register
        // order.
        QTest::newRow("bits of the bank number, in row order")
            << BankedRead{0x4000, 0x4000, 0x4000, 0x3FFF, {{gb, 0x3000, 8, 0xFF}, {gb, 0x2000, 0, 0xFF}}}
            << 0x1FF << QList<QByteArray>{bytes(gb_bus_write(0x3000, 1)), bytes(gb_bus_write(0x2000, 0xFF))};
        // A mask of 0 drops the bank entirely, so the sector carries only the constant 1. Bank
        // 0x21 masked with 0x1F is also 1.
        QTest::newRow("a constant mode value")
            << BankedRead{0x4000, 0x4000, 0x4000, 0x3FFF, {{gb, 0x6000, 0, 0, 1, 1}, {gb, 0x2000, 0, 0x1F}}}
            << 0x21 << QList<QByteArray>{bytes(gb_bus_write(0x6000, 1)), bytes(gb_bus_write(0x2000, 1))};
        // Bank 5 times 2 gives page 10, and adding 1 gives page 11, the two halves of one 16 KiB
        // bank.
        QTest::newRow("two 8 KiB pages of one 16 KiB bank")
            << BankedRead{0x4000,
                          0,
                          0x4000,
                          0x3FFF,
                          {{msx, 0x9000, 0, 0xFF, 2, 0}, {msx, 0xB000, 0, 0xFF, 2, 1}}}
            << 5 << QList<QByteArray>{bytes(msx_bus_write(0x9000, 10)), bytes(msx_bus_write(0xB000, 11))};
        // 0x100 shifted right by 8 and masked with 1 gives 1, and the sfc_set_a23 sector carries
        // no address.
        QTest::newRow("an address line takes the value alone")
            << BankedRead{0x8000, 0, 0x8000, 0x7FFF, {{Command::sfc_set_a23, 0, 8, 1}}} << 0x100
            << QList<QByteArray>{bytes(sfc_set_a23(1))};
        // An empty register list yields an empty sector list, for any bank.
        QTest::newRow("no register") << BankedRead{0x4000, 0, 0, 0xFFFF, {}} << 3 << QList<QByteArray>{};
    }

    void sectorsOfABank() {
        QFETCH(BankedRead, row);
        QFETCH(int, bank);
        QFETCH(QList<QByteArray>, sectors);
        QList<QByteArray> got;
        for (const Sector &s : bank_switch(row, std::uint32_t(bank)))
            got << QByteArray(reinterpret_cast<const char *>(s.data()), int(s.size()));
        QCOMPARE(got, sectors);
    }
};

QTEST_GUILESS_MAIN(BankedReadTest)
#include "test_banked_read.moc"
