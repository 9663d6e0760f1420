// What the window costs to build, start and paint once, against an empty main window of the same
// size painted in the same run, and the process's resident memory with one window open.
// Runs offscreen unless a display is asked for.

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

#include "ui/MainWindow.h"

namespace {

void BM_EmptyMainWindow(benchmark::State& state) {
    for (auto _ : state) {
        QMainWindow window;
        window.resize(trivox::ui::TFormHlav::kDefaultSize);
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(BM_EmptyMainWindow)->Unit(benchmark::kMillisecond);

void BM_MainWindowStartUp(benchmark::State& state) {
    trivox::ui::WindowOptions options;
    // the in-memory unit: no device, no box
    options.port.emplace().kind = trivox::platform::PortKind::VirtualUnit;
    options.timerRunning = false;
    const QTemporaryDir settings; // the user's settings stay out of the measurement
    options.settingsFolder = settings.path();
    for (auto _ : state) {
        trivox::ui::TFormHlav window(options);
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(BM_MainWindowStartUp)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration to print their ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) {
                perIteration_[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double Ratio() const {
        const auto window = perIteration_.find("BM_MainWindowStartUp");
        const auto empty = perIteration_.find("BM_EmptyMainWindow");
        if (window == perIteration_.end() || empty == perIteration_.end() || empty->second <= 0) {
            return 0;
        }
        return window->second / empty->second;
    }

  private:
    std::map<std::string, double> perIteration_;
};

long ResidentKilobytes() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("start-up and first paint / empty window of the same size: %.1f x\n",
                reporter.Ratio());

    const long before = ResidentKilobytes();
    trivox::ui::WindowOptions options;
    options.port.emplace().kind = trivox::platform::PortKind::VirtualUnit;
    const QTemporaryDir settings;
    options.settingsFolder = settings.path();
    trivox::ui::TFormHlav window(options);
    window.show();
    QApplication::processEvents();
    std::printf("resident memory: %ld kB with the application, %ld kB with the window shown\n",
                before, ResidentKilobytes());
    benchmark::Shutdown();
    return 0;
}
