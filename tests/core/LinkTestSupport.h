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

namespace trivox::testing {

// A port whose received bytes the test queues by hand; it keeps every frame written.
class ScriptedPort : public SerialPort {
  public:
    PortOpenResult Open() override {
        open = true;
        return {true, "scripted", {}};
    }
    void Close() override { open = false; }
    bool IsOpen() const override { return open; }
    std::size_t BytesQueued() override { return open ? incoming.size() : 0; }
    std::size_t Read(std::span<std::uint8_t> buffer) override {
        const std::size_t count = std::min(buffer.size(), incoming.size());
        std::copy_n(incoming.begin(), count, buffer.begin());
        incoming.erase(incoming.begin(), incoming.begin() + static_cast<std::ptrdiff_t>(count));
        return count;
    }
    void Write(const LinkFrame& frame) override { written.push_back(frame); }
    void WaitUntilSent() override {}

    void Queue(const LinkFrame& frame) {
        incoming.insert(incoming.end(), frame.begin(), frame.end());
    }
    void QueueBytes(std::size_t count, std::uint8_t value) {
        incoming.insert(incoming.end(), count, value);
    }

    bool open = true;
    std::deque<std::uint8_t> incoming;
    std::vector<LinkFrame> written;
};

// Passes everything to another port and keeps the frames written.
class TapPort : public SerialPort {
  public:
    explicit TapPort(SerialPort& inner) : inner_(inner) {}
    PortOpenResult Open() override { return inner_.Open(); }
    void Close() override { inner_.Close(); }
    bool IsOpen() const override { return inner_.IsOpen(); }
    std::size_t BytesQueued() override { return inner_.BytesQueued(); }
    std::size_t Read(std::span<std::uint8_t> buffer) override { return inner_.Read(buffer); }
    void Write(const LinkFrame& frame) override {
        written.push_back(frame);
        inner_.Write(frame);
    }
    void WaitUntilSent() override { inner_.WaitUntilSent(); }

    std::vector<LinkFrame> written;

  private:
    SerialPort& inner_;
};

class RecordingHost : public LinkHost {
  public:
    void GatherControls() override { ++gathers; }
    void ShowParameterSet() override { ++shows; }
    void ShowVersionMismatch(const std::string& text) override {
        boxes.push_back(text);
        if (insideBox) {
            insideBox();
        }
    }

    int gathers = 0;
    int shows = 0;
    std::vector<std::string> boxes;
    std::function<void()> insideBox; // runs while the box is open, as the event loop would
};

inline std::vector<std::uint8_t> KindsOf(const std::vector<LinkFrame>& frames) {
    std::vector<std::uint8_t> kinds;
    for (const LinkFrame& f : frames) {
        kinds.push_back(f[0]);
    }
    return kinds;
}

inline std::vector<std::uint8_t> RequestKindsOf(const std::vector<LinkFrame>& frames) {
    std::vector<std::uint8_t> kinds = KindsOf(frames);
    std::erase(kinds, KindPoll);
    return kinds;
}

// The identification page of a unit the tool works with.
inline DeviceImage UnitImage(std::uint8_t formatVersion = kFormatVersion,
                             std::uint8_t readPermitted = 1) {
    DeviceImage image;
    FillUnitIdentification(image);
    LoadDefaults(image);
    image[field::FormatVersion] = formatVersion;
    image[field::ReadPermitted] = readPermitted;
    return image;
}

inline LinkFrame PageAnswer(std::uint8_t kind, const DeviceImage& image) {
    return BuildFrame(kind, image.page(PageOf(kind)));
}

inline LinkFrame
MonitorFrameWith(std::initializer_list<std::pair<std::size_t, std::uint8_t>> bytes) {
    LinkFrame frame{};
    frame[0] = KindMonitor;
    frame[monitor_byte::UnitVersion] = kFormatVersion;
    for (const auto& [index, value] : bytes) {
        frame.at(index) = value;
    }
    SealFrame(frame);
    return frame;
}

inline LinkFrame SavingFrame(std::uint16_t countdown) {
    return MonitorFrameWith({{monitor_byte::SavingCountdown, countdown & 0xFF},
                             {monitor_byte::SavingCountdown + 1, countdown >> 8}});
}

// The controller with its collaborators, on a port of the test's choice.
struct LinkRig {
    explicit LinkRig(SerialPort& port) : controller(port, image, session, messages, monitor, host) {
        messages.Apply(0);
        LoadDefaults(image);
    }

    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            controller.Timer1Timer();
        }
    }

    DeviceImage image;
    Session session;
    MessageTable messages;
    Monitor monitor{image, messages};
    RecordingHost host;
    LinkController controller;
};

// The controller against the virtual unit, 55 ms of unit time per tick.
struct SimRig {
    SimRig() { port.Open(); }

    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            rig.controller.Timer1Timer();
            clock.Advance(55);
        }
    }
    // Ticks until the transfer has an outcome; returns false after the limit.
    bool RunTransfer(int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            Tick();
            if (IsFinished(rig.controller.LastTransfer().Outcome)) {
                return true;
            }
        }
        return false;
    }
    VirtualUnit& Unit() { return simulated.Unit(); }

    ManualClock clock;
    SimulatedPort simulated{clock};
    TapPort port{simulated};
    LinkRig rig{port};
};

} // namespace trivox::testing
