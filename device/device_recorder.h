// What the device link tells a recorder of a run: every read of a device file as the system was
// asked for it, every command write, every device file that would not open, and the reader
// each examination found. A front end installs a recorder for one run (under the device lock)
// and takes it away when the run has ended; without one the link tells nobody.
//
// Thread use: the recorder is called on the thread of the run that uses the device.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace pantograb {

struct DeviceEvent {
    enum class Kind {
        Read,    // a read of `file` at `offset` of `length` bytes; `result` bytes came (`bytes`)
        Command, // `length` bytes written to the command file (`bytes`); `result` of them went
        Open,    // `file` would not open; `result` is -1
        Found,   // an examination found the reader: `label` and `firmware`
        Refused, // a command the link did not send (the drive's path no longer leads to the reader)
    };
    Kind kind = Kind::Read;
    const char *file = ""; // the device file's name
    std::uint64_t offset = 0;
    std::size_t length = 0;
    long long result = 0; // bytes; -1 when the system reported a failure
    const std::uint8_t *bytes = nullptr;
    std::int64_t nanoseconds = 0; // how long the system took
    std::string error;            // the system's words for a failure
    std::string label;
    std::string firmware;
};

class DeviceRecorder {
public:
    virtual ~DeviceRecorder() = default;
    virtual void deviceEvent(const DeviceEvent &event) = 0;
};

// Installs the recorder of the run about to start; nullptr takes it away. Not owned.
void set_device_recorder(DeviceRecorder *recorder);

} // namespace pantograb
