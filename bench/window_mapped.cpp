// How long the tool takes from its launch until its window is on the screen, painted, and what
// it holds in memory then; or the same for the floor: an empty main window with one label and
// one menu, in the same process set-up. Prints one line, "<mapped ms> <painted ms> <resident kB>":
// when the window manager had mapped the window (its first expose), when its first frame had gone
// to the display, and the resident memory then.
//
//   window_mapped [--empty] [--stay] [--ticking]
//
// With --stay the window stays open after the report, for scripts that measure it idle; with
// --ticking as well, the empty window wakes every 55 ms as the link's tick does, and does nothing:
// what the wake-ups alone cost.
// The launch is the time in TRIVOX_LAUNCHED_NS (nanoseconds since the epoch, taken by the
// script just before it starts the program), so that loading the libraries counts; without it,
// the start of main. Needs a display: scripts/startup_figures.sh runs it under Xvfb with a window
// manager.

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <ctime>
#include <memory>

#include "protocol/LinkTiming.h"
#include "ui/MainWindow.h"

namespace {

long long NowNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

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

// Reports once the window is exposed and its first frame has gone to the display.
class FirstFrame : public QObject {
  public:
    FirstFrame(long long launched, bool stay) : launched_(launched), stay_(stay) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* window = qobject_cast<QWindow*>(watched);
        if (!done_ && event->type() == QEvent::Expose && window != nullptr && window->isExposed()) {
            done_ = true;
            const long long mapped = NowNs();
            // The expose is handled by painting and flushing; the report follows it.
            QTimer::singleShot(0, [this, mapped] {
                std::printf("%.1f %.1f %ld\n", static_cast<double>(mapped - launched_) / 1e6,
                            static_cast<double>(NowNs() - launched_) / 1e6, ResidentKilobytes());
                std::fflush(stdout);
                if (!stay_) {
                    QApplication::quit();
                }
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    long long launched_;
    bool stay_;
    bool done_ = false;
};

} // namespace

int main(int argc, char** argv) {
    const long long mainEntered = NowNs();
    const QByteArray launchedText = qgetenv("TRIVOX_LAUNCHED_NS");
    const long long launched = launchedText.isEmpty() ? mainEntered : launchedText.toLongLong();
    bool empty = false;
    bool stay = false;
    bool ticking = false;
    for (int i = 1; i < argc; ++i) {
        empty = empty || QByteArray(argv[i]) == "--empty";
        stay = stay || QByteArray(argv[i]) == "--stay";
        ticking = ticking || QByteArray(argv[i]) == "--ticking";
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName("trivox");
    FirstFrame firstFrame(launched, stay);
    const QTemporaryDir settings; // the user's settings stay out of the measurement
    std::unique_ptr<QMainWindow> window;
    if (empty) {
        window = std::make_unique<QMainWindow>();
        window->setCentralWidget(new QLabel("TRIVOX"));
        window->menuBar()->addMenu("&File")->addAction("E&xit");
        window->resize(trivox::ui::TFormHlav::kDefaultSize);
    } else {
        trivox::ui::WindowOptions options;
        options.port.emplace().kind = trivox::platform::PortKind::VirtualUnit; // no device, no box
        options.settingsFolder = settings.path();
        window = std::make_unique<trivox::ui::TFormHlav>(options);
    }
    window->winId(); // the native window exists now, to be watched
    window->windowHandle()->installEventFilter(&firstFrame);
    window->show();
    QTimer tick;
    if (ticking) {
        tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tick, &QTimer::timeout, [] {});
        tick.start(trivox::protocol::kTickMs);
    }
    return QApplication::exec();
}
