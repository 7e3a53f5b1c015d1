#include "verify_file.h"

#include "log_text.h"

#include <QFile>

#include <cstdio>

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

} // namespace

int verify_file(const QString &path, const VerifyRules &rules) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(path, file.errorString());
    if (file.size() > kLargestImage)
        return unreadable(path,
                          QStringLiteral("larger than any cartridge image (%1 bytes)").arg(file.size()));
    const QByteArray bytes = file.readAll();
    if (bytes.size() != file.size() || file.error() != QFileDevice::NoError)
        return unreadable(path, file.errorString());

    const auto *image = reinterpret_cast<const std::uint8_t *>(bytes.constData());
    const auto size = static_cast<std::size_t>(bytes.size());
    const ImageDigest digest = digest_image(image, size, prefix_sizes(rules, size));
    const Verification verification = verify_image(image, size, digest, rules);
    print(QStringLiteral("File CRC: 0x") + QString::number(digest.crc, 16));
    // A list's game names may hold anything; the built-in table's lines show as they are.
    for (const QString &line : verification_lines(verification))
        print(shown_line(line));
    std::fflush(stdout);
    return verification.passed() ? 0 : 1;
}

} // namespace pantograb::cli
