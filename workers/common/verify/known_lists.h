// The collector's own lists of known dumps: XML DAT files (a `datafile` root, a `header` with
// `name` and `version`, one `game` or `machine` per title holding `rom` elements with `name`,
// `size`, `crc` and usually `md5` and `sha1`), read from the user's data folder and from files
// named on the command line. A saved image is looked up in every loaded list by its size and
// CRC-32, beside the console's built-in table.
//
// Thread use: the process's lists are loaded once at start-up, before any worker runs; after
// that they are only read, from any thread.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>
#include <vector>

class QIODevice;

namespace pantograb {

// One `rom` of a list.
struct KnownListEntry {
    std::uint64_t size = 0;
    std::uint32_t crc32 = 0;
    bool hasSha1 = false;
    bool hasMd5 = false;
    std::uint8_t sha1[20] = {};
    std::uint8_t md5[16] = {};
    std::uint32_t game = 0; // index into KnownList::games
};

struct KnownList {
    QString file; // where it was read from
    QString name; // header/name
    QString version;
    QStringList games;
    std::vector<KnownListEntry> entries; // sorted by CRC-32, then size

    // The entries of this size and CRC-32, found by halving.
    std::pair<const KnownListEntry *, const KnownListEntry *> find(std::uint64_t size,
                                                                   std::uint32_t crc) const;
    // "name version", or the name alone when the header has no version.
    QString title() const;
};

// Files larger than this are skipped unread.
constexpr qint64 kLargestKnownList = 256LL * 1024 * 1024;

// Reads one list from `device`. False when it is not one, with the line of the first fault and
// the reason (translated in the context "Workers").
bool read_known_list(QIODevice &device, KnownList &out, qint64 &faultLine, QString &reason);

struct KnownLists {
    std::vector<KnownList> lists;
};

// Reads every file: the lists that could be read, and one warning line per file that could not
// (one that cannot be opened, is not a regular file, is too large or is not a list).
KnownLists read_known_lists(const QStringList &files, QStringList &warnings);

// The folder the lists are taken from: the application's data folder and "/dats", created
// when missing.
QString known_lists_folder();

// The list files of a folder (*.dat and *.xml, any case, whatever kind of file they are),
// sorted by name.
QStringList known_list_files(const QString &folder);

// How the About tab and `pantograb-cli lists` describe the lists: one line for the folder, then
// one per list ("name version, entries: N, from file"), or one saying none is loaded.
QStringList known_lists_description(const KnownLists &lists, const QString &folder);

// The lists this process loaded; empty until load_known_lists.
const KnownLists &loaded_known_lists();

// Loads the lists of known_lists_folder() and then `extraFiles` as the process's lists,
// replacing any loaded before. Returns the warnings. Call it only while no worker runs.
QStringList load_known_lists(const QStringList &extraFiles = {});

} // namespace pantograb
