// Writes a known-dump list (XML DAT) of about BYTES and times reading it:
//
//   pantograb-bench-lists FILE BYTES [IMAGE]
//
// The titles, sizes and checksums are made up, one rom per game as the lists of cartridge
// consoles have them; with IMAGE the list also holds that image, so that a verify run finds
// it. Prints the size, the entries and the milliseconds of the best of five readings, wall
// time and processor time: on a loaded machine the wall time mostly waits for a processor.
#include "known_lists.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

QByteArray rom_line(const QByteArray &name, const QByteArray &bytes) {
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef *>(bytes.constData()),
                            static_cast<uInt>(bytes.size()));
    return "\t<game name=\"" + name + "\">\n\t\t<description>" + name + "</description>\n\t\t<rom name=\"" +
           name + ".gb\" size=\"" + QByteArray::number(bytes.size()) + "\" crc=\"" +
           QByteArray::number(quint32(crc), 16).rightJustified(8, '0') + "\" md5=\"" +
           QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex() + "\" sha1=\"" +
           QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex() + "\"/>\n\t</game>\n";
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: pantograb-bench-lists FILE BYTES [IMAGE]\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const long long wanted = std::strtoll(argv[2], nullptr, 0);
    QByteArray dat = "<?xml version=\"1.0\"?>\n<datafile>\n\t<header>\n\t\t<name>Bench List</name>\n"
                     "\t\t<version>1</version>\n\t</header>\n";
    if (argc == 4) {
        QFile image(QString::fromLocal8Bit(argv[3]));
        if (!image.open(QIODevice::ReadOnly))
            return 1;
        dat += rom_line("The Image", image.readAll());
    }
    // Each made-up rom is 16 bytes that its number determines: the checksums differ as real ones do.
    for (quint64 n = 0; dat.size() < wanted; ++n) {
        QByteArray bytes(16, '\0');
        for (int i = 0; i < 16; ++i)
            bytes[i] = char((n * 2654435761u) >> (i % 4 * 8));
        bytes.prepend(QByteArray::number(n));
        dat += rom_line("Made-up Title " + QByteArray::number(n) + " (World) (Rev 1)", bytes);
    }
    dat += "</datafile>\n";
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(dat) != dat.size())
        return 1;
    out.close();

    qint64 best = -1;
    std::clock_t bestCpu = 0;
    std::size_t entries = 0;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        const std::clock_t cpuStart = std::clock();
        QStringList warnings;
        const pantograb::KnownLists lists = pantograb::read_known_lists({path}, warnings);
        const qint64 ns = timer.nsecsElapsed();
        const std::clock_t cpu = std::clock() - cpuStart;
        bestCpu = run == 0 ? cpu : std::min(bestCpu, cpu);
        if (!warnings.isEmpty() || lists.lists.size() != 1)
            return 1;
        entries = lists.lists[0].entries.size();
        best = best < 0 ? ns : std::min(best, ns);
    }
    std::printf(
        "a list of %lld bytes, %zu entries, read in %.1f ms, %.1f ms of processor time (best of five)\n",
        static_cast<long long>(dat.size()), entries, double(best) / 1e6,
        double(bestCpu) * 1000.0 / CLOCKS_PER_SEC);
    return 0;
}
