// A known-dump table built by a test: a few images' sizes, CRC-32s and SHA-1s, for VerifyRules
// that verify exactly the images a test made.
#pragma once

#include "crc32.h"
#include "tables/known_dumps.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace pantograb::test {

inline Sha1Digest digest_of(const std::vector<std::uint8_t> &image) {
    const QByteArray sha1 = QCryptographicHash::hash(
        QByteArray::fromRawData(reinterpret_cast<const char *>(image.data()), int(image.size())),
        QCryptographicHash::Sha1);
    Sha1Digest digest{true, {}};
    std::memcpy(digest.bytes, sha1.constData(), 20);
    return digest;
}

inline std::uint32_t crc_of(const std::vector<std::uint8_t> &image) {
    return crc32(image.data(), image.size());
}

// The rows sorted by CRC-32 as the generator requires.
struct TestTable {
    std::vector<KnownDumpRecord> rows;
    std::string texts{'\0'}; // offset 0: the empty text
    DataTable<KnownDumpRecord> table{nullptr, 0};

    // `listedSize` lists the image's CRC-32 under another size.
    void add(const std::vector<std::uint8_t> &image, const char *title, bool withSha1 = true,
             std::uint32_t listedSize = 0) {
        rows.push_back({listedSize ? listedSize : std::uint32_t(image.size()), crc_of(image),
                        withSha1 ? digest_of(image) : Sha1Digest{false, {}}, text(title), text("Pantograb"),
                        text("1998")});
        std::stable_sort(rows.begin(), rows.end(), [](const KnownDumpRecord &a, const KnownDumpRecord &b) {
            return a.crc32 < b.crc32;
        });
        table = {rows.data(), rows.size(), texts.c_str()};
    }

    NarrowText text(const char *value) {
        const NarrowText cell{static_cast<std::uint32_t>(texts.size())};
        texts.append(value).push_back('\0');
        return cell;
    }
};

} // namespace pantograb::test
