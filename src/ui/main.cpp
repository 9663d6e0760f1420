// The TRIVOX programming tool. A first argument ENGLISH, DEUTSCH, FRANCE or CESKY chooses the
// language; --simulated (anywhere) starts connected to the virtual unit built into the tool;
// --com N=DEVICE (anywhere, repeatable) points port number N at DEVICE for this run; --help and
// --version answer without a window.

#include <QApplication>
#include <QMessageBox>
#include <algorithm>
#include <exception>

#include "ui/MainWindow.h"
#include "ui/WindowCommandLine.h"

int main(int argc, char* argv[]) {
    if (const std::optional<int> answered = trivox::ui::AnswerInformationOptions(argc, argv)) {
        return *answered; // before QApplication: no display is needed for --help
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName("trivox");

    trivox::ui::WindowOptions options;
    QStringList arguments = QApplication::arguments().mid(1);
    trivox::ui::ReportUnknownOptions(arguments);
    options.simulated = arguments.removeAll("--simulated") > 0;
    for (qsizetype i = arguments.indexOf("--com"); i >= 0; i = arguments.indexOf("--com")) {
        const QString mapping = arguments.value(i + 1);
        arguments.remove(i, std::min<qsizetype>(2, arguments.size() - i));
        const qsizetype equals = mapping.indexOf('=');
        bool isNumber = false;
        const int number = mapping.left(equals).toInt(&isNumber);
        if (equals < 1 || !isNumber || number < 1 || number > 10) {
            QMessageBox::critical(
                nullptr, "TRIVOX",
                QString("--com takes N=DEVICE with N from 1 to 10, not \"%1\"").arg(mapping));
            return 2;
        }
        options.portDevices.insert(number, mapping.mid(equals + 1));
    }
    options.arguments = arguments;

    try {
        trivox::ui::TFormHlav window(options);
        window.show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, "TRIVOX", QString::fromLocal8Bit(error.what()));
        return 1;
    }
}
