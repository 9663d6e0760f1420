// Construction, start-up and shutdown of the main window.

#include "ui/MainWindow.h"

#include <QCloseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include "lang/LanguageArgument.h"
#include "link/LinkController.h"
#include "monitor/Monitor.h"
#include "params/ParameterSet.h"
#include "platform/BackupFolder.h"
#include "platform/PortProvider.h"
#include "platform/SystemPorts.h"
#include "ui/CurveEditorPanel.h"
#include "ui/PortMenu.h"
#include "ui/PortStatusLine.h"
#include "ui/QtTranslations.h"
#include "ui/SettingsPanel.h"
#include "ui/StatusPanel.h"

namespace trivox::ui {

using namespace trivox::params;
using namespace trivox::protocol;
using namespace trivox::lang;
using namespace trivox::monitor;
using namespace trivox::link;
using namespace trivox::platform;

// A null options.ports makes the window build and own a SystemPorts. Otherwise it uses the
// caller's provider, which it does not own.
TFormHlav::TFormHlav(const WindowOptions& options, QWidget* parent) : QMainWindow(parent) {
    setObjectName("FormHlav");
    ports_ = options.ports;
    settingsPaths_ = SettingsPathsIn(options.settingsFolder);
    documentsFolder_ = options.documentsFolder;
    backups_ = std::make_unique<BackupFolder>(
        options.backupFolder.isEmpty() ? DefaultBackupFolder() : options.backupFolder);
    printers_ = options.printers;
    manualFolders_ = options.manualFolders;
    openDocument_ = options.openDocument;
    qtTranslations_ = std::make_unique<QtTranslations>();
    stableNameDirectory_ = options.stableNameDirectory;
    if (ports_ == nullptr) {
        auto systemPorts = std::make_unique<SystemPorts>(&messages_, options.deviceDirectory);
        connect(systemPorts.get(), &SystemPorts::PortLost, this, &TFormHlav::OnPortLost);
        for (auto device = options.portDevices.cbegin(); device != options.portDevices.cend();
             ++device) {
            systemPorts->SetDevice(device.key(), device.value());
        }
        ownPorts_ = std::move(systemPorts);
        ports_ = ownPorts_.get();
    }
    // The monitor and the controller keep references to image_, session_, messages_ and port_.
    // Those members are declared earlier, so they are built before the two and destroyed after
    // them.
    monitor_ = std::make_unique<Monitor>(image_, messages_);
    controller_ =
        std::make_unique<LinkController>(port_, image_, session_, messages_, *monitor_, *this);

    // Panels must exist before ConnectEditing wires their signals, and before FormCreate shows the
    // set in them.
    BuildPanels();
    ConnectEditing();
    statusBar1_ = statusBar();
    statusBar1_->setObjectName("StatusBar1");
    portStatus_ = new PortStatusLine(statusBar1_);
    BuildRideLog();
    resize(kDefaultSize);

    // Timer1 runs from the window's creation and is never stopped, so that a box opened during
    // start-up lets the link tick.
    timer1_ = new QTimer(this);
    timer1_->setObjectName("Timer1");
    timer1_->setTimerType(Qt::PreciseTimer);
    timer1_->setInterval(kTickMs);
    connect(timer1_, &QTimer::timeout, this, &TFormHlav::Tick);
    // Tests pass timerRunning false and call Tick themselves.
    if (options.timerRunning) {
        timer1_->start();
    }
    // FormCreate runs last, once the panels, the status line and the timer exist.
    FormCreate(options);
}

TFormHlav::~TFormHlav() = default;

void TFormHlav::FormCreate(const WindowOptions& options) {
    // QMainWindow shows every status tip in StatusBar1 and clears it when a menu closes.
    session_.ComPort = options.port && options.port->kind == PortKind::Number
                           ? static_cast<std::uint8_t>(options.port->number)
                           : 1;
    image_[field::Bike] = 0;
    LoadDefaults(image_);
    CentreOnScreen();
    // The order matters: the settings load first, a language from the command line then overrides
    // theirs, and the set is normalised before the language and the set are shown.
    LoadSettings(options);
    ApplyCommandLineLanguage(options.arguments);
    NormaliseParameterSet(image_, session_);
    ApplyLanguage();
    ShowParameterSet();
    // The history starts from the normalised start-up set, so undo cannot go back before it.
    history_.InitHistory(image_);
    UpdateHistoryButtons();
    // A port named on the command line wins over the one in the settings.
    OpenPort(options.port ? ChoosePort(*ports_, *options.port) : PortFromSettings());
    portMenu_->ShowCheckMarks();
    ShowParameterSet();
    status_->HideMessageAndGauge();
    ReadTestSwitch();
    monitorPanel_->HideAtStartUp(testMode_);
    // Interlocks come last, after test mode has been read from the switch.
    ApplyInterlocks();
}

void TFormHlav::CentreOnScreen() {
    const QScreen* display = screen();
    // Without a screen the window stays where it was placed.
    if (display == nullptr) {
        return;
    }
    const QRect bounds = display->geometry();
    // C++ division truncates toward zero, as the centring asks: -35 / 2 is -17.
    move(bounds.left() + (bounds.width() - width()) / 2,
         bounds.top() + (bounds.height() - height()) / 2);
}

void TFormHlav::ApplyCommandLineLanguage(const QStringList& arguments) {
    if (arguments.isEmpty()) {
        return;
    }
    // Only the first argument is checked; one that names no language leaves the session's language
    // unchanged.
    if (const auto language = LanguageFromArgument(arguments.first().toStdString())) {
        session_.LanguageIndex = *language;
    }
}

void TFormHlav::FormClose() {
    // The port closes first. The controls are then gathered and normalised, so the saved settings
    // hold what the window showed.
    ClosePort();
    GatherControls();
    NormaliseParameterSet(image_, session_);
    SaveSettings();
}

void TFormHlav::closeEvent(QCloseEvent* event) {
    // Closing cannot be refused; the shutdown runs once however the close was asked for.
    if (!closed_) {
        closed_ = true;
        FormClose();
    }
    event->accept();
}

void TFormHlav::MenuExitClick() {
    // Goes through closeEvent, so the exit command shuts down like any other close.
    close();
}

} // namespace trivox::ui
