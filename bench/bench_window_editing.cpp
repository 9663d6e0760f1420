// What one edit costs in the window, from the key press on a spinner to the recorded snapshot
// (gather, normalise, show, record), with and without painting the window afterwards; what one
// undo step costs, the same two ways; and what 199 undo steps in a row cost. An edit must feel
// instant: far below the link's 55 ms tick. Runs offscreen unless a display is asked for.

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include "ui/MainWindow.h"
#include "ui/StepSpinBox.h"

namespace {

using trivox::ui::StepSpinBox;
using trivox::ui::TFormHlav;

std::unique_ptr<TFormHlav> ShownWindow(const QTemporaryDir& settings) {
    trivox::ui::WindowOptions options;
    options.port.emplace().kind =
        trivox::platform::PortKind::VirtualUnit; // in memory: no device, no box
    options.timerRunning = false;
    options.settingsFolder = settings.path(); // the user's settings stay out of the measurement
    auto window = std::make_unique<TFormHlav>(options);
    window->show();
    QApplication::processEvents();
    return window;
}

// Up and down in turn, so that every press is a real change.
void PressArrow(StepSpinBox* spinner, std::int64_t count) {
    QTest::keyClick(spinner, count % 2 == 0 ? Qt::Key_Up : Qt::Key_Down);
}

void BM_OneEdit(benchmark::State& state) {
    const QTemporaryDir settings;
    const auto window = ShownWindow(settings);
    auto* spinner = window->findChild<StepSpinBox*>("UpDownAdvance1");
    const bool paint = state.range(0) != 0;
    std::int64_t count = 0;
    for (auto _ : state) {
        PressArrow(spinner, count++);
        if (paint) {
            QApplication::processEvents();
        }
    }
    state.SetLabel(paint ? "with painting" : "without painting");
}
BENCHMARK(BM_OneEdit)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_199UndoSteps(benchmark::State& state) {
    const QTemporaryDir settings;
    const auto window = ShownWindow(settings);
    auto* spinner = window->findChild<StepSpinBox*>("UpDownAdvance1");
    for (auto _ : state) {
        state.PauseTiming();
        for (std::int64_t count = 0; count < 199; ++count) {
            PressArrow(spinner, count);
        }
        state.ResumeTiming();
        for (int step = 0; step < 199; ++step) {
            window->SpeedButtonZpetClick();
        }
        QApplication::processEvents();
    }
}
BENCHMARK(BM_199UndoSteps)->Unit(benchmark::kMillisecond);

// One undo step on its own, with and without painting the window afterwards; the redo that puts
// the step back is not timed.
void BM_OneUndoStep(benchmark::State& state) {
    const QTemporaryDir settings;
    const auto window = ShownWindow(settings);
    auto* spinner = window->findChild<StepSpinBox*>("UpDownAdvance1");
    PressArrow(spinner, 0);
    QApplication::processEvents();
    const bool paint = state.range(0) != 0;
    for (auto _ : state) {
        window->SpeedButtonZpetClick();
        if (paint) {
            QApplication::processEvents();
        }
        state.PauseTiming();
        window->SpeedButtonZnovuClick();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetLabel(paint ? "with painting" : "without painting");
}
BENCHMARK(BM_OneUndoStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
