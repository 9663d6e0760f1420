/*
 * Gives tests three ways to drive the link controller. ScriptedPort delivers bytes the test queues
 * by hand, TapPort records frames on their way to another port, and LinkRig and SimRig wire a
 * controller to its image, session, messages, monitor and a RecordingHost. Helpers build sealed
 * monitor frames and page answers, and reduce written frames to their kind bytes for comparison.
 * SimRig stacks a manual clock, a simulated port, a tap and a rig, so that each tick runs the
 * controller and then advances unit time.
 */
#pragma once
// In-memory ports and a host for driving the link controller from tests.

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "lang/Messages.h"
#include "link/LinkController.h"
#include "link/LinkHost.h"
#include "monitor/Monitor.h"
#include "params/ParameterFields.h"
#include "params/ParameterSet.h"
#include "protocol/SerialPort.h"
#include "sim/SimulatedPort.h"
#include "sim/VirtualUnit.h"

namespace trivox::test {

// A port whose received bytes the test queues by hand; it keeps every frame written.
class ScriptedPort : public protocol::SerialPort {
  public:
    // Opening always succeeds and marks the port open again after Close.
    protocol::PortOpenResult Open() override {
        open = true;
        return {true, "scripted", {}};
    }
    void Close() override { open = false; }
    bool IsOpen() const override { return open; }
    // A closed port reports nothing pending, even when bytes are still queued.
    std::size_t BytesQueued() override { return open ? incoming.size() : 0; }
    // Hands out at most buffer.size() bytes from the front and drops them, so one frame can arrive
    // over several reads. An empty queue yields 0.
    std::size_t Read(std::span<std::uint8_t> buffer) override {
        const std::size_t count = std::min(buffer.size(), incoming.size());
        std::copy_n(incoming.begin(), count, buffer.begin());
        incoming.erase(incoming.begin(), incoming.begin() + static_cast<std::ptrdiff_t>(count));
        return count;
    }
    // Nothing answers a write; a reply exists only if the test queues one.
    void Write(const protocol::LinkFrame& frame) override { written.push_back(frame); }
    void WaitUntilSent() override {}

    void Queue(const protocol::LinkFrame& frame) {
        incoming.insert(incoming.end(), frame.begin(), frame.end());
    }
    // Appends raw bytes that need not form a frame, for noise or partial input.
    void QueueBytes(std::size_t count, std::uint8_t value) {
        incoming.insert(incoming.end(), count, value);
    }

    // Starts open, so the controller can read without calling Open first.
    bool open = true;
    std::deque<std::uint8_t> incoming;
    std::vector<protocol::LinkFrame> written;
};

// Passes everything to another port and keeps the frames written.
class TapPort : public protocol::SerialPort {
  public:
    explicit TapPort(protocol::SerialPort& inner) : inner_(inner) {}
    protocol::PortOpenResult Open() override { return inner_.Open(); }
    void Close() override { inner_.Close(); }
    bool IsOpen() const override { return inner_.IsOpen(); }
    std::size_t BytesQueued() override { return inner_.BytesQueued(); }
    std::size_t Read(std::span<std::uint8_t> buffer) override { return inner_.Read(buffer); }
    // Records the frame before forwarding it, so written keeps the order in which the controller
    // sent frames.
    void Write(const protocol::LinkFrame& frame) override {
        written.push_back(frame);
        inner_.Write(frame);
    }
    void WaitUntilSent() override { inner_.WaitUntilSent(); }

    std::vector<protocol::LinkFrame> written;

  private:
    // Held by reference, so the inner port must outlive the tap.
    protocol::SerialPort& inner_;
};

// Counts each callback the controller makes, so tests can assert how often the host was asked to
// act.
class RecordingHost : public link::LinkHost {
  public:
    void GatherControls() override { ++gathers; }
    void ShowParameterSet() override { ++shows; }
    void ForgetFileName() override { ++fileNamesForgotten; }
    // Keeps the text and then runs insideBox before returning. A test can therefore call back into
    // the controller while the box counts as open.
    void ShowVersionMismatch(const std::string& text) override {
        boxes.push_back(text);
        if (insideBox) {
            insideBox();
        }
    }

