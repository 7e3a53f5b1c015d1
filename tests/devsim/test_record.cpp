// The record reader and the replay behind pantograb-devsim --replay: what refuses a record (with
// its line), and how a replay serves reads (split, filler, blank, failed) and commands.
#include "devsim/checksums.h"
#include "devsim/commands.h"
#include "devsim/record.h"
#include "devsim/replay.h"

#include <QtTest>

#include <zlib.h>

#include <cerrno>
#include <string>

using namespace devsim;

namespace {

// Each byte becomes two lowercase digits, high nibble first, so {0x5A, 0x01} gives "5a01"; these
// strings fill the "hex" and "crc16" fields.
std::string hexOf(const std::vector<std::uint8_t> &bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (std::uint8_t b : bytes) {
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

// The buffer holds eight zero-padded lowercase hex digits plus the terminator, the form a read
// line's "crc32" field takes.
std::string crcOf(const std::vector<std::uint8_t> &bytes) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", crc32(bytes.data(), bytes.size()));
    return text;
}

// Every record built here starts with this line; refused_data rewrites its "format":1 to 7 to get
// a newer-format refusal.
const std::string kHeader =
    R"({"ev":"record","format":1,"data":true,"program":"pantograb-cli","version":"0.1",)"
    R"("reader":{"label":"drive","firmware":"GEN_PCB02_FW310"},"verb":"dump","console":"gba",)"
    R"("options":{"rom-size":"1048576"},"time":"2024-01-01T00:00:00Z"})";

// A record of `lines` between the header and an end line that counts them.
std::string recordOf(const std::vector<std::string> &lines) {
    std::string text = kHeader + "\n";
    for (const std::string &line : lines)
        text += line + "\n";
    // The count includes the header and the end line itself. One read line therefore gives
    // "lines":3, which the line-after-the-end row relies on.
    return text + R"({"ev":"end","lines":)" + std::to_string(lines.size() + 2) + "}\n";
}

// "got" always equals "length", so each line is a full successful read. The extra text is pasted
// just before the closing brace, so it must start with a comma, as in ",\"same\":2".
std::string readLine(std::uint64_t offset, const std::vector<std::uint8_t> &bytes, const std::string &extra) {
    return R"({"ev":"read","file":"DUMP.ROM","offset":)" + std::to_string(offset) + R"(,"length":)" +
           std::to_string(bytes.size()) + R"(,"got":)" + std::to_string(bytes.size()) +
           R"(,"ms":0.1,"crc32":")" + crcOf(bytes) + "\"" + extra + "}";
}

// Only the first 510 bytes go to "hex", with trailing zeros trimmed; bytes 510 and 511 go to
// "crc16". The sector must be at least 512 bytes long.
std::string commandLine(const std::vector<std::uint8_t> &sector, long long written = 512) {
    std::size_t used = 510;
    // If all 510 bytes are zero, used reaches 0 and "hex" is empty.
    while (used > 0 && sector[used - 1] == 0)
        --used;
    return R"({"ev":"command","name":"x","hex":")" + hexOf({sector.begin(), sector.begin() + long(used)}) +
           R"(","crc16":")" + hexOf({sector[510], sector[511]}) + R"(","written":)" +
           std::to_string(written) + "}";
}

} // namespace

class RecordTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a record with the start of the expected refusal; the line number is where the
    // reader stopped.
    void refused_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        const std::vector<std::uint8_t> bytes{1, 2, 3, 4};
        // The good record has three lines: the header, one read and the end line.
        const std::string good = recordOf({readLine(0, bytes, ",\"hex\":\"01020304\"")});
        QTest::newRow("not JSON") << QString::fromStdString(kHeader + "\nread 0 4\n") << "line 2: not JSON";
        QTest::newRow("not an object") << "[1]\n"
                                       << "line 1: not a JSON object";
        QTest::newRow("empty") << ""
                               << "line 1: the record is empty";
        QTest::newRow("no end line") << QString::fromStdString(kHeader + "\n")
                                     << "line 1: the record is cut short";
        QTest::newRow("last line cut")
            << QString::fromStdString(good.substr(0, good.size() - 10)) << "line 3: the record is cut short";
        // The end line claims 5 lines, but the record holds only 2.
        QTest::newRow("lines miscounted")
            << QString::fromStdString(kHeader + "\n{\"ev\":\"end\",\"lines\":5}\n")
            << "line 2: the record says 5";
        std::string newer = good;
        // Ten characters is exactly the length of "format":1 with its quotes.
        newer.replace(newer.find("\"format\":1"), 10, "\"format\":7");
        QTest::newRow("newer format") << QString::fromStdString(newer) << "line 1: format 7 is newer";
        QTest::newRow("bad hex") << QString::fromStdString(
                                        recordOf({readLine(0, bytes, ",\"hex\":\"01020g04\"")}))
                                 << "line 2: \"hex\" is not hex";
        // The hex decodes cleanly, but its last byte differs from the bytes the CRC-32 was
        // computed from.
        QTest::newRow("hex of other bytes")
            << QString::fromStdString(recordOf({readLine(0, bytes, ",\"hex\":\"01020305\"")}))
            << "line 2: the bytes do not match their CRC-32";
        QTest::newRow("bad base64") << QString::fromStdString(
                                           recordOf({readLine(0, bytes, ",\"zlib\":\"eJ*=\"")}))
                                    << "line 2: \"zlib\" is not base64";
        // This is valid base64, but its bytes are not a zlib stream.
        QTest::newRow("base64 of no zlib")
            << QString::fromStdString(recordOf({readLine(0, bytes, ",\"zlib\":\"AQIDBA==\"")}))
            << "line 2: \"zlib\" does not inflate";
        // "same":1 names the header line, which is no read.
        QTest::newRow("same of nothing")
            << QString::fromStdString(recordOf({readLine(0, bytes, ",\"same\":1")}))
            << "line 2: \"same\" names no earlier read";
        // Three digits cannot make whole bytes, although each one is a hex digit.
        QTest::newRow("bad sector hex")
            << QString::fromStdString(
                   recordOf({R"({"ev":"command","hex":"5a1","crc16":"0000","written":512})"}))
            << "line 2: \"hex\" is not hex";
        QTest::newRow("unknown event")
            << QString::fromStdString(recordOf({R"({"ev":"flash"})"})) << "line 2: an unknown event";
        QTest::newRow("line after the end")
            << QString::fromStdString(good + "{\"ev\":\"log\",\"text\":\"x\"}\n")
            << "line 3: the record says 3 lines and holds 4";
    }
    // Only the start of the message is compared, so the reader may add detail after it. On
    // failure, QVERIFY2 prints the whole message.
    void refused() {
        QFETCH(QString, text);
        QFETCH(QString, error);
        Record record;
        std::string why;
        QVERIFY(!readRecord(text.toStdString(), record, why));
        QVERIFY2(QString::fromStdString(why).startsWith(error), why.c_str());
    }

    // Reads come as recorded, part by part when the system splits them; bytes a record did not
    // keep come as a filler that repeats for the same CRC-32, or blank for a blank read; a failed
    // read fails again; a command must be the recorded sector.
    void serves() {
        // kept varies byte by byte, so a split read that puts bytes in the wrong place shows up.
        // The reads of other and blank keep no bytes in the record.
        std::vector<std::uint8_t> kept(4096), other(4096, 0x5A), blank(4096, 0xFF);
        for (std::size_t i = 0; i < kept.size(); ++i)
            kept[i] = std::uint8_t(i * 7);
        // compressBound gives the worst-case size; packed is cut to the real size once compress
        // reports it.
        uLongf packedSize = compressBound(uLong(kept.size()));
        QByteArray packed(int(packedSize), 0);
        QCOMPARE(
            compress(reinterpret_cast<Bytef *>(packed.data()), &packedSize, kept.data(), uLong(kept.size())),
            Z_OK);
        packed.resize(int(packedSize));
        const std::vector<std::uint8_t> sector = encodeSector(0x0603, {{"address", 0x8000}});
        const std::string text = recordOf({
            readLine(0, kept, ",\"zlib\":\"" + packed.toBase64().toStdString() + "\""),
            commandLine(sector),
            readLine(0, kept, ",\"same\":2"),
            readLine(4096, other, ""),
            readLine(8192, other, ""),
            readLine(0, blank, ""),
            R"({"ev":"read","file":"DUMP.ROM","offset":0,"length":1024,"got":-1,"ms":1,"error":"Input/output error"})",
        });
        Record record;
        std::string why;
        QVERIFY2(readRecord(text, record, why), why.c_str());
        QVERIFY(record.sequenceOnly());
        std::string said;
        // The callback keeps the last departure message; it stays empty while the replay follows
        // the record.
        Replay replay(std::move(record), [&said](const std::string &line) { said = line; });
        std::vector<std::uint8_t> got(4096);
        // The first recorded 4096-byte read is served in two parts, 1024 and then 3072 bytes, and
        // together they must rebuild kept.
        QCOMPARE(replay.read(DeviceFile::Window, 0, got.data(), 1024), 1024LL);
        QCOMPARE(replay.read(DeviceFile::Window, 1024, got.data() + 1024, 3072), 3072LL);
        QVERIFY(got == kept);
        QCOMPARE(replay.write(DeviceFile::Command, 0, sector.data(), sector.size()), 512LL);
        QCOMPARE(replay.read(DeviceFile::Window, 0, got.data(), got.size()), 4096LL);
        QVERIFY(got == kept);
        std::vector<std::uint8_t> first(4096), second(4096);
        QCOMPARE(replay.read(DeviceFile::Window, 4096, first.data(), first.size()), 4096LL);
        QCOMPARE(replay.read(DeviceFile::Window, 8192, second.data(), second.size()), 4096LL);
        // Both reads carry the same CRC-32, so they get the same filler. The filler is not the
        // real 0x5A bytes, and it is not a single repeated byte.
        QVERIFY(first == second && first != other && std::count(first.begin(), first.end(), first[0]) < 4096);
        QCOMPARE(replay.read(DeviceFile::Window, 0, got.data(), got.size()), 4096LL);
        QVERIFY(got == blank);
        // The recorded error comes back as a negative errno.
        QCOMPARE(replay.read(DeviceFile::Window, 0, got.data(), 1024), -static_cast<long long>(EIO));
        QVERIFY(!replay.departed() && said.empty());
        // The summary counts all seven steps of the record.
        QVERIFY(replay.summary().find("every one of the 7 steps") != std::string::npos);
    }

    // The first operation that is not the record's stops the replay, which names the step, the
    // record's line, what was expected and what came; everything after it fails.
    void departs() {
        const std::vector<std::uint8_t> bytes(16, 1);
        const std::vector<std::uint8_t> sector = encodeSector(0x0603, {{"address", 0x8000}});
        Record record;
        std::string why;
        QVERIFY(readRecord(recordOf({commandLine(sector), readLine(0x100, bytes, "")}), record, why));
        std::string said;
        Replay replay(std::move(record), [&said](const std::string &line) { said = line; });
        QCOMPARE(replay.write(DeviceFile::Command, 0, sector.data(), sector.size()), 512LL);
        std::vector<std::uint8_t> got(16);
        QCOMPARE(replay.read(DeviceFile::Window, 0x200, got.data(), got.size()),
                 -static_cast<long long>(EIO));
        QCOMPARE(
            QString::fromStdString(said),
            QString("replay departs at step 2 (record line 3): expected read of DUMP.ROM at 0x100, 16 bytes; "
                    "received read of DUMP.ROM at 0x200, 16 bytes"));
        QVERIFY(replay.departed());
        // After the departure, even the read that matches step 2 fails.
        QCOMPARE(replay.read(DeviceFile::Window, 0x100, got.data(), got.size()),
                 -static_cast<long long>(EIO));
        // open reports failure as an int, not a long long.
        QCOMPARE(replay.open(DeviceFile::Info), -EIO);
    }
};

QTEST_MAIN(RecordTest)
#include "test_record.moc"
