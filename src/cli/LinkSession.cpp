/*
 * Drives the link controller from a Qt event loop, with one Timer1Timer step on each precise
 * kTickMs timer tick, and watches for a lost port. The constructor wires the image, session,
 * messages, monitor and host into the controller. RunTicks runs until the command's callback
 * returns a status. After ReconnectLostPort, a lost port is looked for again and each later change
 * of link state is printed on standard error.
 */
#include "cli/LinkSession.h"

#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <cstdio>

#include "platform/SystemPorts.h"

namespace trivox::cli {

using namespace trivox::protocol;
using namespace trivox::platform;
using namespace trivox::link;

// Members are initialised in declaration order, with port_ first, so *port_.port is set before
// controller_ takes it. The port must be open, which OpenSession makes sure of.
LinkSession::LinkSession(CliPort port, std::uint8_t languageIndex)
    : port_(std::move(port)), monitor_(image_, messages_),
      controller_(*port_.port, image_, session_, messages_, monitor_, host_) {
    session_.LanguageIndex = languageIndex;
    messages_.Apply(languageIndex);
    // The tool starts its transfer as soon as it runs: no idle count to wait out.
    controller_.SetPromptTiming(true);
}

int LinkSession::RunTicks(const std::function<int()>& onTick) {
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(kTickMs);
    int status = -1;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (port_.ports) {
            // The port that comes back is the one the controller holds, opened again.
            reconnect_.Tick(*port_.ports);
        }
        controller_.Timer1Timer();
        TellLinkState();
        // The callback sees the state left by this tick's controller step and state report.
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
                                    std::fprintf(stderr, "\n%s: %s\n", qPrintable(device),
                                                 qPrintable(reason));
                                    // With no remembered device the loss is final: portLost_ lets
                                    // the command's callback end the run. Otherwise reconnection
                                    // begins.
                                    if (reconnect_.Device() == nullptr) {
                                        portLost_ = true;
                                        return;
                                    }
                                    reconnect_.PortLost();
                                    // What comes back may be another unit on the same cable.
                                    controller_.ForgetUnit();
                                });
    }
    timer.start();
    loop.exec();
    // Dropping the handler keeps a later RunTicks call from printing one loss twice.
    QObject::disconnect(lost);
    return status;
}

void LinkSession::ReconnectLostPort() {
    reconnect_.Remember(IdentifyDevice(QString::fromStdString(port_.device),
                                       QString::fromLatin1(kStableNameFolder)));
}

void LinkSession::TellLinkState() {
    // Before any loss toldState_ is empty and nothing is printed. After the first loss, each
    // change of state is printed once.
    if (!reconnect_.Reconnecting() && !toldState_) {
        return; // nothing lost yet: the readouts say how the link stands
    }
    const LinkState state =
        DecideLinkState({.portOpen = port_.port->IsOpen(),
                         .reconnecting = reconnect_.Reconnecting(),
                         .unitSilent = controller_.Status().ConnectionIndicatorVisible});
    if (toldState_ == state) {
        return;
    }
    toldState_ = state;
    std::fprintf(stderr, "%s: %s\n", port_.device.c_str(),
                 messages_[LinkStateMessage(state)].c_str());
    std::fflush(stderr);
}

} // namespace trivox::cli
