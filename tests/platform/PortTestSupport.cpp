/*
 * Runs a local event loop until a single-shot timer quits it.
 */
#include "PortTestSupport.h"

#include <QEventLoop>
#include <QTimer>

namespace trivox::test {

void RunEventLoopFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace trivox::test
