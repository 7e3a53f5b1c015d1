/*
 * Holds the reader for one run: the constructor takes this program's device lock, clears the
 * cancel flag and installs the recorder, and the destructor gives the window back before removing
 * the recorder. claim_reader then finds the remembered device and claims its window, retrying
 * every 100 ms while another program holds it. The wait limit is atomic, so it can be set from
 * another thread.
 */
#include "device_run.h"

#include "cartridge_link.h"
#include "device_link.h"

#include <thread>

namespace pantograb {

namespace {

// Longer than another program's dump of the largest cartridge over a slow link.
std::atomic<long long> waitLimitMs{10 * 60 * 1000};

// With the default ten-minute limit this allows roughly 6000 claim attempts.
constexpr std::chrono::milliseconds kClaimRetry{100};

} // namespace

DeviceRun::DeviceRun(std::atomic<int> *cancelFlag, DeviceRecorder *recorder)
    : hold_(device_lock()) {
    if (cancelFlag)
        cancelFlag->store(0);
    set_device_recorder(recorder);
}

DeviceRun::~DeviceRun() {
    // The window is given back while the recorder is still set.
    release_window();
    set_device_recorder(nullptr);
}

std::chrono::milliseconds reader_wait_limit() {
    return std::chrono::milliseconds(waitLimitMs.load());
}

void set_reader_wait_limit(std::chrono::milliseconds limit) {
    waitLimitMs.store(limit.count());
}

namespace {

// A run that found a drive whose files are not a reader's says so instead of finding no reader.
ReaderClaim no_reader(const WorkerIo &io) {
    // Any other trouble, including none, means no reader, with nothing logged.
    if (device_problem().trouble != DeviceProblem::Trouble::NotAFile)
        return ReaderClaim::NoDevice;
    io.log(reader_problem_line(io));
    return ReaderClaim::Stopped;
}

} // namespace

ReaderClaim claim_reader(const WorkerIo &io) {
    if (!find_device(remembered_device()))
        return no_reader(io);
    WindowClaim claim = claim_window();
    if (claim == WindowClaim::InUse) {
        io.say("The reader is in use by another program; waiting.");
        const auto deadline = std::chrono::steady_clock::now() + reader_wait_limit();
        // The deadline is fixed once before the loop; a cancel is seen only between attempts, so
        // it can lag one retry interval.
        while ((claim = claim_window()) == WindowClaim::InUse) {
            if (io.cancelRequested()) {
                io.say("Canceled while waiting for the reader.");
                return ReaderClaim::Stopped;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                io.say("The reader is still in use by another program; giving up.");
                return ReaderClaim::Stopped;
            }
            std::this_thread::sleep_for(kClaimRetry);
        }
    }
    // Anything other than Claimed, on the first try or after waiting, goes through no_reader.
    return claim == WindowClaim::Claimed ? ReaderClaim::Claimed : no_reader(io);
}

void say_no_reader(const WorkerIo &io) {
    io.say("Can not open dump device.");
    io.say("No reader was found: connect it and wait until its drive appears, or name the drive with "
           "--device (PANTOGRAB_DEVICE in the window).");
}

} // namespace pantograb
