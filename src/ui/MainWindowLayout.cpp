// The window's areas, built with layouts so that longer texts, other fonts and other screen
// densities move the controls instead of clipping them.

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "params/ParameterCodes.h"
#include "ui/LogoWidget.h"
#include "ui/MainWindow.h"
#include "ui/PortProvider.h"
#include "ui/RadioGroup.h"
#include "ui/StepSpinBox.h"
#include "ui/WidgetStyle.h"

namespace trivox {

namespace {

constexpr int kMonitorPixels = 16;
constexpr int kStatusPixels = 13;
constexpr int kInputFramePixels = 13;
constexpr int kWarningPixels = 19;
constexpr int kIndicatorPixels = 23;

void RetainSizeWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

QGroupBox* Frame(const QString& name, QWidget* parent) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(name);
    return box;
}

// A field with its label to the right, as the limiter and clutch rows show them.
void AddFieldRow(QGridLayout* grid, int row, StepSpinBox* spinner, QLabel* label) {
    grid->addWidget(spinner, row, 0);
    grid->addWidget(label, row, 1);
}

QStringList Lines(std::initializer_list<const char*> texts) {
    QStringList lines;
    for (const char* text : texts) {
        lines << QString::fromUtf8(text);
    }
    return lines;
}

} // namespace

QLabel* TFormHlav::AddLabel(const QString& name, const QString& text, int pixelHeight, bool bold) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    if (pixelHeight > 0 || bold) {
        label->setFont(pixelHeight > 0 ? FontOfPixelHeight(pixelHeight, bold) : [&] {
            QFont font = label->font();
            font.setBold(bold);
            return font;
        }());
    }
    return label;
}

StepSpinBox* TFormHlav::AddSpinner(const QString& upDownName, const QString& editName, int minimum,
                                   int maximum, int step, int initial, bool grouped) {
    return new StepSpinBox(upDownName, editName, {minimum, maximum, step, initial, grouped}, this);
}

void TFormHlav::BuildMenus() {
    menuBar()->setObjectName("MainMenu1");

    QMenu* menuFile = menuBar()->addMenu("&File");
    menuFile->setObjectName("MenuFile");
    auto* menuExit = menuFile->addAction("E&xit");
    menuExit->setObjectName("MenuExit");
    SetHint(menuExit, "End of program");
    connect(menuExit, &QAction::triggered, this, &TFormHlav::MenuExitClick);

    QMenu* menuCom = menuBar()->addMenu("&Com");
    menuCom->setObjectName("MenuCom");
    menuCom->menuAction()->setObjectName("MenuComTitle");
    SetHint(menuCom->menuAction(), "Set number of com");
    // The captions name each number's device as the system has it when the menu opens; the
    // language brings the simulated unit's caption and hint.
    connect(menuCom, &QMenu::aboutToShow, this, [this] {
        ports_->Refresh();
        ShowPortCaptions();
        ShowPortCheckMarks();
    });
    for (int number = 1; number <= kPortCount; ++number) {
        QAction* item = menuCom->addAction(QString());
        item->setObjectName(QString("MenuCom%1").arg(number));
        item->setCheckable(true);
        SetHint(item, QString("Set com %1").arg(number));
        connect(item, &QAction::triggered, this, [this, number] { MenuCom1Click(number); });
        menuCom_.at(number - 1) = item;
    }
    menuCom->addSeparator();
    menuSimulated_ = menuCom->addAction(QString());
    menuSimulated_->setObjectName("MenuSimulated");
    menuSimulated_->setCheckable(true);
    connect(menuSimulated_, &QAction::triggered, this, &TFormHlav::MenuSimulatedClick);

    QMenu* menuDevice = menuBar()->addMenu("&Ignition");
    menuDevice->setObjectName("MenuDevice");
    struct Command {
        const char* name;
        const char* caption;
        Qt::Key key;
        const char* hint;
        void (TFormHlav::*handler)();
    };
    const Command commands[] = {
        {"MenuRead", "&Read", Qt::Key_F7, "Reading parametrs from ignition",
         &TFormHlav::MenuReadClick},
        {"MenuVerify", "&Verify", Qt::Key_F8, "Compare set parametrs  with parametrs of ignition",
         &TFormHlav::MenuVerifyClick},
        {"MenuProgram", "&Programing", Qt::Key_F9, "Programing  set parametrs to ignition",
         &TFormHlav::MenuProgramClick},
    };
    for (const Command& command : commands) {
        QAction* item = menuDevice->addAction(command.caption);
        item->setObjectName(command.name);
        item->setShortcut(QKeySequence(command.key));
        SetHint(item, command.hint);
        connect(item, &QAction::triggered, this, command.handler);
    }
}

