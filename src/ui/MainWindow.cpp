// Construction, start-up and shutdown of the main window.

#include "ui/MainWindow.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "lang/LanguageArgument.h"
#include "link/LinkController.h"
#include "monitor/Monitor.h"
#include "params/ParameterSet.h"
#include "ui/StepSpinBox.h"
#include "ui/SystemPorts.h"
#include "ui/WidgetStyle.h"

namespace trivox {

TFormHlav::TFormHlav(const WindowOptions& options, QWidget* parent) : QMainWindow(parent) {
    setObjectName("FormHlav");
    ports_ = options.ports;
    if (ports_ == nullptr) {
        auto systemPorts = std::make_unique<SystemPorts>(messages_, options.deviceDirectory);
        connect(systemPorts.get(), &SystemPorts::PortLost, this, &TFormHlav::OnPortLost);
        for (auto device = options.portDevices.cbegin(); device != options.portDevices.cend();
             ++device) {
            systemPorts->SetDevice(device.key(), device.value());
        }
        ownPorts_ = std::move(systemPorts);
        ports_ = ownPorts_.get();
    }
    monitor_ = std::make_unique<Monitor>(image_, messages_);
    controller_ =
        std::make_unique<LinkController>(port_, image_, session_, messages_, *monitor_, *this);

    BuildMenus();
    auto* central = new QWidget(this);
    central->setObjectName("ClientArea");
    auto* page = new QVBoxLayout(central);
    page->setContentsMargins(6, 4, 6, 2);
    page->setSpacing(4);

    auto* top = new QHBoxLayout;
    top->addWidget(BuildToolBar());
    labelSpojeni_ = AddLabel("LabelSpojeni", "No connection with PC", 23, true);
    labelSpojeni_->setContentsMargins(6, 0, 6, 0);
    labelSpojeni_->setAlignment(Qt::AlignCenter);
    SetBackground(labelSpojeni_, Colour::Red);
    QSizePolicy indicatorPolicy = labelSpojeni_->sizePolicy();
    indicatorPolicy.setRetainSizeWhenHidden(true);
    labelSpojeni_->setSizePolicy(indicatorPolicy);
    top->addWidget(labelSpojeni_);
    top->addStretch(1);
    page->addLayout(top);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(6);
    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    left->addWidget(BuildCurve());
    left->addWidget(BuildStatusArea(), 1);
    columns->addLayout(left, 0);
    columns->addWidget(BuildMiddleColumn(), 0);
    columns->addWidget(BuildRightColumn(), 1);
    page->addLayout(columns, 1);
    page->addWidget(BuildWarnings());
    setCentralWidget(central);

    statusBar1_ = statusBar();
    statusBar1_->setObjectName("StatusBar1");
    resize(kDefaultSize);

    // Timer1 runs from the window's creation and is never stopped, so that a box opened during
    // start-up lets the link tick.
    timer1_ = new QTimer(this);
    timer1_->setObjectName("Timer1");
    timer1_->setTimerType(Qt::PreciseTimer);
    timer1_->setInterval(kTickMs);
    connect(timer1_, &QTimer::timeout, this, &TFormHlav::Tick);
    if (options.timerRunning) {
        timer1_->start();
    }
    FormCreate(options);
}

TFormHlav::~TFormHlav() = default;

void TFormHlav::FormCreate(const WindowOptions& options) {
    // The curve arrays were filled as the curve was built; QMainWindow shows every status tip
    // in StatusBar1 and clears it when a menu closes.
    session_.ComPort = 1;
    image_[field::Bike] = 0;
    LoadDefaults(image_);
    CentreOnScreen();
    ApplyCommandLineLanguage(options.arguments);
    NormaliseParameterSet(image_, session_);
    ApplyLanguage();
    ShowParameterSet();
    simulated_ = options.simulated;
    OpenPort();
    ShowPortCheckMarks();
    ShowParameterSet();
    for (QWidget* widget : std::initializer_list<QWidget*>{labelHlaseni_, gaugeProgram_,
                                                           labelEeDataErr_, labelVersion_}) {
        widget->hide();
    }
    for (QLabel* label : labelTest_) {
        label->setVisible(testMode_);
    }
    ApplyInterlocks();
}

void TFormHlav::CentreOnScreen() {
    const QScreen* display = screen();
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
    if (const auto language = LanguageFromArgument(arguments.first().toStdString())) {
        session_.LanguageIndex = *language;
    }
}

void TFormHlav::FormClose() {
    ClosePort();
    GatherControls();
    NormaliseParameterSet(image_, session_);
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
    close();
}

} // namespace trivox
