#pragma once
// The main window: it owns the state of the whole run (image, session, message table, monitor,
// link controller, port) and wires the panels the user sees (curve editor, settings, monitor,
// status, port menu) to the commands and the 55 ms tick. Each panel shows, gathers and applies
// the interlocks for its part of the set.

#include <QElapsedTimer>
#include <QMainWindow>
#include <QMap>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "files/Backups.h"
#include "files/SettingsFile.h"
#include "lang/Messages.h"
#include "lang/SetDescription.h"
#include "link/LinkHost.h"
#include "link/LinkStatus.h"
#include "params/Colour.h"
#include "params/DeviceImage.h"
#include "params/History.h"
#include "params/ParameterFields.h"
#include "params/ProgramAfterChange.h"
#include "params/Session.h"
#include "platform/DeviceIdentity.h"
#include "platform/PortChoice.h"
#include "platform/PortReconnect.h"
#include "platform/RideLogFile.h"
#include "platform/SettingsFiles.h"
#include "ui/ActivePort.h"
#include "ui/MonitorPanel.h"

class QAbstractButton;
class QAction;
class QFileDialog;
class QGroupBox;
class QStatusBar;
class QTimer;

namespace trivox::link {
class LinkController;
}
namespace trivox::monitor {
class Monitor;
}
namespace trivox::platform {
class PortProvider;
}
namespace trivox::platform {
struct ChosenPort;
class BackupFolder;
} // namespace trivox::platform

namespace trivox::ui {

class CurveChart;
class CurveEditorPanel;
class DifferencesDialog;
class MonitorPanel;
class PortMenu;
class QtTranslations;
class PortStatusLine;
class SettingsPanel;
class StatusPanel;
class StepSpinBox;
class TFormAbout;

struct WindowOptions {
    // The command line after the program's name; the first entry may choose the language.
    QStringList arguments;
    // The port the command line chose: a number, a device path, or the virtual unit (with the
    // faults it starts with). Without one, the settings' port, else port number 1.
    std::optional<platform::PortChoice> port;
    // Devices for port numbers, in place of the system's default mapping (--com N=DEVICE).
    QMap<int, QString> portDevices;
    // nullptr: the system's serial ports and the built-in virtual unit.
    platform::PortProvider* ports = nullptr;
    // Where the system's ports look for the serial adapters.
    QString deviceDirectory = QStringLiteral("/dev");
    // Where the system keeps the adapters' stable names, by which a lost port is found again.
    QString stableNameDirectory = QString::fromLatin1(platform::kStableNameFolder);
    // Tests leave the 55 ms timer stopped and call Tick() themselves.
    bool timerRunning = true;
    // Where the settings, the image file and the test switch are; empty: the user's
    // configuration folder of the tool.
    QString settingsFolder;
    // Where the printed sheet goes as a PDF when there is no printer; empty: the user's
    // documents folder.
    QString documentsFolder;
    // Where the automatic backups of what the unit held go; empty: the folder "backups" in the
    // user's data folder of the tool.
    QString backupFolder;
    // false: print as on a computer without a printer.
    bool printers = true;
    // Where Help, Contents looks for the manual, in order; empty: platform::ManualFolders().
    QStringList manualFolders;
    // Opens a document in the desktop's viewer and tells whether one took it; empty: the
    // desktop's own. Tests note the path instead.
    std::function<bool(const QString& path)> openDocument;
};

// Where the automatic backups go unless the options name a folder.
QString DefaultBackupFolder();

class TFormHlav : public QMainWindow, public link::LinkHost {
    Q_OBJECT

  public:
    static constexpr QSize kDefaultSize{834, 879};
    static constexpr params::Colour kRpmBarColour = MonitorPanel::kSpeedBarColour;

    explicit TFormHlav(const WindowOptions& options = {}, QWidget* parent = nullptr);
    ~TFormHlav() override;

    // LinkHost, and the editing rules' entry points.
    void GatherControls() override;
    void ShowParameterSet() override;
    void ShowVersionMismatch(const std::string& text) override;
    void ForgetFileName() override;
    void ApplyInterlocks();
    void ApplyLanguage();
    // The step after every edit: normalise, show, and record a snapshot, which programs the unit
    // at once when "Programming after change" asks for it.
    void AfterChange();
    void RecordSnapshot();

