// Whole Read, Verify and Program transfers of the link controller against the virtual unit, over
// a line whose faults the input decides: each answer frame may be corrupted, dropped, split,
// delayed or duplicated. The property: a transfer always ends, and one that ends OK leaves the
// tool and the unit holding the same parameter bytes (for Read, also the bytes the tool shows),
// with the unit's own bytes untouched.
//
// The line keeps the order of its bytes, as a serial line does, and corrupts at most one byte
// of a frame, which the check byte always detects. Corruption the check byte cannot see (two
// bytes that cancel out) is the line's limit, not the controller's; the verification of page 1
// is what stands against it, and it is not modelled here.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "lang/Messages.h"
#include "link/LinkController.h"
#include "link/LinkHost.h"
#include "monitor/Monitor.h"
#include "params/ParameterFields.h"
#include "params/ParameterSet.h"
#include "sim/SimulatedPort.h"

namespace {

using namespace trivox::params;
using namespace trivox::protocol;
using namespace trivox::lang;
using namespace trivox::monitor;
using namespace trivox::sim;
using namespace trivox::link;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

class FuzzInput {
  public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t Next() { return position_ < size_ ? data_[position_++] : 0; }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

// Between the controller and the virtual unit: requests pass unchanged, answers meet the faults.
class FaultyLine : public SerialPort {
  public:
    FaultyLine(SimulatedPort& unit, FuzzInput& input) : unit_(unit), input_(input) {}

    PortOpenResult Open() override { return unit_.Open(); }
    void Close() override { unit_.Close(); }
    bool IsOpen() const override { return unit_.IsOpen(); }
    std::size_t BytesQueued() override {
        Pump();
        std::size_t due = 0;
        for (const Piece& piece : line_) {
            if (piece.dueTick > tick_) {
                break; // nothing overtakes a late piece
            }
            due += piece.bytes.size();
        }
        return due;
    }
    std::size_t Read(std::span<std::uint8_t> buffer) override {
        std::size_t taken = 0;
        while (!line_.empty() && line_.front().dueTick <= tick_ && taken < buffer.size()) {
            std::vector<std::uint8_t>& bytes = line_.front().bytes;
            const std::size_t count = std::min(bytes.size(), buffer.size() - taken);
            std::copy_n(bytes.begin(), count, buffer.begin() + static_cast<std::ptrdiff_t>(taken));
            bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count));
            taken += count;
            if (bytes.empty()) {
                line_.pop_front();
            }
        }
        return taken;
    }
    void Write(const LinkFrame& frame) override { unit_.Write(frame); }
    void WaitUntilSent() override {}

    void NextTick() { ++tick_; }

  private:
    struct Piece {
        std::uint64_t dueTick;
        std::vector<std::uint8_t> bytes;
    };

    void Pump() {
        std::array<std::uint8_t, 4096> buffer{};
        const std::size_t count = unit_.Read(std::span(buffer.data(), buffer.size()));
        fromUnit_.insert(fromUnit_.end(), buffer.begin(),
                         buffer.begin() + static_cast<std::ptrdiff_t>(count));
        while (fromUnit_.size() >= kFrameSize) {
            std::vector<std::uint8_t> frame(fromUnit_.begin(), fromUnit_.begin() + kFrameSize);
            fromUnit_.erase(fromUnit_.begin(), fromUnit_.begin() + kFrameSize);
            Send(std::move(frame));
        }
    }

    void Send(std::vector<std::uint8_t> frame) {
        const std::uint64_t due = std::max(tick_, lastDue_);
        switch (input_.Next() % 8) {
        case 1: { // one byte hit by noise
            const std::size_t at = input_.Next() % kFrameSize;
            frame[at] ^= static_cast<std::uint8_t>(input_.Next() | 1);
            Put(due, std::move(frame));
            break;
        }
        case 2: // lost
            break;
        case 3: { // in two pieces, the second a few ticks later
            const auto cut = static_cast<std::ptrdiff_t>(1 + input_.Next() % (kFrameSize - 1));
            Put(due, std::vector<std::uint8_t>(frame.begin(), frame.begin() + cut));
            Put(due + 1 + input_.Next() % 4,
                std::vector<std::uint8_t>(frame.begin() + cut, frame.end()));
            break;
        }
        case 4: // late
            Put(due + 1 + input_.Next() % 8, std::move(frame));
            break;
        case 5: // twice
            Put(due, frame);
            Put(due, std::move(frame));
            break;
        default: // as sent; also once the input has run out
            Put(due, std::move(frame));
            break;
        }
    }

