// The TRIVOX programming tool. A first argument ENGLISH, DEUTSCH, FRANCE or CESKY chooses the
// language; --simulated (anywhere) starts connected to the virtual unit built into the tool.

#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "ui/MainWindow.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("trivox");

    trivox::WindowOptions options;
    QStringList arguments = QApplication::arguments().mid(1);
    options.simulated = arguments.removeAll("--simulated") > 0;
    options.arguments = arguments;

    try {
        trivox::TFormHlav window(options);
        window.show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, "TRIVOX", QString::fromLocal8Bit(error.what()));
        return 1;
    }
}
