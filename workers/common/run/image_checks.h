// The sums and the verification of an image, taken on a thread of their own while the image is
// read: each unit, as soon as it is in place, is summed when the thread gets to it, so that when
// the last unit arrives only that unit's work is left. The verification follows the sums on the
// same thread.
//
// Thread use: made, fed and destroyed on the run's thread; the checks' thread only reads the
// image.
#pragma once

#include "verify.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <future>
#include <mutex>
#include <thread>

namespace pantograb {

// What the checks of an image found.
struct Checked {
    Verification verification;
    ImageDigest sums;
};

class ImageChecks {
public:
    // Checks bytes [0, size) of `image`, which outlives this object, as they arrive.
    ImageChecks(const std::uint8_t *image, std::size_t size, const VerifyRules &rules);
    // Stops the thread after the piece it is summing (at most 64 KiB) and lets it go; the
    // checks are then never finished.
    ~ImageChecks();
    ImageChecks(const ImageChecks &) = delete;
    ImageChecks &operator=(const ImageChecks &) = delete;

    // Bytes [0, end) of the image are in place and stay as they are; `end` never goes back.
    // Bytes past the size are not checked.
    void arrived(std::size_t end);

    // What the checks found, ready once every byte arrived; taken once. Where no thread could
    // be had, the checks run in the caller's get().
    std::future<Checked> checked();

private:
    void work();
    // Waits until bytes past `done` arrived; 0 when the checks stop.
    std::size_t waitPast(std::size_t done);

    const std::uint8_t *image_;
    std::size_t size_;
    VerifyRules rules_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::size_t arrived_ = 0; // under mutex_
    std::size_t woken_ = 0;   // under mutex_: arrived_ when the thread was last woken
    std::atomic<bool> stop_{false};

    std::promise<Checked> promise_;
    std::thread thread_;
};

} // namespace pantograb