    void Put(std::uint64_t due, std::vector<std::uint8_t> bytes) {
        lastDue_ = due;
        line_.push_back({due, std::move(bytes)});
    }

    SimulatedPort& unit_;
    FuzzInput& input_;
    std::uint64_t tick_ = 0;
    std::uint64_t lastDue_ = 0;
    std::vector<std::uint8_t> fromUnit_;
    std::deque<Piece> line_;
};

// What the window would show: the image as of its last ShowParameterSet.
class ShowingHost : public LinkHost {
  public:
    explicit ShowingHost(const DeviceImage& image) : image_(image) {}
    void GatherControls() override {}
    void ShowParameterSet() override { shown = image_; }
    void ShowVersionMismatch(const std::string&) override {}
    void ForgetFileName() override {}

    DeviceImage shown;

  private:
    const DeviceImage& image_;
};

bool SameParameters(const DeviceImage& a, const DeviceImage& b, bool withReadProtection) {
    for (std::size_t i = kPageSize; i < kImageSize; ++i) {
        if (a[i] != b[i] && (withReadProtection || i != field::ZakazCteni)) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return -1;
    }
    FuzzInput input(data, size);
    const std::uint8_t setup = input.Next();
    const std::uint8_t baseAdvance = input.Next() % 61;
    const int transfer = setup % 3; // Read, Verify, Program
    const bool readProtected = (setup & 0x04) != 0;
    const bool toolDiffers = (setup & 0x08) != 0;

    ManualClock clock;
    SimulatedPort unitPort(clock);
    VirtualUnit& unit = unitPort.Unit();
    unit.Faults().readProtected = readProtected;
    const DeviceImage unitBefore = unit.Image();

    FaultyLine line(unitPort, input);
    line.Open();
    DeviceImage image;
    LoadDefaults(image);
    if (transfer != 0) {
        image = unit.Image();
    }
    if (transfer != 0 && (setup & 0x10) == 0) {
        for (const std::size_t index : field::kUnitOwned) {
            image[index] = 0; // what the tool holds before it ever heard of this unit
        }
    }
    if (transfer != 0) {
        if (toolDiffers) {
            image[field::BaseAdv] = baseAdvance;
        }
    }
    Session session;
    MessageTable messages;
    messages.Apply(0);
    Monitor monitor(image, messages);
    ShowingHost host(image);
    LinkController controller(line, image, session, messages, monitor, host);

    switch (transfer) {
    case 0:
        controller.StartRead();
        break;
    case 1:
        controller.StartVerify();
        break;
    default:
        controller.StartProgram();
        break;
    }
    constexpr int kTickLimit = 3000;
    int ticks = 0;
    while (!IsFinished(controller.LastTransfer().Outcome) && ticks < kTickLimit) {
        clock.Advance(55);
        line.NextTick();
        controller.Timer1Timer();
        ++ticks;
    }
    Check(IsFinished(controller.LastTransfer().Outcome)); // a transfer always ends

    if (controller.LastTransfer().Outcome != TransferOutcome::Succeeded) {
        return 0;
    }
    const DeviceImage& held = unit.Image();
    switch (transfer) {
    case 0: // the verification leaves out the read-protection byte
        Check(SameParameters(image, held, false));
        Check(host.shown == image);
        break;
    case 1:
        Check(SameParameters(image, held, false));
        break;
    default:
        Check(SameParameters(image, held, true));
        if (!readProtected) {
            for (const std::size_t index : field::kUnitOwned) {
                Check(held[index] == unitBefore[index]);
            }
        }
        break;
    }
    return 0;
}