    // One tick of Timer1: the link controller, then its and the monitor's output onto the panels.
    void Tick();

    const params::DeviceImage& Image() const { return image_; }
    params::DeviceImage& Image() { return image_; }
    const params::Session& CurrentSession() const { return session_; }
    const lang::MessageTable& Messages() const { return messages_; }
    const params::History& EditHistory() const { return history_; }
    link::LinkController& Controller() { return *controller_; }
    monitor::Monitor& LiveMonitor() { return *monitor_; }
    bool Printing() const { return printing_; }
    bool TestMode() const { return testMode_; }
    const QString& CurrentFilePath() const { return currentFilePath_; }
    const platform::SettingsPaths& SettingsLocation() const { return settingsPaths_; }
    bool UsesSimulatedUnit() const { return simulated_; }
    // What differs, after a failed Verify or a comparison with a file; nullptr before the first.
    DifferencesDialog* DifferencesWindow() const { return differencesDialog_; }

    // The curve control arrays, index = curve point − 1.
    const std::array<StepSpinBox*, params::field::kCurvePoints>& RpmUpDowns() const;
    const std::array<StepSpinBox*, params::field::kCurvePoints>& AdvanceUpDowns() const;

    // The commands, connected to their menu items and buttons by the command table.
    void MenuNewClick();
    void MenuOpenClick();
    void MenuSaveClick();
    void MenuCompareClick();
    void MenuOpenBackupClick();
    void MenuRecordLogClick();
    void SpeedButtonPrintClick();
    void SpeedButtonZpetClick();  // undo
    void SpeedButtonZnovuClick(); // redo
    void BitBtnAdvMinusClick();
    void BitBtnAdvPlusClick();
    void MenuReadClick();
    void MenuVerifyClick();
    void MenuProgramClick();
    void MenuCom1Click(int number);
    void MenuSimulatedClick();
    void MenuExitClick();
    void MenuLanguageClick(std::uint8_t languageIndex);
    void MenuContensClick();
    void MenuAboutClick();

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Enter anywhere in the window ends the edit: the focus moves on and the controls are
    // gathered.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // The panels and the commands, placed as the user sees them.
    void BuildPanels();
    void BuildCommands(QWidget* toolBarRow);
    void BuildLanguageMenu();
    void BuildHelpMenu();
    void ShowLanguageCheckMarks();

    // Start-up and shutdown.
    void FormCreate(const WindowOptions& options);
    void FormClose();
    void CentreOnScreen();
    void ApplyCommandLineLanguage(const QStringList& arguments);
    // Settings and test mode (MainWindowSettings.cpp).
    void LoadSettings(const WindowOptions& options);
    files::StoredSettings SettingsInForce() const;
    void SaveSettings();
    void ReadTestSwitch();
    void MoveOntoAScreen();
    platform::ChosenPort PortFromSettings();
    // Parameter files (MainWindowFiles.cpp).
    // From `folder` when given, else from the last file's place.
    void OpenParameterFile(const QString& folder = {});
    struct ChosenFile {
        QString path;
        QByteArray bytes;
    };
    // Asks for a parameter file and reads it; nothing when the user cancelled or the file could
    // not be read or is of another version (each said in a box).
    std::optional<ChosenFile> ChooseParameterFile(const QString& folder = {});
    QFileDialog* FileDialog(bool save);
    void TakeFilePath(const QString& path);

    // The port.
    void OpenPort(const platform::ChosenPort& chosen);
    void ClosePort();
    void OnPortLost(const QString& device, const QString& reason);
    // A lost port (MainWindowReconnect.cpp): looked for again from the tick, and shown with the
    // link's state in the status bar.
    void TryReconnect();
    void ShowPortStatus();

    void ShowLinkStatus();

    // The ride log (MainWindowRideLog.cpp).
    void BuildRideLog();
    void RecordRideLog();
    void StopRideLog();
    void ShowRideLogState();

    // Backups of what the unit held (MainWindowBackups.cpp).
    void KeepBackups();
    void WriteBackup(const params::DeviceImage& image, files::BackupKind kind);

    // What differs (MainWindowDifferences.cpp).
    void OfferVerifyDifferences();
    void ShowVerifyDifferences();
    void ShowDifferences(const QString& introduction, lang::MsgKey secondColumn,
                         const std::vector<lang::FieldDifference>& differences);
    void MarkDifferences(const std::vector<lang::FieldDifference>& differences);
    void GatherInto(params::DeviceImage& image);

