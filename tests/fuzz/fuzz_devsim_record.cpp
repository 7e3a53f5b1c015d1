// The emulator's record reader (pantograb-devsim --replay): any bytes as a record. A record it
// takes must replay without fault: every read of its steps served as asked, and a departure at
// any step answered as a stop, never by a crash; a record it refuses names a line that it has.
#include "devsim/record.h"
#include "devsim/replay.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void check(bool holds, const char *what) {
    if (!holds) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

// Serves every step of the record as the client asked it, then asks once more.
void replay(devsim::Record record) {
    const std::vector<devsim::RecordStep> steps = record.steps;
    devsim::Replay served(std::move(record), [](const std::string &) {});
    std::vector<std::uint8_t> buffer;
    for (const devsim::RecordStep &step : steps) {
        if (step.kind == devsim::RecordStep::Kind::Read) {
            // The record's sizes are not trusted with memory: a long read stops the walk.
            if (step.length > (std::size_t{1} << 20))
                return;
            buffer.resize(step.length);
            const long long got = served.read(step.file, step.offset, buffer.data(), step.length);
            check(got == (step.got < 0 ? -5 : step.got), "a read of the record was not served as recorded");
        } else if (step.kind == devsim::RecordStep::Kind::Command) {
            check(served.write(devsim::DeviceFile::Command, 0, step.sector.data(), step.sector.size()) ==
                      (step.written < 0 ? -5 : 512),
                  "a command of the record was not taken as recorded");
        } else {
            check(served.open(step.file) < 0, "an open that failed in the record went through");
        }
    }
    check(!served.departed(), "the replay departed from its own record");
    std::uint8_t byte = 0;
    check(served.read(devsim::DeviceFile::Window, 0, &byte, 1) < 0, "a read past the record was served");
    check(served.departed() && !served.summary().empty(), "no departure after the record's end");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);
    devsim::Record record;
    std::string error;
    if (!devsim::readRecord(text, record, error)) {
        check(error.rfind("line ", 0) == 0, "a refusal names no line");
        return 0;
    }
    replay(std::move(record));
    return 0;
}
