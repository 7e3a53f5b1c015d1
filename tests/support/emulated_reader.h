// The emulated reader as every worker test uses it: one cartridge slot, installed as the only
// drive the client finds, behind the client's real device link; and what reached it.
//
// Thread use: the test's main thread, between worker runs.
#pragma once

#include "device_link.h"
#include "sim_platform.h"

#include "devsim/boards/registry.h"
#include "devsim/reader.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace pantograb::test {

class EmulatedReader {
public:
    static constexpr const char *kRoot = "/sim/reader";

    EmulatedReader() {
        reset_device_state();
        platform_.addDrive(kRoot, &reader_);
    }
    ~EmulatedReader() { reset_device_state(); }
    EmulatedReader(const EmulatedReader &) = delete;
    EmulatedReader &operator=(const EmulatedReader &) = delete;

    // Puts a cartridge holding `image` on `board` ("" for the console's plain board) into the
    // slot and starts afresh (restart()). Returns the image.
    const std::vector<std::uint8_t> &insert(devsim::Console console, std::vector<std::uint8_t> image,
                                            const std::string &board = "") {
        image_ = std::move(image);
        std::string why;
        reader_.insert(devsim::makeCartridge(console, devsim::Rom(image_), board, &why));
        if (!why.empty())
            qWarning("%s", why.c_str());
        restart();
        return image_;
    }

    // Takes the cartridge out: nothing answers, every read shows 0xFF.
    void empty() {
        reader_.insert(nullptr);
        restart();
    }

    // Gives the cartridge in the slot battery-backed save RAM holding `save`, in the order the
    // RAM holds its bytes (Mega Drive: the odd bytes only); devsim/README.md says where each
    // board shows it. Call after insert(). False, with a warning, when the board has no save
    // RAM or the size is not a power of two it can address. reader().save() is what the RAM
    // holds later.
    bool loadSave(std::vector<std::uint8_t> save) {
        const std::string why = reader_.loadSave(std::move(save));
        if (!why.empty())
            qWarning("%s", why.c_str());
        return why.empty();
    }

    // The next run starts as a new one: logs emptied, reads no longer failing nor flaky, no drive
    // remembered.
    void restart() {
        reader_.clearLogs();
        reader_.failReadsAfter(-1);
        reader_.clearFlaky();
        reset_device_state();
    }

    // The drive leaves, or comes back.
    void unplug() { platform_.removeDrive(kRoot); }
    void plugIn() { platform_.addDrive(kRoot, &reader_); }

    // Every save's wait for its data to reach the disk fails while `fail` holds.
    void failSyncs(bool fail) { platform_.failSyncs(fail); }

    devsim::Reader &reader() { return reader_; }
    const std::vector<std::uint8_t> &image() const { return image_; }

    // Uncached reads off the 1024-byte grid or into unaligned memory: real drives refuse them.
    int contractViolations() const { return platform_.contractViolations(); }

    QStringList commandNames() const {
        QStringList names;
        for (const devsim::CommandRecord &c : reader_.commandLog())
            names << QString::fromStdString(c.name);
        return names;
    }

    // The values of one payload field of every `command` sent, in order.
    QList<std::uint32_t> fieldValues(const std::string &command, std::size_t field = 0) const {
        QList<std::uint32_t> values;
        for (const devsim::CommandRecord &c : reader_.commandLog())
            if (c.name == command)
                values << c.fields.at(field).second;
        return values;
    }

    std::vector<devsim::ReadRecord> windowReads() const {
        std::vector<devsim::ReadRecord> reads;
        for (const devsim::ReadRecord &r : reader_.readLog())
            if (r.file == devsim::DeviceFile::Window)
                reads.push_back(r);
        return reads;
    }

    // What reached the reader, in order: command names, bus writes as "ADDR=VALUE" (hex) and
    // window reads as "read OFFSET" (hex).
    QStringList steps() const {
        std::vector<std::pair<std::uint64_t, QString>> steps;
        for (const devsim::CommandRecord &c : reader_.commandLog()) {
            QString text = QString::fromStdString(c.name);
            if (c.name.size() > 10 && c.name.compare(c.name.size() - 10, 10, "_bus_write") == 0)
                text = QString("%1=%2")
                           .arg(c.fields.at(0).second, 4, 16, QChar('0'))
                           .arg(c.fields.back().second, 2, 16, QChar('0'));
            steps.emplace_back(c.sequence, text);
        }
        for (const devsim::ReadRecord &r : windowReads())
            steps.emplace_back(r.sequence, QString("read %1").arg(r.offset, 4, 16, QChar('0')));
        std::sort(steps.begin(), steps.end());
        QStringList list;
        for (const auto &step : steps)
            list << step.second;
        return list;
    }

private:
    InstalledSimPlatform platform_;
    devsim::Reader reader_;
    std::vector<std::uint8_t> image_;
};

} // namespace pantograb::test
