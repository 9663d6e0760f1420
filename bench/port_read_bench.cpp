// What one tick's drain costs on a real port: BytesQueued plus Read of one 52-byte frame that
// the unit has already sent, over a pseudo-terminal through QSerialPort.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <array>
#include <chrono>

#include "PtyPair.h"
#include "link/LinkFrame.h"
#include "platform/QtSerialPort.h"

namespace {

using trivox::QtSerialPort;
using trivox::test::PtyPair;

// The device is set before opening. This returns true only if the pseudo-terminal exists and the
// port opened.
bool OpenOn(const PtyPair& unit, QtSerialPort& port) {
    port.SetDevice(unit.PortPath());
    return unit.IsOpen() && port.Open().ok;
}

// Sending the frame and waiting for all 52 bytes happen outside the timed span. The manual time
// covers only BytesQueued and Read.
void DrainOneFrame(benchmark::State& state) {
    PtyPair unit;
    QtSerialPort port;
    if (!OpenOn(unit, port)) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    const trivox::LinkFrame frame = trivox::BuildPollFrame();
    const QByteArrayView bytes(reinterpret_cast<const char*>(frame.data()), frame.size());
    std::array<std::uint8_t, QtSerialPort::kReadBufferSize> buffer{};
    for (auto _ : state) {
        if (!unit.SendToPort(bytes) || !unit.WaitUntilPortHolds(52)) {
            state.SkipWithError("the frame did not arrive");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        const std::size_t queued = port.BytesQueued();
        // The span's length is exactly what BytesQueued reported, so a frame counts as drained
        // only if it was fully queued before the query.
        const std::size_t read = port.Read(std::span(buffer.data(), queued));
        const auto end = std::chrono::steady_clock::now();
        // Any count other than 52 means the port held a partial frame or extra bytes, so the run
        // is skipped.
        if (read != 52) {
            state.SkipWithError("a frame arrived in pieces");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(DrainOneFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Nothing is ever sent here, so this times the query against an empty port.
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

} // namespace

// The Qt application object exists before any benchmark opens a port and lasts for the whole run.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
