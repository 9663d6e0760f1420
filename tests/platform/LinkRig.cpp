/*
 * Drives one transfer at a time through a real event loop. The constructor applies the session's
 * language to the messages, loads the default image and opens the port. Run calls a start method,
 * then ticks Timer1Timer every kTickMs until the outcome is finished or maxTicks pass, and reads
 * the report and counters.
 */
#include "LinkRig.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "params/ParameterSet.h"
#include "protocol/LinkTiming.h"

namespace trivox::test {

using namespace trivox::params;
using namespace trivox::protocol;
using namespace trivox::lang;
using namespace trivox::link;

namespace {}

LinkRig::LinkRig(const QString& device) {
    messages.Apply(session.LanguageIndex);
    LoadDefaults(image);
    port.SetDevice(device);
    opened = port.Open();
}

TransferRun LinkRig::Run(void (LinkController::*start)(), int maxTicks) {
    // The request counter grows over the rig's whole life, so Run reports the difference.
    const std::uint64_t requestsBefore = controller.Counters().RequestsSent;
    QElapsedTimer clock;
    clock.start();
    (controller.*start)();

    QEventLoop loop;
    QTimer timer;
    timer.setInterval(kTickMs);
    timer.setTimerType(Qt::PreciseTimer);
    int ticks = 0;
    double endMs = 0;
    // Stopping the timer before quitting keeps any further tick from reaching the controller after
    // the run is decided.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        controller.Timer1Timer();
        ++ticks;
        if (IsFinished(controller.LastTransfer().Outcome) || ticks >= maxTicks) {
            endMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            timer.stop();
            loop.quit();
        }
    });
    timer.start();
    loop.exec();

    const TransferReport& report = controller.LastTransfer();
    TransferRun run;
    run.outcome = report.Outcome;
    run.message = controller.Status().MessageText;
    // Ticks come from the report's own start and end marks, not from the local count.
    run.ticks = report.EndTick - report.StartTick;
    run.requests = controller.Counters().RequestsSent - requestsBefore;
    run.milliseconds = endMs;
    return run;
}

} // namespace trivox::test
