// The TRIVOX programming tool. A first argument ENGLISH, DEUTSCH, FRANCE or CESKY chooses the
// language; --port CHOICE (anywhere) chooses the port to start with, the virtual unit built into
// the tool among them (--simulated is the older spelling of --port sim); --com N=DEVICE
// (anywhere, repeatable) points port number N at DEVICE for this run; --help and --version
// answer without a window.

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <exception>

#include "ui/MainWindow.h"
#include "ui/WindowCommandLine.h"

int main(int argc, char* argv[]) {
    if (const std::optional<int> answered = trivox::ui::AnswerInformationOptions(argc, argv)) {
        return *answered; // before QApplication: no display is needed for --help
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName("trivox");

    const trivox::ui::PortOptions ports =
        trivox::ui::TakePortOptions(QApplication::arguments().mid(1));
    if (!ports.error.isEmpty()) {
        QMessageBox::critical(nullptr, "TRIVOX", ports.error);
        return 2;
    }
    for (const QString& warning : ports.warnings) {
        std::fprintf(stderr, "trivox: %s\n", qPrintable(warning));
    }
    trivox::ui::ReportUnknownOptions(ports.rest);

    trivox::ui::WindowOptions options;
    options.arguments = ports.rest;
    options.port = ports.port;
    options.portDevices = ports.devices;

    try {
        trivox::ui::TFormHlav window(options);
        window.show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, "TRIVOX", QString::fromLocal8Bit(error.what()));
        return 1;
    }
}