    int gathers = 0;
    int shows = 0;
    int fileNamesForgotten = 0;
    std::vector<std::string> boxes;
    std::function<void()> insideBox; // runs while the box is open, as the event loop would
};

// Byte 0 of each frame, in send order.
inline std::vector<std::uint8_t> KindsOf(const std::vector<protocol::LinkFrame>& frames) {
    std::vector<std::uint8_t> kinds;
    for (const protocol::LinkFrame& f : frames) {
        kinds.push_back(f[0]);
    }
    return kinds;
}

// Polls are removed because how many fall between requests depends on timing; what is left is the
// request sequence.
inline std::vector<std::uint8_t> RequestKindsOf(const std::vector<protocol::LinkFrame>& frames) {
    std::vector<std::uint8_t> kinds = KindsOf(frames);
    std::erase(kinds, protocol::KindPoll);
    return kinds;
}

// The identification page of a unit the tool works with.
inline params::DeviceImage UnitImage(std::uint8_t formatVersion = params::kFormatVersion,
                                     std::uint8_t readPermitted = 1) {
    // The version and read-permission bytes are set last, so they override whatever the fill and
    // the defaults put there. Passing another version or 0 gives a mismatching or read-protected
    // unit.
    params::DeviceImage image;
    sim::FillUnitIdentification(image);
    params::LoadDefaults(image);
    image[params::field::FormatVersion] = formatVersion;
    image[params::field::ReadPermitted] = readPermitted;
    return image;
}

inline protocol::LinkFrame PageAnswer(std::uint8_t kind, const params::DeviceImage& image) {
    // Answers kind with the 50-byte page of image that PageOf selects for it.
    return protocol::BuildFrame(kind, image.page(protocol::PageOf(kind)));
}

inline protocol::LinkFrame
MonitorFrameWith(std::initializer_list<std::pair<std::size_t, std::uint8_t>> bytes) {
    // Starts from all zeros and reports the tool's own format version, unless the caller's pairs
    // overwrite UnitVersion. at() throws std::out_of_range for an index outside the frame.
    protocol::LinkFrame frame{};
    frame[0] = protocol::KindMonitor;
    frame[protocol::monitor_byte::UnitVersion] = params::kFormatVersion;
    for (const auto& [index, value] : bytes) {
        frame.at(index) = value;
    }
    // Sealed after the overrides, so the check byte covers them.
    protocol::SealFrame(frame);
    return frame;
}

inline protocol::LinkFrame SavingFrame(std::uint16_t countdown) {
    // Low byte first. For example, countdown 0x0102 puts 0x02 at SavingCountdown and 0x01 in the
    // byte after it.
    return MonitorFrameWith({{protocol::monitor_byte::SavingCountdown, countdown & 0xFF},
                             {protocol::monitor_byte::SavingCountdown + 1, countdown >> 8}});
}

// The controller with its collaborators, on a port of the test's choice.
struct LinkRig {
    // The controller is declared last, so the image, session, messages, monitor and host it holds
    // exist before it is built. The body then selects language 0 and loads default parameters into
    // the image.
    explicit LinkRig(protocol::SerialPort& port)
        : controller(port, image, session, messages, monitor, host) {
        messages.Apply(0);
        params::LoadDefaults(image);
    }

    // Each call of Timer1Timer is one periodic step of the controller. A count of zero or less
    // does nothing.
    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            controller.Timer1Timer();
        }
    }

    params::DeviceImage image;
    params::Session session;
    lang::MessageTable messages;
    monitor::Monitor monitor{image, messages};
    RecordingHost host;
    link::LinkController controller;
};

// The controller against the virtual unit, 55 ms of unit time per tick.
struct SimRig {
    // Opens the simulated port through the tap, so the controller starts on an open line.
    SimRig() { port.Open(); }

    // The controller acts first, then 55 ms of unit time pass. The unit's clock therefore moves
    // after each frame the controller writes in that tick.
    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            rig.controller.Timer1Timer();
            clock.Advance(55);
        }
    }
    // Ticks until the transfer has an outcome; returns false after the limit.
    bool RunTransfer(int limit = 2000) {
        // The outcome is checked after every tick. The default limit of 2000 ticks is 110 s of
        // unit time.
        for (int i = 0; i < limit; ++i) {
            Tick();
            if (link::IsFinished(rig.controller.LastTransfer().Outcome)) {
                return true;
            }
        }
        return false;
    }
    sim::VirtualUnit& Unit() { return simulated.Unit(); }

    // Declared in build order: the port uses the clock, the tap wraps the port, and the rig runs
    // on the tap.
    sim::ManualClock clock;
    sim::SimulatedPort simulated{clock};
    TapPort port{simulated};
    LinkRig rig{port};
};

} // namespace trivox::test
