// The window's resident memory over a long run: the tool polls its virtual unit with the engine
// running and records a ride log, as a rider's laptop would for hours. Prints the resident size
// once a minute, "<minute> <resident kB>", for MINUTES minutes (default 30).
//
//   window_memory [MINUTES] [LOG_PATH]
//
// Needs a display: scripts/memory_figures.sh runs it under Xvfb with a window manager.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <malloc.h>

#include "ui/MainWindow.h"

namespace {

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
    QApplication application(argc, argv);
    const int minutes = argc > 1 ? QByteArray(argv[1]).toInt() : 30;
    const QTemporaryDir work;
    const QString logPath = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                     : QDir(work.path()).filePath(QStringLiteral("ride.csv"));

    QFile::remove(logPath); // a new log: no question whether to replace one
    trivox::ui::WindowOptions options;
    options.port.emplace().kind = trivox::platform::PortKind::VirtualUnit; // the engine runs
    options.settingsFolder = work.path(); // the user's settings stay out of the measurement
    trivox::ui::TFormHlav window(options);
    window.show();

    // The log is started as a user starts it: the record command, a file chosen in its dialog.
    QTimer::singleShot(1000, [&] {
        QTimer::singleShot(0, [&] {
            if (auto* dialog = window.findChild<QFileDialog*>(QStringLiteral("LogDialog1"))) {
                dialog->selectFile(logPath);
                QMetaObject::invokeMethod(dialog, &QDialog::accept);
            }
        });
        window.MenuRecordLogClick();
        std::printf("recording the ride log to %s\n", qPrintable(logPath));
        std::fflush(stdout);
    });

    int minute = 0;
    QTimer everyMinute;
    QObject::connect(&everyMinute, &QTimer::timeout, [&] {
        ++minute;
        const struct mallinfo2 heap = mallinfo2();
        std::printf("%d %ld  (heap in use %zu kB of %zu kB)\n", minute, ResidentKilobytes(),
                    heap.uordblks / 1024, heap.arena / 1024);
        std::fflush(stdout);
        if (minute >= minutes) {
            QApplication::quit();
        }
    });
    std::printf("0 %ld\n", ResidentKilobytes());
    everyMinute.start(60 * 1000);
    return QApplication::exec();
}
