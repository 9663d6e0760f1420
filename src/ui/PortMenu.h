#pragma once
// The Com menu: ports 1 to 10, each with the device it means as the menu opens, and the
// virtual unit; the check mark at the port that is open. Choosing an item is reported; opening
// the port is the window's.

#include <QObject>
#include <QString>
#include <array>
#include <functional>

#include "params/Session.h"

class QAction;
class QMenu;
class QMenuBar;

namespace trivox::lang {
class MessageTable;
}
namespace trivox::platform {
class PortProvider;
}

namespace trivox::ui {

// The port that is open now, as the check marks need it.
struct OpenedPort {
    bool open = false;
    bool simulated = false;
    QString device; // what the chosen number meant when its port was opened
};

class PortMenu : public QObject {
    Q_OBJECT

  public:
    PortMenu(QMenuBar* bar, platform::PortProvider& ports, const lang::MessageTable& messages,
             std::function<OpenedPort()> opened, QObject* parent);

    // The check mark stands beside the port that is open, or nowhere.
    void ShowCheckMarks();
    // The language's texts: the virtual unit's item and the marking of a missing device.
    void ApplyLanguage();

  signals:
    void PortChosen(int number);
    void SimulatedChosen();

  private:
    // "Com &N", with the device that number means now when asked for.
    void ShowCaptions(bool withDevices);

    platform::PortProvider& ports_;
    const lang::MessageTable& messages_;
    std::function<OpenedPort()> opened_;
    QMenu* menu_ = nullptr;
    std::array<QAction*, params::kPortCount> items_{};
    QAction* simulated_ = nullptr;
};

} // namespace trivox::ui
