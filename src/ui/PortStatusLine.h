#pragma once
// The permanent part of the status bar: the port (its number, device and adapter) and how the
// link stands, in the current language. The hints keep the rest of the bar.

#include <QLabel>
#include <QString>

#include "link/LinkState.h"

class QStatusBar;

namespace trivox::lang {
class MessageTable;
}
namespace trivox::platform {
struct DeviceIdentity;
}

namespace trivox::ui {

struct PortStatus {
    link::LinkState state = link::LinkState::NoPort;
    int number = 0; // the Com number, when it means the device; 0 otherwise
    QString device; // the device the user chose; empty for the virtual unit
    const platform::DeviceIdentity* identity = nullptr; // what it was known as when it opened
    QString problem; // why the last reconnect try that found the device could not open it
};

class PortStatusLine : public QLabel {
  public:
    // Places itself at the right end of the bar.
    explicit PortStatusLine(QStatusBar* bar);

    void Show(const PortStatus& status, const lang::MessageTable& messages);
};

} // namespace trivox::ui