    // Editing.
    void ConnectEditing();
    void OnControlsEdited();
    void OnCheckBoxReleased();
    void OnChoiceMade(std::size_t imageByte, int item);
    void ProgramAfterChange(bool changed);
    void MoveAdvance(int step);
    void UndoRedo(const params::DeviceImage* snapshot);
    void UpdateHistoryButtons();
    // A row of the message table in the current language.
    QString Message(lang::MsgKey key) const;

    // State of the run.
    params::DeviceImage image_;
    params::Session session_;
    lang::MessageTable messages_;
    bool printing_ = false;
    bool testMode_ = false;
    bool simulated_ = false;
    bool closed_ = false;
    bool languageApplied_ = false; // the start-up captions are set
    params::History history_;
    params::ProgramAfterChangeRule programAfterChangeRule_;
    QString currentFilePath_;
    QString savedComDevice_; // the device the settings' port number meant at the last close
    platform::SettingsPaths settingsPaths_;
    QString documentsFolder_;
    std::unique_ptr<platform::BackupFolder> backups_;
    // The set the unit on this port is known to hold (after a Read, Verify or Program that ended
    // well), for the backup before the next Program replaces it.
    std::optional<params::DeviceImage> unitHolds_;
    std::optional<params::DeviceImage> lastBackup_;
    std::uint64_t unitHoldsSince_ = 0;                // the end tick of the transfer that told it
    std::optional<std::uint64_t> programBackedUpFor_; // the start tick of that Program
    bool backupFailureShown_ = false;
    platform::RideLogFile rideLog_;
    QElapsedTimer rideLogClock_;
    std::uint64_t rideLogFrames_ = 0; // the monitor's frame count at the last row
    int rideLogShownSeconds_ = -1;
    QFileDialog* logDialog_ = nullptr;
    QAction* menuRecordLog_ = nullptr;
    QAbstractButton* speedButtonLog_ = nullptr;
    QLabel* rideLogLabel_ = nullptr;
    bool printers_ = true;
    QFileDialog* openDialog1_ = nullptr;
    QFileDialog* saveDialog1_ = nullptr;
    // Set while Enter moves the focus on: leaving the field then is part of that one edit.
    bool enterMovesFocus_ = false;
    // Set while the set is shown or the interlocks applied: a focus moved by them is no edit.
    bool settingControls_ = false;
    std::unique_ptr<platform::PortProvider> ownPorts_;
    platform::PortProvider* ports_ = nullptr;
    ActivePort port_;
    QString openedDevice_; // what the chosen number meant when its port was opened
    platform::PortReconnect reconnect_;
    QString stableNameDirectory_;
    bool lossShown_ = false;          // the loss of the chosen port has had its box
    std::uint64_t answersAtLoss_ = 0; // the unit's answers counted when that box came
    std::unique_ptr<monitor::Monitor> monitor_;
    std::unique_ptr<link::LinkController> controller_;
    QTimer* timer1_ = nullptr;
    std::unique_ptr<QtTranslations> qtTranslations_;
    QStringList manualFolders_;
    std::function<bool(const QString& path)> openDocument_;

    // What the user sees.
    CurveEditorPanel* curveEditor_ = nullptr;
    CurveChart* chart_ = nullptr;
    std::unique_ptr<SettingsPanel> settings_;
    std::unique_ptr<MonitorPanel> monitorPanel_;
    std::unique_ptr<StatusPanel> status_;
    PortMenu* portMenu_ = nullptr;
    QGroupBox* toolBar_ = nullptr;
    QStatusBar* statusBar1_ = nullptr;
    PortStatusLine* portStatus_ = nullptr;
    QAction* menuZpet_ = nullptr;
    QAction* menuZnovu_ = nullptr;
    QWidget* speedButtonZpet_ = nullptr;
    QWidget* speedButtonZnovu_ = nullptr;
    DifferencesDialog* differencesDialog_ = nullptr;
    // The differences of the last failed Verify, and the tick its transfer started in.
    std::vector<lang::FieldDifference> verifyDifferences_;
    link::TransferKind verifyDifferencesKind_ = link::TransferKind::None;
    std::optional<std::uint64_t> differencesOfferedFor_;
    TFormAbout* formAbout_ = nullptr;
};

} // namespace trivox::ui
