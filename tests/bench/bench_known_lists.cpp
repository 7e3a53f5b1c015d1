// Writes a known-dump list (XML DAT) of about BYTES and times reading it:
//
//   pantograb-bench-lists FILE BYTES [IMAGE]
//   pantograb-bench-lists FILE BYTES --entity
//
// The titles, sizes and checksums are made up, one rom per game as the lists of cartridge
// consoles have them; with IMAGE the list also holds that image, so that a verify run finds
// it. Prints the size, the entries and the milliseconds of the best of five readings, wall
// time and processor time: on a loaded machine the wall time mostly waits for a processor.
//
// With --entity the list declares one entity of 1000 characters and references it until the
// file has BYTES, a list that would make GiB of text of a few MiB: prints the time of one
// reading and how much the peak memory grew, and fails unless the list is refused.
#include "known_lists.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/resource.h>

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

long peak_kib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int hostile_list(const QString &path, long long wanted) {
    QByteArray dat = "<?xml version=\"1.0\"?>\n<!DOCTYPE datafile [\n<!ENTITY e \"" + QByteArray(1000, 'x') +
                     "\">\n]>\n<datafile>\n\t<header>\n\t\t<name>";
    while (dat.size() < wanted)
        dat += "&e;";
    dat += "</name>\n\t</header>\n</datafile>\n";
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(dat) != dat.size())
        return 1;
    out.close();
    const long before = peak_kib();
    QElapsedTimer timer;
    timer.start();
    QStringList warnings;
    const pantograb::KnownLists lists = pantograb::read_known_lists({path}, warnings);
    const qint64 ns = timer.nsecsElapsed();
    std::printf("a list of %lld bytes with an entity referenced %lld times: %s in %.1f ms, peak memory grew "
                "%ld KiB\n",
                static_cast<long long>(dat.size()), static_cast<long long>(dat.count("&e;")),
                lists.lists.empty() && warnings.size() == 1 ? "refused" : "READ", double(ns) / 1e6,
                peak_kib() - before);
    return lists.lists.empty() && warnings.size() == 1 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: pantograb-bench-lists FILE BYTES [IMAGE | --entity]\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const long long wanted = std::strtoll(argv[2], nullptr, 0);
    if (argc == 4 && std::strcmp(argv[3], "--entity") == 0)
        return hostile_list(path, wanted);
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
