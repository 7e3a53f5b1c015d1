#include "verify_file.h"

#include "dump.h"
#include "dump_report.h"
#include "log_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace pantograb::cli {

namespace {

// Far above the largest cartridge (64 MiB): a larger file is not an image of one, and
// reading it whole could exhaust the memory.
constexpr qint64 kLargestImage = 1024LL * 1024 * 1024;

void print(const QString &line) {
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
}

int unreadable(const QString &path, const QString &why) {
    std::fprintf(stderr, "pantograb-cli: %s: %s\n", path.toUtf8().constData(), why.toUtf8().constData());
    return 2;
}

// Why the file cannot be an image, asked before anything is read: a FIFO or a device would
// make the read wait for ever or never end. Empty when it may be one.
QString kind_problem(bool folder, bool regular, bool fifo, bool device, qint64 size) {
    if (folder)
        return QStringLiteral("is a folder");
    if (fifo)
        return QStringLiteral("is a FIFO");
    if (device)
        return QStringLiteral("is a device");
    if (!regular)
        return QStringLiteral("is not a regular file");
    if (size == 0)
        return QStringLiteral("is empty");
    if (size > kLargestImage)
        return QStringLiteral("is larger than 1 GiB");
    return QString();
}

#ifndef _WIN32
QString kind_problem(const struct stat &st) {
    return kind_problem(S_ISDIR(st.st_mode), S_ISREG(st.st_mode), S_ISFIFO(st.st_mode),
                        S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode), static_cast<qint64>(st.st_size));
}

// Reads the whole regular file `path` into `bytes`; the reason when it cannot.
QString read_image(const QString &path, QByteArray &bytes) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    QString problem = kind_problem(st);
    if (!problem.isEmpty())
        return problem;
    // Without waiting, should it have become a FIFO since; what was opened is asked again.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    if (::fstat(fd, &st) != 0 || !(problem = kind_problem(st)).isEmpty()) {
        ::close(fd);
        return problem.isEmpty() ? QStringLiteral("cannot be examined") : problem;
    }
    bytes.resize(static_cast<int>(st.st_size));
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, static_cast<std::size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const QString why = n < 0 ? QString::fromLocal8Bit(std::strerror(errno))
                                      : QStringLiteral("became shorter while it was read");
            ::close(fd);
            return why;
        }
        done += n;
    }
    ::close(fd);
    return QString();
}
#else
QString read_image(const QString &path, QByteArray &bytes) {
    const QFileInfo info(path);
    if (info.exists()) {
        const QString problem = kind_problem(info.isDir(), info.isFile(), false, false, info.size());
        if (!problem.isEmpty())
            return problem;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    bytes = file.readAll();
    if (bytes.size() != file.size() || file.error() != QFileDevice::NoError)
        return file.errorString();
    return QString();
}
#endif

} // namespace

VerifyResult run_verify(const VerifyRequest &request, const VerifyRules &consoleRules) {
    VerifyResult result;
    result.request = request;
    VerifyRules rules = consoleRules;
    rules.romSizes = rom_size_values(request.console);
    QByteArray file;
    result.unreadable = read_image(request.file, file);
    if (!result.unreadable.isEmpty())
        return result;

    const auto *data = reinterpret_cast<const std::uint8_t *>(file.constData());
    const auto size = static_cast<std::size_t>(file.size());
    const ImageDigest digest = digest_image(data, size, prefix_sizes(rules, size));
    DumpResult &image = result.image;
    image.request.console = request.console;
    image.request.output = request.file;
    image.savedAs = request.file;
    image.size = static_cast<std::uint32_t>(size);
    image.crc32 = digest.crc;
    image.md5 = digest.md5;
    image.sha1 = digest.sha1;
    image.sha256 = digest.sha256;
    image.verification = verify_image(data, size, digest, rules);
    if (request.report)
        image.reportProblem = write_report(WorkerIo(), image);
    return result;
}

int show_verify(const VerifyResult &result) {
    if (!result.unreadable.isEmpty())
        return unreadable(result.request.file, result.unreadable);
    const DumpResult &image = result.image;
    print(QStringLiteral("File CRC: 0x") + QString::number(image.crc32, 16));
    // A list's game names may hold anything; the built-in table's lines show as they are.
    for (const QString &line : verification_lines(image.verification))
        print(shown_line(line));
    if (!image.reportProblem.isEmpty())
        print(QCoreApplication::translate("Workers", "Warning: the report could not be written: %1")
                  .arg(image.reportProblem));
    std::fflush(stdout);
    return image.verification.passed() ? 0 : 1;
}

} // namespace pantograb::cli