QWidget* TFormHlav::BuildToolBar() {
    groupBoxToolBar_ = Frame("GroupBoxToolBar", this);
    RetainSizeWhenHidden(groupBoxToolBar_);
    auto* row = new QHBoxLayout(groupBoxToolBar_);
    row->setContentsMargins(6, 4, 6, 4);
    // New, Open, Save, Print, Undo and Redo take their places here, left of the link commands,
    // when their commands exist.
    struct Button {
        const char* name;
        const char* caption;
        const char* hint;
        void (TFormHlav::*handler)();
    };
    const Button buttons[] = {
        {"ButtonRead", "&Read", "Reading parametrs from ignition", &TFormHlav::MenuReadClick},
        {"ButtonVerify", "&Verify", "Compare set parametrs  with parametrs of ignition",
         &TFormHlav::MenuVerifyClick},
        {"ButtonProgram", "&Programing", "Programing  set parametrs to ignition",
         &TFormHlav::MenuProgramClick},
    };
    for (const Button& entry : buttons) {
        auto* button = new QPushButton(entry.caption, groupBoxToolBar_);
        button->setObjectName(entry.name);
        button->setFocusPolicy(Qt::TabFocus);
        SetHint(button, entry.hint, true);
        connect(button, &QPushButton::clicked, this, entry.handler);
        row->addWidget(button);
    }
    return groupBoxToolBar_;
}

QGroupBox* TFormHlav::BuildCurve() {
    QGroupBox* box = Frame("GroupBox6", this);
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    const QString rpmHint = "Round per Minute|Speed - Round per Minute";
    for (int column : {0, 1}) {
        QLabel* rpm = AddLabel(QString("LabelRpm%1").arg(column + 1), "RPM");
        QLabel* advance = AddLabel(QString("LabelAdvance%1").arg(column + 1), "Advance [°]");
        // The short part is no tool-tip here: the headings show their hint in the status bar only.
        SetHint(rpm, rpmHint, false);
        grid->addWidget(rpm, 0, column * 3);
        grid->addWidget(advance, 0, column * 3 + 1);
    }
    // Points 1..10 down the left column, 11..15 down the right one.
    for (int k = 0; k < static_cast<int>(field::kCurvePoints); ++k) {
        const int point = k + 1;
        const int initialRpm = point <= 10 ? point * 1000 : (point - 8) * 1000;
        rpmUpDowns_.at(k) =
            AddSpinner(QString("UpDownRpmAdv%1").arg(point), QString("EditRpmAdv%1").arg(point),
                       600, 20100, 100, initialRpm);
        advanceUpDowns_.at(k) =
            AddSpinner(QString("UpDownAdvance%1").arg(point), QString("EditAdvance%1").arg(point),
                       0, 60, 1, 20, false);
        const int row = 1 + (k < 10 ? k : k - 10);
        const int column = k < 10 ? 0 : 3;
        grid->addWidget(rpmUpDowns_.at(k), row, column);
        grid->addWidget(advanceUpDowns_.at(k), row, column + 1);
    }
    grid->setColumnMinimumWidth(2, 10);

    // Below the right column: "All" (and, with their command, the advance buttons), the number
    // of points and the base advance.
    auto* tools = new QVBoxLayout;
    tools->setSpacing(3);
    checkBoxIgnAll_ = new QCheckBox("All", this);
    checkBoxIgnAll_->setObjectName("CheckBoxIgnAll");
    RetainSizeWhenHidden(checkBoxIgnAll_);
    tools->addWidget(checkBoxIgnAll_);
    tools->addSpacing(4);
    tools->addWidget(AddLabel("LabelPocetBodu", "Number of items"));
    upDownPocetBodu_ = AddSpinner("UpDownPocetBodu", "EditPocetBodu", 1, 15, 1, 3);
    tools->addWidget(upDownPocetBodu_, 0, Qt::AlignLeft);
    tools->addSpacing(4);
    tools->addWidget(AddLabel("LabelBaseAdv", "Base advance [°]"));
    upDownBaseAdv_ = AddSpinner("UpDownBaseAdv", "EditBaseAdv", 0, 40, 1, 40);
    tools->addWidget(upDownBaseAdv_, 0, Qt::AlignLeft);
    tools->addStretch(1);
    grid->addLayout(tools, 6, 3, 5, 2);
    grid->setRowStretch(11, 1);
    return box;
}

