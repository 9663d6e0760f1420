// Whole transfers over a real pseudo-terminal: trivox-sim plays the unit, the tool side is the
// real serial port and link controller ticked by a 55 ms QTimer. Reports wall time per transfer
// (from the start operation to "Verify: OK" or the final "Programing: OK") and ticks as a counter.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "LinkRig.h"
#include "SimulatedUnitProcess.h"

namespace {

using trivox::LinkController;
using trivox::TransferOutcome;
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

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
