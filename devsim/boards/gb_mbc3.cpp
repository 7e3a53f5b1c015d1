// MBC3. 0x2000-0x3FFF: 7-bit ROM bank, 0 acts as 1 (banks 0x20/0x40/0x60 are reachable,
// unlike MBC1). 0x0000-0x1FFF RAM/RTC enable, 0x4000-0x5FFF RAM bank or RTC register,
// 0x6000-0x7FFF RTC latch: none of them changes what the ROM windows show.
// RAM: up to 64 KiB, banks 0x00-0x07 at 0xA000.
//
// The clock, on the boards whose cartridge type says so (0x0F MBC3+TIMER+BATTERY, 0x10
// MBC3+TIMER+RAM+BATTERY): five registers, seconds, minutes, hours, day low and day high
// (bit 0 the day counter's ninth bit, bit 6 halt, bit 7 the counter's carry), selected with
// 0x08-0x0C at 0x4000 while the RAM is enabled. They count while not halted; writing 0x00
// and then 0x01 to 0x6000-0x7FFF latches them, and a read at 0xA000-0xBFFF shows the latched
// copy; a write there sets the counting register. Registers written out of range are counted
// on as if they were in range. Without a clock, or with another value selected,
// 0xA000-0xBFFF reads undriven.
#include "gb_bus.h"

#include <algorithm>
#include <chrono>
#include <iterator>

namespace devsim {

namespace {

class Mbc3Clock {
public:
    std::uint8_t read(std::uint32_t index) { return latched_[index]; }

    void write(std::uint32_t index, std::uint8_t value) {
        catchUp();
        static constexpr std::uint8_t kBits[kRegisters] = {0x3F, 0x3F, 0x1F, 0xFF, 0xC1};
        running_[index] = value & kBits[index];
    }

    // 0x6000-0x7FFF: the latch takes the running registers on a 0x00 then 0x01.
    void latchWrite(std::uint8_t value) {
        if (lastLatchWrite_ == 0x00 && value == 0x01) {
            catchUp();
            std::copy(std::begin(running_), std::end(running_), std::begin(latched_));
        }
        lastLatchWrite_ = value;
    }

    // From the first call on, the clock counts only the seconds given here.
    void passTime(std::uint64_t seconds) {
        catchUp();
        realTime_ = false;
        count(seconds);
    }

private:
    static constexpr std::uint32_t kRegisters = 5;

    // Counts the whole seconds since the last catch-up, unless halted.
    void catchUp() {
        if (!realTime_)
            return;
        const auto now = std::chrono::steady_clock::now();
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now - since_).count();
        since_ += std::chrono::seconds(seconds);
        count(static_cast<std::uint64_t>(seconds));
    }

    void count(std::uint64_t seconds) {
        std::uint8_t *r = running_;
        if (r[4] & 0x40 || seconds == 0)
            return;
        const std::uint64_t day = r[3] | (r[4] & 0x01) << 8;
        std::uint64_t total = r[0] + 60 * (r[1] + 60 * (r[2] + 24 * day)) + seconds;
        r[0] = std::uint8_t(total % 60);
        r[1] = std::uint8_t(total / 60 % 60);
        r[2] = std::uint8_t(total / 3600 % 24);
        total /= 86400;
        const bool carry = total > 0x1FF;
        r[3] = std::uint8_t(total & 0xFF);
        r[4] = std::uint8_t((r[4] & 0xC0) | ((total >> 8) & 0x01) | (carry ? 0x80 : 0x00));
    }

    std::uint8_t running_[kRegisters] = {};
    std::uint8_t latched_[kRegisters] = {};
    std::uint8_t lastLatchWrite_ = 0xFF;
    bool realTime_ = true;
    std::chrono::steady_clock::time_point since_ = std::chrono::steady_clock::now();
};

class GbMbc3 final : public GbBoard {
public:
    explicit GbMbc3(Rom rom)
        : GbBoard(std::move(rom)) {
        const std::uint8_t type = rom_.size() > 0x147 ? rom_.at(0x147) : 0x00;
        hasClock_ = type == 0x0F || type == 0x10;
    }

    std::size_t largestSave() const override { return 0x10000; }

    std::uint8_t read(std::uint32_t address) const override {
        if (const std::optional<std::uint32_t> index = clockRegister(address))
            return clock_.read(*index);
        return GbBoard::read(address);
    }

    void write(std::uint32_t address, std::uint8_t value) override {
        if (const std::optional<std::uint32_t> index = clockRegister(address))
            clock_.write(*index, value);
        else
            GbBoard::write(address, value);
    }

    void passTime(std::uint64_t seconds) override {
        if (hasClock_)
            clock_.passTime(seconds);
    }

protected:
    void writeRegister(std::uint32_t address, std::uint8_t value) override {
        switch (address & 0xE000) {
        case 0x0000:
            enableRam(value);
            break;
        case 0x2000:
            bank_ = value & 0x7F;
            break;
        case 0x4000:
            ramSelect_ = value;
            break;
        default: // 0x6000-0x7FFF: clock latch
            if (hasClock_)
                clock_.latchWrite(value);
            break;
        }
    }

    std::optional<std::uint64_t> ramOffset(std::uint32_t address) const override {
        if (ramSelect_ >= 0x08)
            return std::nullopt;
        return GbBoard::ramOffset(address);
    }
    std::uint32_t ramBank() const override { return ramSelect_; }

    std::uint32_t highBank() const override { return bank_ ? bank_ : 1; }

private:
    // The register 0xA000-0xBFFF shows: a clock with its RAM enabled and 0x08-0x0C selected.
    std::optional<std::uint32_t> clockRegister(std::uint32_t address) const {
        if (!hasClock_ || !ramEnabled_ || address < 0xA000 || address >= 0xC000 || ramSelect_ < 0x08 ||
            ramSelect_ > 0x0C)
            return std::nullopt;
        return ramSelect_ - 0x08;
    }

    std::uint32_t bank_ = 1;
    std::uint32_t ramSelect_ = 0;
    bool hasClock_ = false;
    // Reads show the latched copy and change nothing; the running registers catch up with the
    // time on a latch or a write.
    mutable Mbc3Clock clock_;
};

} // namespace

std::unique_ptr<Cartridge> makeGbMbc3(Rom rom) {
    return std::make_unique<GbMbc3>(std::move(rom));
}

} // namespace devsim