QWidget* TFormHlav::BuildMiddleColumn() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);

    radioGroupPolarita_ =
        new RadioGroup("RadioGroupPolarita", Lines({"Positive", "Negative", "Selfsearch"}), this);
    radioGroupPolarita_->setTitle("Polarity of CPS:");
    radioGroupInput1_ = new RadioGroup(
        "RadioGroupInput1",
        Lines({"Off", "Kill switch", "Clutch master", "Retard", "Start Limiter"}), this);
    radioGroupInput1_->setTitle("Input 1");
    radioGroupInput2_ = new RadioGroup(
        "RadioGroupInput2", Lines({"Off", "Blocking", "Clutch master", "Retard", "Start Limiter"}),
        this);
    radioGroupInput2_->setTitle("Input 2");
    layout->addWidget(radioGroupPolarita_);
    layout->addWidget(radioGroupInput1_);
    layout->addWidget(radioGroupInput2_);

    QGroupBox* tachometer = Frame("GroupBoxRpm", this);
    tachometer->setTitle("Tachometer output");
    auto* tachometerGrid = new QGridLayout(tachometer);
    upDownRpmPulsu_ = AddSpinner("UpDownRpmPulsu", "EditRpmPulsu", 1, 6, 1, 1);
    upDownRpmKorekce_ = AddSpinner("UpDownRpmKorekce", "EditRpmKorekce", -60, 60, 1, 0);
    AddFieldRow(tachometerGrid, 0, upDownRpmPulsu_,
                AddLabel("LabelRpmPulsu", "Pulses per revolution"));
    AddFieldRow(tachometerGrid, 1, upDownRpmKorekce_,
                AddLabel("LabelRpmKorekce", "Correction [%]"));
    tachometerGrid->setColumnStretch(1, 1);
    layout->addWidget(tachometer);

    QGroupBox* inputs = Frame("GroupBoxMonInput", this);
    inputs->setTitle("Input to ground");
    inputs->setFont(FontOfPixelHeight(kInputFramePixels));
    auto* inputsColumn = new QVBoxLayout(inputs);
    inputsColumn->addWidget(AddLabel("LabelMonInput1In", "Input 1: ---", kMonitorPixels));
    inputsColumn->addWidget(AddLabel("LabelMonInput2In", "Input 2: ---", kMonitorPixels));
    layout->addWidget(inputs);
    layout->addStretch(1);
    return column;
}

