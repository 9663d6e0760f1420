#pragma once
// The main window: the parameter editors, the live monitor, the link status, the menus and the
// tool bar. It owns the state of the whole run (image, session, message table, monitor, link
// controller, port) and copies what the core decides onto its widgets.

#include <QMainWindow>
#include <QMap>
#include <QStringList>
#include <array>
#include <memory>

#include "lang/Messages.h"
#include "link/Colour.h"
#include "link/LinkHost.h"
#include "params/DeviceImage.h"
#include "params/Identification.h"
#include "params/ParameterFields.h"
#include "params/Session.h"
#include "ui/ActivePort.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTimer;
class QVBoxLayout;

namespace trivox {

class LinkController;
class LogoWidget;
class Monitor;
class PortProvider;
class RadioGroup;
class StepSpinBox;

struct WindowOptions {
    // The command line after the program's name; the first entry may choose the language.
    QStringList arguments;
    // Start connected to the virtual unit instead of the numbered port.
    bool simulated = false;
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
    static constexpr Colour kRpmBarColour = Colour::Magenta;

    explicit TFormHlav(const WindowOptions& options = {}, QWidget* parent = nullptr);
    ~TFormHlav() override;

    // LinkHost, and the editing rules' entry points.
    void GatherControls() override;
    void ShowParameterSet() override;
    void ShowVersionMismatch(const std::string& text) override;
    void ApplyInterlocks();
    void ApplyLanguage();

    // One tick of Timer1: the link controller, then its and the monitor's output onto the widgets.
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
    const std::array<StepSpinBox*, field::kCurvePoints>& RpmUpDowns() const { return rpmUpDowns_; }
    const std::array<StepSpinBox*, field::kCurvePoints>& AdvanceUpDowns() const {
        return advanceUpDowns_;
    }

    // The commands, connected by function pointer to their menu items and buttons.
    void MenuReadClick();
    void MenuVerifyClick();
    void MenuProgramClick();
    void MenuCom1Click(int number);
    void MenuSimulatedClick();
    void MenuExitClick();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // Layout, one area each.
    void BuildMenus();
    QWidget* BuildToolBar();
    QGroupBox* BuildCurve();
    QWidget* BuildMiddleColumn();
    QWidget* BuildRightColumn();
    QWidget* BuildMonitorColumn();
    QWidget* BuildStatusArea();
    QWidget* BuildWarnings();
    QLabel* AddLabel(const QString& name, const QString& text, int pixelHeight = 0,
                     bool bold = false);
    StepSpinBox* AddSpinner(const QString& upDownName, const QString& editName, int minimum,
                            int maximum, int step, int initial, bool grouped = true);

    // Start-up and shutdown.
    void FormCreate(const WindowOptions& options);
    void FormClose();
    void CentreOnScreen();
    void ApplyCommandLineLanguage(const QStringList& arguments);

    // The port.
    void OpenPort();
    void ClosePort();
    void ShowPortCheckMarks();
    void ShowPortCaptions();
    void OnPortLost(const QString& device, const QString& reason);

    // Copying the core's output onto the widgets.
    void ShowLinkStatus();
    void ShowMonitorReadouts();
    void ShowCurveMark();
    QWidget* Control(std::string_view objectName) const;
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
    std::unique_ptr<PortProvider> ownPorts_;
    PortProvider* ports_ = nullptr;
    ActivePort port_;
    QString openedDevice_; // what the chosen number meant when its port was opened
    std::unique_ptr<Monitor> monitor_;
    std::unique_ptr<LinkController> controller_;
    std::uint64_t monitorFramesShown_ = 0;
    bool readoutsGreyed_ = false;
    QTimer* timer1_ = nullptr;

    // Controls the window's code addresses directly; the rest are found by object name.
    std::array<StepSpinBox*, field::kCurvePoints> rpmUpDowns_{};
    std::array<StepSpinBox*, field::kCurvePoints> advanceUpDowns_{};
    StepSpinBox* upDownPocetBodu_ = nullptr;
    StepSpinBox* upDownBaseAdv_ = nullptr;
    StepSpinBox* upDownOmez1_ = nullptr;
    StepSpinBox* upDownOmez2_ = nullptr;
    StepSpinBox* upDownRetard_ = nullptr;
    StepSpinBox* upDownClutch1_ = nullptr;
    StepSpinBox* upDownClutch2_ = nullptr;
    StepSpinBox* upDownRpmPulsu_ = nullptr;
    StepSpinBox* upDownRpmKorekce_ = nullptr;
    StepSpinBox* upDownLedRazeni_ = nullptr;
    QComboBox* comboBoxBike_ = nullptr;
    QComboBox* comboBoxPocPalcu_ = nullptr;
    RadioGroup* radioGroupPolarita_ = nullptr;
    RadioGroup* radioGroupInput1_ = nullptr;
    RadioGroup* radioGroupInput2_ = nullptr;
    QCheckBox* checkBoxIgnAll_ = nullptr;
    QCheckBox* checkBoxZakazCteni_ = nullptr;
    QCheckBox* checkBoxProgHned_ = nullptr;
    QCheckBox* checkBoxRevOutLedRazeni_ = nullptr;
    QGroupBox* groupBoxToolBar_ = nullptr;
    QLabel* labelSpojeni_ = nullptr;
    QLabel* labelHlaseni_ = nullptr;
    QProgressBar* gaugeProgram_ = nullptr;
    QProgressBar* gaugeRpm_ = nullptr;
    QLabel* labelVersion_ = nullptr;
    QLabel* labelEeDataErr_ = nullptr;
    std::array<QLabel*, 3> labelVerze_{};
    std::array<QLabel*, 8> labelTest_{};
    LogoWidget* imageLogo_ = nullptr;
    QStatusBar* statusBar1_ = nullptr;
    std::array<QAction*, kPortCount> menuCom_{};
    QAction* menuSimulated_ = nullptr;
};

} // namespace trivox
