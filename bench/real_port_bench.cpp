// The real serial port over a pseudo-terminal. What one tick's drain costs: BytesQueued plus Read
// of one 52-byte frame the unit has already sent. And, with trivox-sim playing the unit, whole
// transfers with the real link controller ticked by a 55 ms QTimer: wall time from the start
// operation to "Verify: OK" or the final "Programing: OK", with the ticks as counters. Each
// transfer runs in the window's timing (cli_timing:0) and in trivox-cli's, whose first request
// goes out on the first tick (cli_timing:1), with 0 or 2 processes spinning on the CPU (busy:N):
// the ticks must be the same under load.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <chrono>

#include "PtyPair.h"
#include "platform/QtSerialPort.h"
#include "protocol/LinkFrame.h"

#ifdef TRIVOX_SIM_PATH
#include "BusyProcesses.h"
#include "LinkRig.h"
#include "SimulatedUnitProcess.h"
#endif

namespace {

using trivox::platform::QtSerialPort;
using trivox::test::PtyPair;

bool OpenOn(const PtyPair& unit, QtSerialPort& port) {
    port.SetDevice(unit.PortPath());
    return unit.IsOpen() && port.Open().ok;
}

void DrainOneFrame(benchmark::State& state) {
    PtyPair unit;
    QtSerialPort port;
    if (!OpenOn(unit, port)) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    const trivox::protocol::LinkFrame frame = trivox::protocol::BuildPollFrame();
    const QByteArrayView bytes(reinterpret_cast<const char*>(frame.data()), frame.size());
    std::array<std::uint8_t, QtSerialPort::kReadBufferSize> buffer{};
    for (auto _ : state) {
        if (!unit.SendToPort(bytes) || !unit.WaitUntilPortHolds(52)) {
            state.SkipWithError("the frame did not arrive");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        const std::size_t queued = port.BytesQueued();
        const std::size_t read = port.Read(std::span(buffer.data(), queued));
        const auto end = std::chrono::steady_clock::now();
        if (read != 52) {
            state.SkipWithError("a frame arrived in pieces");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(DrainOneFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

void QueryWithNothingQueued(benchmark::State& state) {
    PtyPair unit;
    QtSerialPort port;
    if (!OpenOn(unit, port)) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(port.BytesQueued());
    }
}
BENCHMARK(QueryWithNothingQueued)->Unit(benchmark::kMicrosecond);

#ifdef TRIVOX_SIM_PATH

using trivox::bench::BusyProcesses;
using trivox::link::LinkController;
using trivox::link::TransferOutcome;
using trivox::test::LinkRig;
using trivox::test::SimulatedUnitProcess;
using trivox::test::TransferRun;

void RunTransfer(benchmark::State& state, void (LinkController::*start)()) {
    const BusyProcesses busy(static_cast<int>(state.range(1)));
    const SimulatedUnitProcess unit(QStringLiteral(TRIVOX_SIM_PATH));
    if (unit.DevicePath().isEmpty()) {
        state.SkipWithError(qPrintable(unit.Problem()));
        return;
    }
    LinkRig rig(unit.DevicePath());
    if (!rig.opened.ok) {
        state.SkipWithError(rig.opened.reason.c_str());
        return;
    }
    rig.controller.SetPromptTiming(state.range(0) != 0);
    // The unit's own set first, as trivox-cli's verify and program read it: a Verify then
    // matches, and neither fetches the unit's bytes.
    const TransferRun read = rig.Run(&LinkController::StartRead);
    if (read.outcome != TransferOutcome::Succeeded) {
        state.SkipWithError(read.message.c_str());
        return;
    }
    double ticks = 0;
    double fewest = 1e9;
    double most = 0;
    for (auto _ : state) {
        const TransferRun run = rig.Run(start);
        if (run.outcome != TransferOutcome::Succeeded) {
            state.SkipWithError(run.message.c_str());
            return;
        }
        const auto runTicks = static_cast<double>(run.ticks);
        ticks += runTicks;
        fewest = std::min(fewest, runTicks);
        most = std::max(most, runTicks);
        state.SetIterationTime(run.milliseconds / 1e3);
    }
    state.counters["ticks"] = benchmark::Counter(ticks, benchmark::Counter::kAvgIterations);
    state.counters["ticks_min"] = fewest;
    state.counters["ticks_max"] = most;
}

void Transfers(benchmark::internal::Benchmark* b) {
    b->ArgsProduct({{0, 1}, {0, 2}})
        ->ArgNames({"cli_timing", "busy"})
        ->UseManualTime()
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
}

void ReadToVerifyOk(benchmark::State& state) {
    RunTransfer(state, &LinkController::StartRead);
}
BENCHMARK(ReadToVerifyOk)->Apply(Transfers);

void VerifyToVerifyOk(benchmark::State& state) {
    RunTransfer(state, &LinkController::StartVerify);
}
BENCHMARK(VerifyToVerifyOk)->Apply(Transfers);

void ProgramToProgramingOk(benchmark::State& state) {
    RunTransfer(state, &LinkController::StartProgram);
}
BENCHMARK(ProgramToProgramingOk)->Apply(Transfers);
#endif

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
