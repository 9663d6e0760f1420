// CPU time of the link controller's tick, and the ticks whole transfers take against the virtual
// unit in memory (55 ms of unit time per tick). The transfer figures are reported as counters;
// the argument is the number of idle ticks before the start (the phase of the poll cycle).

#include <benchmark/benchmark.h>

#include "lang/Messages.h"
#include "link/LinkController.h"
#include "monitor/Monitor.h"
#include "params/ParameterSet.h"
#include "sim/SimulatedPort.h"

namespace trivox::bench {

using namespace trivox::params;
using namespace trivox::protocol;
using namespace trivox::lang;
using namespace trivox::monitor;
using namespace trivox::sim;
using namespace trivox::link;

namespace {

// Every host callback does nothing, so a measured tick includes no window work.
class QuietHost : public LinkHost {
  public:
    void GatherControls() override {}
    void ShowParameterSet() override {}
    void ShowVersionMismatch(const std::string&) override {}
    void ForgetFileName() override {}
};

// A port that never receives anything, or always has one monitor frame waiting.
class BenchPort : public SerialPort {
  public:
    // Starts from a poll frame and turns it into a monitor frame. Words are stored low byte first:
    // 0xC4 then 0x09 gives 0x09C4 = 2500, and 0x3E then 0x35 gives 0x353E = 13630.
    explicit BenchPort(bool monitorFrameWaiting) : waiting_(monitorFrameWaiting) {
        frame_ = BuildPollFrame();
        frame_[0] = KindMonitor;
        frame_[monitor_byte::PickupSignal] = 1;
        frame_[monitor_byte::EngineSpeed] = 0xC4; // 2500 rpm
        frame_[monitor_byte::EngineSpeed + 1] = 0x09;
        frame_[monitor_byte::Voltage] = 0x3E; // 13630 mV
        frame_[monitor_byte::Voltage + 1] = 0x35;
        frame_[monitor_byte::UnitVersion] = kFormatVersion;
        // Sealing recomputes the check byte, so it must come after every byte is set. A byte
        // changed later would make the frame fail validation.
        SealFrame(frame_);
    }
    PortOpenResult Open() override { return {true, "bench", {}}; }
    void Close() override {}
    bool IsOpen() const override { return true; }
    // The same frame is reported as queued on every call and never used up. Each tick of
    // BM_TickDrainingMonitorFrame therefore finds exactly one frame waiting.
    std::size_t BytesQueued() override { return waiting_ ? kFrameSize : 0; }
    std::size_t Read(std::span<std::uint8_t> buffer) override {
        // A buffer shorter than a frame receives only the frame's first bytes.
        const std::size_t count = std::min(buffer.size(), kFrameSize);
        std::copy_n(frame_.begin(), count, buffer.begin());
        return count;
    }
    // The frame is discarded, but DoNotOptimize keeps the controller's work of building it from
    // being optimised away.
    void Write(const LinkFrame& frame) override { benchmark::DoNotOptimize(frame); }
    void WaitUntilSent() override {}

  private:
    bool waiting_;
    LinkFrame frame_{};
};

struct Rig {
    // The controller is declared last, so every member it refers to is already constructed. The
    // messages and defaults are applied after the controller exists.
    explicit Rig(SerialPort& port) : controller(port, image, session, messages, monitor, host) {
        messages.Apply(0);
        LoadDefaults(image);
    }
    DeviceImage image;
    Session session;
    MessageTable messages;
    Monitor monitor{image, messages};
    QuietHost host;
    LinkController controller;
};

void BM_IdleTick(benchmark::State& state) {
    BenchPort port(false);
    Rig rig(port);
    for (auto _ : state) {
        rig.controller.Timer1Timer();
    }
}
BENCHMARK(BM_IdleTick);

void BM_TickDrainingMonitorFrame(benchmark::State& state) {
    BenchPort port(true);
    Rig rig(port);
    for (auto _ : state) {
        rig.controller.Timer1Timer();
    }
}
BENCHMARK(BM_TickDrainingMonitorFrame);

enum class Transfer { Read, Program };

// Each iteration builds a fresh clock, simulated unit and rig, so no state carries over between
// runs. The rig's image is copied from the unit's, so both start from the same bytes.
void TransferTicks(benchmark::State& state, Transfer transfer) {
    std::uint64_t ticks = 0;
    bool succeeded = true;
    for (auto _ : state) {
        ManualClock clock;
        SimulatedPort port(clock);
        port.Open();
        Rig rig(port);
        rig.image.bytes = port.Unit().Image().bytes;
        const auto tick = [&] {
            rig.controller.Timer1Timer();
            // The clock moves 55 ms after each tick, so the simulated unit sees the tick period in
            // unit time.
            clock.Advance(55);
        };
        for (std::int64_t i = 0; i < state.range(0); ++i) {
            tick();
        }
        if (transfer == Transfer::Read) {
            rig.controller.StartRead();
        } else {
            rig.controller.StartProgram();
        }
        // The cap is 2000 ticks, or 110 s of unit time. A transfer that has not finished by then
        // leaves an unfinished outcome, and the succeeded counter reports 0.
        for (int i = 0; i < 2000 && !IsFinished(rig.controller.LastTransfer().Outcome); ++i) {
            tick();
        }
        const TransferReport& report = rig.controller.LastTransfer();
        succeeded = succeeded && report.Outcome == TransferOutcome::Succeeded;
        // This is overwritten on each iteration; with Iterations(1) it is the count from the
        // single run.
        ticks = report.EndTick - report.StartTick;
    }
    state.counters["ticks"] = static_cast<double>(ticks);
    state.counters["succeeded"] = succeeded ? 1 : 0;
}

void BM_ReadToVerifyOk(benchmark::State& state) {
    TransferTicks(state, Transfer::Read);
}
// Six runs, with 0 to 5 idle ticks before the start.
BENCHMARK(BM_ReadToVerifyOk)->DenseRange(0, 5)->Iterations(1);

void BM_ProgramToFinalOk(benchmark::State& state) {
    TransferTicks(state, Transfer::Program);
}
BENCHMARK(BM_ProgramToFinalOk)->DenseRange(0, 5)->Iterations(1);

} // namespace
} // namespace trivox::bench

BENCHMARK_MAIN();
