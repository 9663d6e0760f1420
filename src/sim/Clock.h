#pragma once
// Milliseconds for the virtual unit: a clock the test or host drives, or the steady clock.

#include <chrono>
#include <cstdint>

namespace trivox::sim {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::uint64_t NowMs() const = 0;
};

class ManualClock : public Clock {
  public:
    std::uint64_t NowMs() const override { return now_; }
    void Advance(std::uint64_t ms) { now_ += ms; }

  private:
    std::uint64_t now_ = 0;
};

class SteadyClock : public Clock {
  public:
    std::uint64_t NowMs() const override {
        const auto elapsed = std::chrono::steady_clock::now() - start_;
        return static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
    }

  private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace trivox::sim
