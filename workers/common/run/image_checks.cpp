#include "image_checks.h"

#include <algorithm>
#include <system_error>

namespace pantograb {

namespace {

// The checks' thread looks for a stop between pieces of this size.
constexpr std::size_t kPiece = 64 * 1024;
// It is woken once this much more has arrived (or the last byte): a wake for every unit costs
// the reads more than the sums, on a machine whose processors the reads and the drive keep busy;
// and what arrived since the last wake is what is left to sum after the last read.
constexpr std::size_t kBatch = 256 * 1024;

Checked verified(const std::uint8_t *image, std::size_t size, const VerifyRules &rules, ImageDigest sums) {
    Verification verification = verify_image(image, size, sums, rules);
    return Checked{std::move(verification), std::move(sums)};
}

Checked check(const std::uint8_t *image, std::size_t size, const VerifyRules &rules) {
    return verified(image, size, rules, digest_image(image, size, prefix_sizes(rules, size)));
}

} // namespace

ImageChecks::ImageChecks(const std::uint8_t *image, std::size_t size, const VerifyRules &rules)
    : image_(image)
    , size_(size)
    , rules_(rules) {
    try {
        thread_ = std::thread([this] { work(); });
    } catch (const std::system_error &) {
        // checked() runs them instead.
    }
}

ImageChecks::~ImageChecks() {
    if (!thread_.joinable())
        return;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void ImageChecks::arrived(std::size_t end) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        arrived_ = std::min(end, size_);
        if (arrived_ < size_ && arrived_ < woken_ + kBatch)
            return;
        woken_ = arrived_;
    }
    wake_.notify_one();
}

std::future<Checked> ImageChecks::checked() {
    if (thread_.joinable())
        return promise_.get_future();
    return std::async(std::launch::deferred, check, image_, size_, rules_);
}

std::size_t ImageChecks::waitPast(std::size_t done) {
    std::unique_lock<std::mutex> lock(mutex_);
    wake_.wait(lock, [&] { return stop_ || arrived_ >= std::min(done + kBatch, size_); });
    return stop_ ? 0 : arrived_;
}

void ImageChecks::work() {
    try {
        Digester digester(prefix_sizes(rules_, size_));
        std::size_t done = 0;
        while (done < size_) {
            const std::size_t end = waitPast(done);
            if (end == 0)
                return;
            while (done < end) {
                if (stop_.load(std::memory_order_relaxed))
                    return;
                const std::size_t piece = std::min(kPiece, end - done);
                digester.add(image_ + done, piece);
                done += piece;
            }
        }
        promise_.set_value(verified(image_, size_, rules_, digester.result()));
    } catch (...) {
        promise_.set_exception(std::current_exception());
    }
}

} // namespace pantograb
