// The device as a run holds it: this program's lock, then the reader itself, claimed
// against every other program.
#pragma once

#include "device_recorder.h"
#include "worker_io.h"

#include <atomic>
#include <chrono>
#include <mutex>

namespace pantograb {

// Holds the device for a whole run: waits while another run of this program uses it,
// then clears the worker's cancel flag (when there is one), so that only a request made
// during this run counts. The reader claimed during the run (claim_reader) is given back
// when the run ends. A recorder given hears the run's device operations until then.
class DeviceRun {
public:
    explicit DeviceRun(std::atomic<int> *cancelFlag, DeviceRecorder *recorder = nullptr);
    ~DeviceRun();
    DeviceRun(const DeviceRun &) = delete;
    DeviceRun &operator=(const DeviceRun &) = delete;

private:
    std::lock_guard<std::mutex> hold_;
};

enum class ReaderClaim { Claimed, NoDevice, Stopped };

// Finds the reader and claims it for the rest of the run. While another program's run
// holds it, logs "The reader is in use by another program; waiting." and waits until that
// run ends (Claimed), the run is cancelled or the wait limit passes (Stopped, with a line
// that says which). NoDevice, with nothing logged, when no reader was found or its data
// window cannot be opened; Stopped, with the line of reader_problem_line, when a device file
// of the examined drive is not a reader's file (a link, a folder, a FIFO ...).
ReaderClaim claim_reader(const WorkerIo &io);

// What a run logs when claim_reader found no reader: "Can not open dump device." and how to
// make the reader found.
void say_no_reader(const WorkerIo &io);

// How long claim_reader waits for another program at most.
std::chrono::milliseconds reader_wait_limit();
void set_reader_wait_limit(std::chrono::milliseconds limit);

} // namespace pantograb
