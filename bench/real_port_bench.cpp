// The real serial port over a pseudo-terminal. What one tick's drain costs: BytesQueued plus Read
// of one 52-byte frame the unit has already sent. And, with trivox-sim playing the unit, whole
// transfers with the real link controller ticked by a 55 ms QTimer: wall time from the start
// operation to "Verify: OK" or the final "Programing: OK", with the ticks as a counter.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <array>
#include <chrono>

#include "PtyPair.h"
#include "platform/QtSerialPort.h"
#include "protocol/LinkFrame.h"

#ifdef TRIVOX_SIM_PATH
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

using trivox::link::LinkController;
using trivox::link::TransferOutcome;
using trivox::test::LinkRig;
using trivox::test::SimulatedUnitProcess;
using trivox::test::TransferRun;

void RunTransfer(benchmark::State& state, void (LinkController::*start)()) {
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
    double ticks = 0;
    for (auto _ : state) {
        const TransferRun run = rig.Run(start);
        if (run.outcome != TransferOutcome::Succeeded) {
            state.SkipWithError(run.message.c_str());
            return;
        }
        ticks += static_cast<double>(run.ticks);
        state.SetIterationTime(run.milliseconds / 1e3);
    }
    state.counters["ticks"] = benchmark::Counter(ticks, benchmark::Counter::kAvgIterations);
}

void ReadToVerifyOk(benchmark::State& state) {
    RunTransfer(state, &LinkController::StartRead);
}
BENCHMARK(ReadToVerifyOk)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void ProgramToProgramingOk(benchmark::State& state) {
    RunTransfer(state, &LinkController::StartProgram);
}
BENCHMARK(ProgramToProgramingOk)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
#endif

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
