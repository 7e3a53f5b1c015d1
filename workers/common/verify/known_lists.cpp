/*
 * Reads lists of known dumps, XML documents whose root is datafile and whose game or machine
 * elements hold rom elements, into KnownList entries sorted by CRC-32 and size, so that find can
 * look up a dump by binary search. read_known_lists opens each file only when it is a regular file
 * and not too large, and parses it with ListReader; a list that cannot be opened, is too large or
 * fails to parse gives one translated warning and is left out, while the others are kept.
 * load_known_lists reads the lists in the application's data folder "dats" followed by the extra
 * files, and replaces the one set the process holds, which loaded_known_lists returns.
 */
#include "known_lists.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <algorithm>
#include <tuple>

#ifndef _WIN32
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace pantograb {

namespace {

// Filed with the texts every worker shares, like the verdict lines.
QString translated(const char *text) {
    return QCoreApplication::translate("Workers", text);
}

// The order the entries are sorted in after a read and that find's equal_range searches: CRC-32
// first, then size; both must use the same order.
bool entry_before(const KnownListEntry &a, const KnownListEntry &b) {
    return std::tie(a.crc32, a.size) < std::tie(b.crc32, b.size);
}

// Either letter case is taken; -1 for any other character, which makes hex_bytes fail.
int hex_digit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// `text` as `count` bytes written in 2 * count hexadecimal digits.
bool hex_bytes(const QStringRef &text, std::uint8_t *bytes, int count) {
    // The length is checked first, so "1A2b3C4d" gives 0x1A, 0x2B, 0x3C, 0x4D for count 4, while
    // seven or nine digits fail.
    if (text.size() != 2 * count)
        return false;
    for (int i = 0; i < count; ++i) {
        const int high = hex_digit(text.at(2 * i));
        const int low = hex_digit(text.at(2 * i + 1));
        if (high < 0 || low < 0)
            return false;
        bytes[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    return true;
}

// A decimal number of bytes; 15 digits are far beyond any ROM and cannot overflow.
bool decimal(const QStringRef &text, std::uint64_t &value) {
    // A sign, a space or an empty value fails; 15 digits stay below 10^15, far under the 64-bit
    // limit.
    if (text.isEmpty() || text.size() > 15)
        return false;
    value = 0;
    for (const QChar c : text) {
        if (c.unicode() < '0' || c.unicode() > '9')
            return false;
        value = value * 10 + (c.unicode() - '0');
    }
    return true;
}

// Parses one list from one device. Only the first failure is kept, with the line the XML reader
// was on, because fail returns at once when a reason is already set.
class ListReader {
public:
    explicit ListReader(QIODevice &device)
        : xml_(&device) {
#if QT_VERSION >= QT_VERSION_CHECK(5, 15, 0)
        // No entity expands to more than this; a chain of entities that grows with every level
        // fails here instead of filling the memory.
        xml_.setEntityExpansionLimit(1024);
#endif
    }

    // After the root element the rest of the document is still read, so malformed text after the
    // root's end fails the list too. The entries are sorted only when the whole list was read.
    bool read(KnownList &out, qint64 &faultLine, QString &reason) {
        if (readProlog()) {
            if (xml_.name() == QLatin1String("datafile"))
                readDatafile(out);
            else
                fail(translated(QT_TR_NOOP("the root element is not datafile")));
        }
        while (!failed() && !xml_.atEnd())
            xml_.readNext();
        if (!failed() && xml_.hasError())
            fail(xml_.errorString());
        if (!failed() && !sawRoot_)
            fail(translated(QT_TR_NOOP("the root element is not datafile")));
        if (failed()) {
            faultLine = std::max<qint64>(faultLine_, 1);
            reason = reason_;
            return false;
        }
        std::sort(out.entries.begin(), out.entries.end(), entry_before);
        return true;
    }

private:
    bool failed() const {
        return !reason_.isEmpty();
    }

    void fail(const QString &why) {
        if (failed())
            return;
        // An empty reason from the XML reader becomes "not an XML document".
        reason_ = why.isEmpty() ? translated(QT_TR_NOOP("not an XML document")) : why;
        faultLine_ = xml_.lineNumber();
    }

    // Reads up to the root element; false when there is none, or the list declares entities
    // of its own. Such a list is refused before the reader expands any of them: one entity
    // referenced a million times makes a list of a few MiB into GiB of text, each expansion
    // within the limit above. The lists of the preservation groups declare none; the five
    // predefined entities and character references, all that is left, make the text shorter
    // than the file, whose size is bounded (kLargestKnownList). External entities are never
    // opened.
    bool readProlog() {
        while (!xml_.atEnd()) {
            const QXmlStreamReader::TokenType token = xml_.readNext();
            if (token == QXmlStreamReader::StartElement)
                return true;
            if (token == QXmlStreamReader::DTD &&
                (!xml_.entityDeclarations().isEmpty() || xml_.text().contains(QLatin1String("<!ENTITY")))) {
                fail(
                    translated(QT_TR_NOOP("the list declares entities of its own, which lists of known dumps "
                                          "never need")));
                return false;
            }
        }
        return false;
    }

    // Only header, game and machine elements are read; any other child is skipped with everything
    // inside it.
    void readDatafile(KnownList &out) {
        sawRoot_ = true;
        while (!failed() && xml_.readNextStartElement()) {
            const QStringRef name = xml_.name();
            if (name == QLatin1String("header"))
                readHeader(out);
            else if (name == QLatin1String("game") || name == QLatin1String("machine"))
                readGame(out);
            else
                xml_.skipCurrentElement();
        }
    }

    void readHeader(KnownList &out) {
        while (!failed() && xml_.readNextStartElement()) {
            const QStringRef name = xml_.name();
            // simplified() turns every run of white space, line breaks included, into one space
            // and trims the ends.
            if (name == QLatin1String("name"))
                out.name = xml_.readElementText(QXmlStreamReader::SkipChildElements).simplified();
            else if (name == QLatin1String("version"))
                out.version = xml_.readElementText(QXmlStreamReader::SkipChildElements).simplified();
            else
                xml_.skipCurrentElement();
        }
    }

    // The game's name is appended even when none of its roms yields an entry; each entry refers to
    // its game by this index, so the third game read is 2.
    void readGame(KnownList &out) {
        const auto game = static_cast<std::uint32_t>(out.games.size());
        out.games << xml_.attributes().value(QLatin1String("name")).toString().simplified();
        while (!failed() && xml_.readNextStartElement()) {
            // readRom leaves the reader on the rom's start tag, so the skip after it consumes the
            // rom's contents, as it does for any other child.
            if (xml_.name() == QLatin1String("rom"))
                readRom(out, game);
            if (!failed())
                xml_.skipCurrentElement();
        }
    }

    // A rom with status "nodump" is passed over without an entry. Any other rom without size or
    // crc, or with a malformed size, crc, sha1 or md5, fails the whole list; sha1 and md5 are
    // optional.
    void readRom(KnownList &out, std::uint32_t game) {
        const QXmlStreamAttributes attributes = xml_.attributes();
        // A rom that the group could not dump carries no checksums to verify against.
        if (attributes.value(QLatin1String("status")) == QLatin1String("nodump"))
            return;
        KnownListEntry entry;
        entry.game = game;
        const QLatin1String size("size"), crc("crc"), sha1("sha1"), md5("md5");
        for (const QLatin1String &needed : {size, crc}) {
            if (!attributes.hasAttribute(needed)) {
                fail(translated(QT_TR_NOOP("a rom has no %1 attribute")).arg(needed));
                return;
            }
        }
        if (!decimal(attributes.value(size), entry.size)) {
            fail(translated(QT_TR_NOOP("the size of a rom is not a number")));
            return;
        }
        std::uint8_t crcBytes[4];
        if (!hex_bytes(attributes.value(crc), crcBytes, 4)) {
            fail(translated(QT_TR_NOOP("the crc of a rom is not 8 hexadecimal digits")));
            return;
        }
        // The digits are read most significant first: "1a2b3c4d" gives 0x1A2B3C4D.
        entry.crc32 = std::uint32_t(crcBytes[0]) << 24 | std::uint32_t(crcBytes[1]) << 16 |
                      std::uint32_t(crcBytes[2]) << 8 | crcBytes[3];
        if (attributes.hasAttribute(sha1)) {
            entry.hasSha1 = hex_bytes(attributes.value(sha1), entry.sha1, 20);
            if (!entry.hasSha1) {
                fail(translated(QT_TR_NOOP("the sha1 of a rom is not 40 hexadecimal digits")));
                return;
            }
        }
        if (attributes.hasAttribute(md5)) {
            entry.hasMd5 = hex_bytes(attributes.value(md5), entry.md5, 16);
            if (!entry.hasMd5) {
                fail(translated(QT_TR_NOOP("the md5 of a rom is not 32 hexadecimal digits")));
                return;
            }
        }
        out.entries.push_back(entry);
    }

    QXmlStreamReader xml_;
    bool sawRoot_ = false;
    QString reason_;
    qint64 faultLine_ = 0;
};

QString warning_name(const QString &file) {
    return QDir::toNativeSeparators(file);
}

// Why a file that is not a regular one cannot be a list: reading a FIFO waits for a writer
// that may never come, a device never ends.
QString kind_problem(bool regular, bool folder) {
    if (regular)
        return QString();
    return folder ? translated(QT_TR_NOOP("it is a folder"))
                  : translated(QT_TR_NOOP("it is not a regular file (a FIFO or a device)"));
}

#ifndef _WIN32
QString error_text(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Opens the list at `path` (a symbolic link is followed) into `file` when it is a regular
// file, without waiting on the way: what was opened is asked again.
bool open_list(const QString &path, QFile &file, QString &problem) {
    // stat follows a symbolic link, so the kind checked is that of the file the link names.
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        problem = error_text(errno);
        return false;
    }
    problem = kind_problem(S_ISREG(st.st_mode), S_ISDIR(st.st_mode));
    if (!problem.isEmpty())
        return false;
    // O_NONBLOCK lets opening a FIFO return at once instead of waiting for a writer, and O_NOCTTY
    // keeps a terminal from becoming the process's controlling terminal.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        problem = error_text(errno);
        return false;
    }
    // The path may name another file by now, so the kind is checked again on the descriptor that
    // was opened.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        problem = kind_problem(false, S_ISDIR(st.st_mode));
        ::close(fd);
        return false;
    }
    // AutoCloseHandle makes the QFile own the descriptor once it has opened; if it does not open,
    // the descriptor is closed here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        problem = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}
#else
bool open_list(const QString &path, QFile &file, QString &problem) {
    const QFileInfo info(path);
    // A path that does not exist leaves no problem here, so the open below fails and gives its own
    // error text.
    if (info.exists())
        problem = kind_problem(info.isFile(), info.isDir());
    if (!problem.isEmpty())
        return false;
    file.setFileName(path);
    if (file.open(QIODevice::ReadOnly))
        return true;
    problem = file.errorString();
    return false;
}
#endif

// Built on first use and replaced whole by load_known_lists.
KnownLists &process_lists() {
    static KnownLists lists;
    return lists;
}

} // namespace

// Every entry with both this size and this CRC-32, as a half-open range; the two pointers are
// equal when none matches. It relies on the entries being sorted with entry_before.
std::pair<const KnownListEntry *, const KnownListEntry *> KnownList::find(std::uint64_t size,
                                                                          std::uint32_t crc) const {
    KnownListEntry key;
    key.size = size;
    key.crc32 = crc;
    const auto range = std::equal_range(entries.data(), entries.data() + entries.size(), key, entry_before);
    return {range.first, range.second};
}

QString KnownList::title() const {
    // Without a name in the header the file name stands in: "nes.v2.dat" gives "nes.v2". The
    // version follows after a space when there is one.
    const QString shownName = name.isEmpty() ? QFileInfo(file).completeBaseName() : name;
    return version.isEmpty() ? shownName : shownName + QLatin1Char(' ') + version;
}

bool read_known_list(QIODevice &device, KnownList &out, qint64 &faultLine, QString &reason) {
    return ListReader(device).read(out, faultLine, reason);
}

// The lists keep the order of the files given. A file's size is checked before it is parsed, so an
// oversized list is never read.
KnownLists read_known_lists(const QStringList &files, QStringList &warnings) {
    KnownLists result;
    for (const QString &path : files) {
        QFile file;
        QString problem;
        if (!open_list(path, file, problem)) {
            warnings << translated(QT_TR_NOOP("Warning: the known-dump list %1 could not be opened: %2"))
                            .arg(warning_name(path), problem);
            continue;
        }
        if (file.size() > kLargestKnownList) {
            warnings << translated(QT_TR_NOOP("Warning: the known-dump list %1 is larger than 256 MiB and "
                                              "was skipped."))
                            .arg(warning_name(path));
            continue;
        }
        KnownList list;
        list.file = path;
        qint64 line = 0;
        QString reason;
        if (!read_known_list(file, list, line, reason)) {
            warnings << translated(
                            QT_TR_NOOP("Warning: the known-dump list %1 could not be read at line %2: %3"))
                            .arg(warning_name(path))
                            .arg(line)
                            .arg(reason);
            continue;
        }
        result.lists.push_back(std::move(list));
    }
    return result;
}

QString known_lists_folder() {
    // The folder is created when it is missing, and its path is returned either way.
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/dats");
    QDir().mkpath(folder);
    return folder;
}

QStringList known_list_files(const QString &folder) {
    QStringList files;
    const QDir dir(folder);
    // Unreadable files, FIFOs and devices too: read_known_lists says why it skips each.
    for (const QString &name : dir.entryList({QStringLiteral("*.dat"), QStringLiteral("*.xml")},
                                             QDir::Files | QDir::System, QDir::Name | QDir::IgnoreCase))
        files << dir.filePath(name);
    return files;
}

QStringList known_lists_description(const KnownLists &lists, const QString &folder) {
    // The folder comes first, then either the line saying no list is loaded or one line per list
    // with its title, entry count and file name.
    QStringList lines;
    lines
        << translated(QT_TR_NOOP("Folder of the known-dump lists: %1")).arg(QDir::toNativeSeparators(folder));
    if (lists.lists.empty())
        lines << translated(QT_TR_NOOP("No known-dump list is loaded."));
    for (const KnownList &list : lists.lists) {
        lines << translated(QT_TR_NOOP("%1, entries: %2, from %3"))
                     .arg(list.title())
                     .arg(list.entries.size())
                     .arg(QFileInfo(list.file).fileName());
    }
    return lines;
}

const KnownLists &loaded_known_lists() {
    // Empty until load_known_lists has run.
    return process_lists();
}

QStringList load_known_lists(const QStringList &extraFiles) {
    QStringList warnings;
    // The lists in the folder come before the extra files, and the earlier set is replaced even
    // when no list could be read.
    process_lists() = read_known_lists(known_list_files(known_lists_folder()) + extraFiles, warnings);
    return warnings;
}

} // namespace pantograb
