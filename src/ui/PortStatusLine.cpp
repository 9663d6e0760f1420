/*
 * Writes the port's caption and link state into one permanent status-bar label, with the stable
 * device name and the reconnect problem in its tool tip.
 */
#include "ui/PortStatusLine.h"

#include <QStatusBar>
#include <QStringList>

#include "lang/Messages.h"
#include "platform/DeviceIdentity.h"

namespace trivox::ui {

using namespace trivox::lang;
using namespace trivox::link;
using namespace trivox::platform;

namespace {

QString Text(const MessageTable& messages, MsgKey key) {
    return QString::fromStdString(messages[key]);
}

// "Com 1  /dev/ttyUSB0  FT232R USB UART".
QString PortCaption(const PortStatus& status) {
    // Parts that are absent are dropped, not left empty: a number of 0 or an empty device adds
    // nothing, so the virtual unit may yield an empty caption.
    QStringList parts;
    if (status.number > 0) {
        parts << QStringLiteral("Com %1").arg(status.number);
    }
    if (!status.device.isEmpty()) {
        parts << status.device;
    }
    if (status.identity != nullptr) {
        const DeviceFacts& facts = status.identity->facts;
        // The adapter's description is preferred and its manufacturer used only when the
        // description is empty. A value of spaces alone counts as empty.
        const QString adapter =
            facts.description.isEmpty() ? facts.manufacturer : facts.description;
        if (!adapter.trimmed().isEmpty()) {
            parts << adapter.trimmed();
        }
    }
    return parts.join(QStringLiteral("  "));
}

} // namespace

PortStatusLine::PortStatusLine(QStatusBar* bar) : QLabel(bar) {
    setObjectName("LabelPortStatus");
    setContentsMargins(6, 0, 6, 0);
    bar->addPermanentWidget(this);
}

void PortStatusLine::Show(const PortStatus& status, const MessageTable& messages) {
    const QString state = Text(messages, LinkStateMessage(status.state));
    const QString port = PortCaption(status);
    // The dash separator appears only when there is a port caption; otherwise the link state
    // stands alone.
    const QString text = port.isEmpty() ? state : port + QStringLiteral("  \u2014  ") + state;
    QStringList details;
    // The stable name is mentioned only when it differs from the chosen device, so a device chosen
    // by that same name adds no tool tip line.
    if (status.identity != nullptr && !status.identity->stableName.isEmpty() &&
        status.identity->stableName != status.device) {
        details << Text(messages, MsgPortStableName).arg(status.identity->stableName);
    }
    // The problem is shown only while reconnecting; in any other state it is ignored even when it
    // is set.
    if (status.state == LinkState::Reconnecting && !status.problem.isEmpty()) {
        details << Text(messages, MsgReconnectProblem).arg(status.problem);
    }
    const QString toolTip = details.join('\n');
    // Shown every tick: a label set to what it shows already is not laid out or drawn again.
    if (text != this->text()) {
        setText(text);
    }
    if (toolTip != this->toolTip()) {
        setToolTip(toolTip);
    }
}

} // namespace trivox::ui
