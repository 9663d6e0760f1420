#pragma once
// The main window: it owns the state of the whole run (image, session, message table, monitor,
// link controller, port) and wires the panels the user sees (curve editor, settings, monitor,
// status, port menu) to the commands and the 55 ms tick. Each panel shows, gathers and applies
// the interlocks for its part of the set.

#include <QMainWindow>
#include <QMap>
#include <QStringList>
#include <array>
#include <memory>

#include "lang/Messages.h"
#include "link/Colour.h"
#include "link/LinkHost.h"
#include "params/DeviceImage.h"
#include "params/ParameterFields.h"
#include "params/Session.h"
#include "platform/PortChoice.h"
#include "ui/ActivePort.h"
#include "ui/MonitorPanel.h"

class QGroupBox;
class QStatusBar;
class QTimer;

namespace trivox {

class CurveEditorPanel;
class LinkController;
class Monitor;
class MonitorPanel;
class PortMenu;
class PortProvider;
struct ChosenPort;
class SettingsPanel;
class StatusPanel;
class StepSpinBox;

struct WindowOptions {
    // The command line after the program's name; the first entry may choose the language.
    QStringList arguments;
    // The port to start with: port number 1 unless the command line chose another, a device
    // path, or the virtual unit (with the faults it starts with).
    PortChoice port;
    // Devices for port numbers, in place of the system's default mapping (--com N=DEVICE).
    QMap<int, QString> portDevices;
    // nullptr: the system's serial ports and the built-in virtual unit.
    PortProvider* ports = nullptr;
    // Where the system's ports look for the serial adapters.
    QString deviceDirectory = QStringLiteral("/dev");
    // Tests leave the 55 ms timer stopped and call Tick() themselves.
    bool timerRunning = true;
};

class TFormHlav : public QMainWindow, public LinkHost {
    Q_OBJECT

  public:
    static constexpr QSize kDefaultSize{834, 879};
    static constexpr int kTickMs = 55;
    static constexpr Colour kRpmBarColour = MonitorPanel::kSpeedBarColour;

    explicit TFormHlav(const WindowOptions& options = {}, QWidget* parent = nullptr);
    ~TFormHlav() override;

    // LinkHost, and the editing rules' entry points.
    void GatherControls() override;
    void ShowParameterSet() override;
    void ShowVersionMismatch(const std::string& text) override;
    void ApplyInterlocks();
    void ApplyLanguage();

    // One tick of Timer1: the link controller, then its and the monitor's output onto the panels.
    void Tick();

    const DeviceImage& Image() const { return image_; }
    DeviceImage& Image() { return image_; }
    const Session& CurrentSession() const { return session_; }
    const MessageTable& Messages() const { return messages_; }
    LinkController& Controller() { return *controller_; }
    Monitor& LiveMonitor() { return *monitor_; }
    bool Printing() const { return printing_; }
    bool UsesSimulatedUnit() const { return simulated_; }

    // The curve control arrays, index = curve point − 1.
    const std::array<StepSpinBox*, field::kCurvePoints>& RpmUpDowns() const;
    const std::array<StepSpinBox*, field::kCurvePoints>& AdvanceUpDowns() const;

    // The commands, connected to their menu items and buttons by the command table.
    void MenuReadClick();
    void MenuVerifyClick();
    void MenuProgramClick();
    void MenuCom1Click(int number);
    void MenuSimulatedClick();
    void MenuExitClick();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // The panels and the commands, placed as the user sees them.
    void BuildPanels();
    void BuildCommands(QWidget* toolBarRow);

    // Start-up and shutdown.
    void FormCreate(const WindowOptions& options);
    void FormClose();
    void CentreOnScreen();
    void ApplyCommandLineLanguage(const QStringList& arguments);

    // The port.
    void OpenPort(const ChosenPort& chosen);
    void ClosePort();
    void OnPortLost(const QString& device, const QString& reason);

    void ShowLinkStatus();
    // A row of the message table in the current language.
    QString Message(MsgKey key) const;

    // State of the run.
    DeviceImage image_;
    Session session_;
    MessageTable messages_;
    bool printing_ = false;
    bool testMode_ = false;
    bool simulated_ = false;
    bool closed_ = false;
    bool languageApplied_ = false; // the start-up captions are set
    std::unique_ptr<PortProvider> ownPorts_;
    PortProvider* ports_ = nullptr;
    ActivePort port_;
    QString openedDevice_; // what the chosen number meant when its port was opened
    std::unique_ptr<Monitor> monitor_;
    std::unique_ptr<LinkController> controller_;
    QTimer* timer1_ = nullptr;

    // What the user sees.
    CurveEditorPanel* curveEditor_ = nullptr;
    std::unique_ptr<SettingsPanel> settings_;
    std::unique_ptr<MonitorPanel> monitorPanel_;
    std::unique_ptr<StatusPanel> status_;
    PortMenu* portMenu_ = nullptr;
    QGroupBox* toolBar_ = nullptr;
    QStatusBar* statusBar1_ = nullptr;
};

} // namespace trivox