QWidget* TFormHlav::BuildRightColumn() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);

    QGroupBox* settings = Frame("GroupBox2", this);
    auto* grid = new QGridLayout(settings);
    grid->setVerticalSpacing(3);
    comboBoxBike_ = new QComboBox(this);
    comboBoxBike_->setObjectName("ComboBoxBike");
    for (const BikeItem& item : kBikeItems) {
        comboBoxBike_->addItem(QString::fromUtf8(item.text.data(), item.text.size()));
    }
    comboBoxBike_->setMaxVisibleItems(30);
    // The column need not be as wide as the longest item: the dropped-down list shows it whole.
    comboBoxBike_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    comboBoxBike_->setMinimumContentsLength(18);
    SetHint(comboBoxBike_, "Type of keying", true);
    comboBoxPocPalcu_ = new QComboBox(this);
    comboBoxPocPalcu_->setObjectName("ComboBoxPocPalcu");
    comboBoxPocPalcu_->addItems(
        Lines({"1 ignition per revolution", "2 ignitions per revolution",
               "3 ignitions per revolution", "1 ignition per 2 revolutions (camshaft)"}));
    comboBoxPocPalcu_->setMaxVisibleItems(30);
    comboBoxPocPalcu_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    comboBoxPocPalcu_->setMinimumContentsLength(18);
    comboBoxPocPalcu_->view()->setMinimumWidth(comboBoxPocPalcu_->view()->sizeHintForColumn(0));
    SetHint(comboBoxPocPalcu_, "Type of keying", true);
    grid->addWidget(comboBoxBike_, 0, 0, 1, 2);
    grid->addWidget(comboBoxPocPalcu_, 1, 0, 1, 2);

    upDownOmez1_ = AddSpinner("UpDownOmez1", "EditOmez1", 999, 25000, 100, 15000);
    upDownOmez2_ = AddSpinner("UpDownOmez2", "EditOmez2", 999, 25000, 100, 15000);
    upDownRetard_ = AddSpinner("UpDownRetard", "EditRetard", 0, 25, 1, 0);
    upDownClutch1_ = AddSpinner("UpDownClutch1", "EditClutch1", 0, 2500, 10, 2500);
    upDownClutch2_ = AddSpinner("UpDownClutch2", "EditClutch2", 0, 2500, 10, 2500);
    AddFieldRow(grid, 2, upDownOmez1_, AddLabel("LabelOmez1", "Start limiter [rpm]"));
    AddFieldRow(grid, 3, upDownOmez2_, AddLabel("LabelOmez2", "Limiter [rpm]"));
    AddFieldRow(grid, 4, upDownRetard_, AddLabel("LabelRetard", "Retard [°]"));
    AddFieldRow(grid, 5, upDownClutch1_, AddLabel("LabelClutch1", "Clutch master time [ms]"));
    AddFieldRow(grid, 6, upDownClutch2_, AddLabel("LabelClutch2", "Clutch master pause [ms]"));

    checkBoxZakazCteni_ = new QCheckBox("No Reading", this);
    checkBoxZakazCteni_->setObjectName("CheckBoxZakazCteni");
    checkBoxProgHned_ = new QCheckBox("Programming after change", this);
    checkBoxProgHned_->setObjectName("CheckBoxProgHned");
    SetHint(checkBoxProgHned_, "Programing at once after change", true);
    for (QCheckBox* box : {checkBoxZakazCteni_, checkBoxProgHned_}) {
        RetainSizeWhenHidden(box);
    }
    grid->addWidget(checkBoxZakazCteni_, 7, 0, 1, 2);
    grid->addWidget(checkBoxProgHned_, 8, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    layout->addWidget(settings);

    QGroupBox* shiftLight = Frame("GroupBox1", this);
    auto* shiftGrid = new QGridLayout(shiftLight);
    shiftGrid->setVerticalSpacing(3);
    upDownLedRazeni_ = AddSpinner("UpDownLedRazeni", "EditLedRazeni", 1000, 25000, 100, 15000);
    AddFieldRow(shiftGrid, 0, upDownLedRazeni_,
                AddLabel("LabelLedRazeni", "Gear shift light [rpm]"));
    checkBoxRevOutLedRazeni_ = new QCheckBox("Reverse otput polarity", this);
    checkBoxRevOutLedRazeni_->setObjectName("CheckBoxRevOutLedRazeni");
    shiftGrid->addWidget(checkBoxRevOutLedRazeni_, 1, 0, 1, 2);
    shiftGrid->setColumnStretch(1, 1);
    layout->addWidget(shiftLight);

    layout->addWidget(BuildMonitorColumn());
    layout->addStretch(1);
    return column;
}

QWidget* TFormHlav::BuildMonitorColumn() {
    auto* column = new QWidget(this);
    column->setObjectName("MonitorColumn");
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(8, 6, 0, 0);
    layout->setSpacing(2);
    struct Readout {
        const char* name;
        const char* text;
        bool bold;
    };
    const Readout readouts[] = {
        {"LabelRpm", "RPM = ---", true},
        {nullptr, nullptr, false}, // the speed bar
        {"LabelMon_Advance", "Advance= --- [°]", true},
        {"LabelSnimac", "Pick-up (CPS): ---", false},
        {"LabelNapeti", "U = --- [V]", true},
        {"LabelKillSwitch", "Kill switch = ---", false},
        {"LabelBlocking", "Motor off: ---", false},
        {"LabelMonRetard", "Retard: ---", false},
        {"LabelMonHardLimiter", "Limiter: ---", false},
        {"LabelMonStartLimiterOut", "Start limiter: ---", false},
        {"LabelMonLedRazeni", "Gear shift light: ---", false},
        {"LabelClutchMon", "Clutch master: ---", false},
        {"LabelPolaritaMer", "Polarity of CKPS: ---", false},
    };
    for (const Readout& readout : readouts) {
        if (readout.name == nullptr) {
            gaugeRpm_ = new QProgressBar(this);
            gaugeRpm_->setObjectName("CGaugeRpm");
            gaugeRpm_->setRange(0, 100);
            gaugeRpm_->setValue(0);
            gaugeRpm_->setTextVisible(false);
            gaugeRpm_->setFixedHeight(16);
            gaugeRpm_->setMaximumWidth(241);
            SetBarColour(gaugeRpm_, ToQColor(kRpmBarColour));
            RetainSizeWhenHidden(gaugeRpm_);
            layout->addWidget(gaugeRpm_);
            continue;
        }
        QLabel* label =
            AddLabel(readout.name, QString::fromUtf8(readout.text), kMonitorPixels, readout.bold);
        label->setContentsMargins(2, 0, 2, 0);
        RetainSizeWhenHidden(label);
        layout->addWidget(label);
    }
    return column;
}

