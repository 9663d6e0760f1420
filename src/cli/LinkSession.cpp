#include "cli/LinkSession.h"

#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <cstdio>

#include "platform/SystemPorts.h"

namespace trivox::cli {

using namespace trivox::protocol;
using namespace trivox::platform;

LinkSession::LinkSession(CliPort port, std::uint8_t languageIndex)
    : port_(std::move(port)), monitor_(image_, messages_),
      controller_(*port_.port, image_, session_, messages_, monitor_, host_) {
    session_.LanguageIndex = languageIndex;
    messages_.Apply(languageIndex);
}

int LinkSession::RunTicks(const std::function<int()>& onTick) {
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(kTickMs);
    int status = -1;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        controller_.Timer1Timer();
        status = onTick();
        if (status >= 0) {
            timer.stop();
            loop.quit();
        }
    });
    QMetaObject::Connection lost;
    if (port_.ports) {
        lost = QObject::connect(port_.ports.get(), &SystemPorts::PortLost,
                                [this](const QString& device, const QString& reason) {
                                    portLost_ = true;
                                    std::fprintf(stderr, "\n%s: %s\n", qPrintable(device),
                                                 qPrintable(reason));
                                });
    }
    timer.start();
    loop.exec();
    QObject::disconnect(lost);
    return status;
}

} // namespace trivox::cli