QWidget* TFormHlav::BuildStatusArea() {
    auto* area = new QWidget(this);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(6, 2, 0, 0);
    layout->setSpacing(3);

    labelHlaseni_ = AddLabel("LabelHlaseni", "", kStatusPixels, true);
    labelHlaseni_->setContentsMargins(2, 0, 2, 0);
    // A long warning wraps within the column instead of widening the window.
    labelHlaseni_->setWordWrap(true);
    gaugeProgram_ = new QProgressBar(this);
    gaugeProgram_->setObjectName("CGaugeProgram");
    gaugeProgram_->setRange(0, 3);
    gaugeProgram_->setValue(0);
    gaugeProgram_->setTextVisible(true);
    gaugeProgram_->setFixedHeight(16);
    gaugeProgram_->setMaximumWidth(273);
    SetBarColour(gaugeProgram_, ToQColor(Colour::Cyan));
    for (QWidget* widget : std::initializer_list<QWidget*>{labelHlaseni_, gaugeProgram_}) {
        RetainSizeWhenHidden(widget);
    }
    // The label only as wide as its text, so that its colour marks the message alone.
    auto* messageRow = new QHBoxLayout;
    messageRow->addWidget(labelHlaseni_);
    messageRow->addStretch(1);
    layout->addLayout(messageRow);
    layout->addWidget(gaugeProgram_);

    auto* versions = new QHBoxLayout;
    versions->setSpacing(16);
    const char* versionHints[] = {"Version of program in ignition", "Date of program in ignition",
                                  "Time of program in ignition"};
    for (int i = 0; i < 3; ++i) {
        QLabel* label = AddLabel(QString("LabelVerze%1").arg(i + 1), "", kStatusPixels);
        SetHint(label, versionHints[i], true);
        label->setMinimumWidth(84);
        labelVerze_.at(i) = label;
        versions->addWidget(label);
    }
    versions->addStretch(1);
    layout->addLayout(versions);

    layout->addWidget(AddLabel("LabelPocetProgramovani", "Number of Programing=  ---"));

    auto* file = new QHBoxLayout;
    QLabel* fileCaption = AddLabel("LabelFile1", "");
    fileCaption->setTextFormat(Qt::RichText);
    file->addWidget(fileCaption);
    file->addWidget(AddLabel("LabelFile2", ""), 1);
    layout->addLayout(file);

    imageLogo_ = new LogoWidget(this);
    RetainSizeWhenHidden(imageLogo_);
    layout->addSpacing(8);
    layout->addWidget(imageLogo_);
    layout->addStretch(1);
    return area;
}

QWidget* TFormHlav::BuildWarnings() {
    auto* area = new QWidget(this);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->setSpacing(3);
    labelVersion_ = AddLabel("LabelVersion", "", kWarningPixels, true);
    labelEeDataErr_ = AddLabel("LabelEeDataErr", "Programmed data error", kWarningPixels, true);
    for (QLabel* warning : {labelVersion_, labelEeDataErr_}) {
        warning->setContentsMargins(4, 1, 4, 1);
        warning->setWordWrap(true);
        SetBackground(warning, Colour::Red);
        auto* row = new QHBoxLayout;
        row->addWidget(warning);
        row->addStretch(1);
        layout->addLayout(row);
    }
    auto* tests = new QGridLayout;
    tests->setHorizontalSpacing(16);
    for (int i = 0; i < 8; ++i) {
        QLabel* label = AddLabel(QString("LabelTest%1").arg(i + 1),
                                 QString("Test%1 = ---").arg(i + 1), kStatusPixels, true);
        labelTest_.at(i) = label;
        tests->addWidget(label, i / 4, i % 4);
    }
    layout->addLayout(tests);
    return area;
}

} // namespace trivox
