// Where the panels stand: built with layouts so that longer texts, other fonts and other screen
// densities move the controls instead of clipping them.

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QVBoxLayout>

#include "ui/CommandTable.h"
#include "ui/CurveChart.h"
#include "ui/CurveEditorPanel.h"
#include "ui/MainWindow.h"
#include "ui/PortMenu.h"
#include "ui/SettingsPanel.h"
#include "ui/StatusPanel.h"
#include "ui/ToolIcons.h"
#include "ui/WidgetFactory.h"
#include "ui/WidgetStyle.h"

namespace trivox::ui {

namespace {

// A column of the page: the areas one above the other, the space left over below them.
QWidget* PageColumn(QWidget* parent, std::initializer_list<QWidget*> areas) {
    auto* column = new QWidget(parent);
    QVBoxLayout* layout = MakeColumnLayout(column);
    for (QWidget* area : areas) {
        layout->addWidget(area);
    }
    // The stretch takes the height the areas do not need, so the areas stay at their own height at
    // the top of the column and do not spread apart.
    layout->addStretch(1);
    return column;
}

} // namespace

// Builds the central widget in three bands, one above the other. The top row holds the tool bar
// and the connection indicator. The columns below take all the spare height. The warnings sit at
// the bottom at their own height.
void TFormHlav::BuildPanels() {
    menuBar()->setObjectName("MainMenu1");
    auto* central = new QWidget(this);
    central->setObjectName("ClientArea");
    auto* page = new QVBoxLayout(central);
    page->setContentsMargins(6, 4, 6, 2);
    page->setSpacing(4);

    // Made in the order Tab walks them: tool bar, curve, the settings' two columns (the monitor
    // and status panels hold nothing Tab stops at).
    auto* top = new QHBoxLayout;
    // This call must come before the next line, because BuildCommands is what sets toolBar_;
    // without it the row would get a null widget.
    BuildCommands(central);
    top->addWidget(toolBar_);
    // The monitor panel has to exist before the status panel, because StatusPanel is constructed
    // with its ProgramCount().
    monitorPanel_ = std::make_unique<MonitorPanel>(central);
    status_ = std::make_unique<StatusPanel>(monitorPanel_->ProgramCount(), central);
    top->addWidget(status_->ConnectionIndicator());
    // The stretch keeps the tool bar and the indicator at the left of the row.
    top->addStretch(1);
    page->addLayout(top);

    curveEditor_ = new CurveEditorPanel(central);
    chart_ = new CurveChart(messages_, central);
    settings_ = std::make_unique<SettingsPanel>(central);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(6);
    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    left->addWidget(curveEditor_);
    left->addWidget(chart_);
    // The status area alone gets stretch 1, so the left column's spare height goes to it, not to
    // the editor or the chart.
    left->addWidget(status_->Area(), 1);
    columns->addLayout(left, 0);

    // The middle column has stretch 0 and the right column stretch 1. Extra window width therefore
    // widens only the limits and monitor column, and the left and middle columns keep their width.
    columns->addWidget(
        PageColumn(central, {settings_->SignalsArea(), monitorPanel_->InputsFrame()}), 0);
    columns->addWidget(PageColumn(central, {settings_->LimitsArea(), monitorPanel_->Column()}), 1);
    // With stretch 1 here, the columns take the page's spare height, and the warnings added next
    // keep only the height they need.
    page->addLayout(columns, 1);
    page->addWidget(monitorPanel_->Warnings());
    setCentralWidget(central);
}

void TFormHlav::BuildCommands(QWidget* toolBarParent) {
    // The menu is created with an empty title; only its object name is set here.
    QMenu* menuFile = menuBar()->addMenu(QString());
    menuFile->setObjectName("MenuFile");
    portMenu_ = new PortMenu(
        menuBar(), *ports_, messages_,
        [this] {
            return OpenedPort{port_.IsOpen(), simulated_, openedDevice_};
        },
        this);
    connect(portMenu_, &PortMenu::PortChosen, this, &TFormHlav::MenuCom1Click);
    connect(portMenu_, &PortMenu::SimulatedChosen, this, &TFormHlav::MenuSimulatedClick);
    QMenu* menuDevice = menuBar()->addMenu(QString());
    menuDevice->setObjectName("MenuDevice");
    QMenu* menuTools = menuBar()->addMenu(QString());
    menuTools->setObjectName("MenuTools");

    // ApplyInterlocks later shows or hides this frame together with the status bar, according to
    // ToolControlsVisible.
    toolBar_ = MakeFrame("GroupBoxToolBar", toolBarParent);
    RetainSizeWhenHidden(toolBar_);
    auto* row = new QHBoxLayout(toolBar_);
    row->setContentsMargins(6, 4, 6, 4);
    // In each row, the first name is the QAction's object name, found below in its menu. The
    // second name, where there is one, is a widget's object name, found below in toolBar_.
    // Renaming either name breaks the matching findChild, which then returns null.
    const Command commands[] = {
        {"MenuNew", "SpeedButton6", menuFile, QKeySequence(Qt::CTRL | Qt::Key_N), NewIcon,
         [this] { MenuNewClick(); }},
        {"MenuOpen", "SpeedButton5", menuFile, Qt::Key_F3, OpenIcon, [this] { MenuOpenClick(); },
         true},
        {"MenuOpenBackup", nullptr, menuFile, {}, nullptr, [this] { MenuOpenBackupClick(); }},
        {"MenuCompare", nullptr, menuFile, {}, nullptr, [this] { MenuCompareClick(); }},
        {"MenuSave", "SpeedButton7", menuFile, Qt::Key_F2, SaveIcon, [this] { MenuSaveClick(); },
         true},
        {"MenuPrint", "SpeedButtonPrint", menuFile, QKeySequence(Qt::CTRL | Qt::Key_P), PrintIcon,
         [this] { SpeedButtonPrintClick(); }, true},
        {"MenuRecordLog",
         "SpeedButtonLog",
         menuFile,
         {},
         RecordIcon,
         [this] { MenuRecordLogClick(); },
         true},
        {"MenuExit", nullptr, menuFile, {}, nullptr, [this] { MenuExitClick(); }, true},
        {"MenuAdvanceMinus", nullptr, menuTools, Qt::Key_F4, nullptr,
         [this] { BitBtnAdvMinusClick(); }},
        {"MenuAdvancePlus", nullptr, menuTools, Qt::Key_F5, nullptr,
         [this] { BitBtnAdvPlusClick(); }},
        {"MenuZpet", "SpeedButtonZpet", menuTools, QKeySequence(Qt::CTRL | Qt::Key_Z), UndoIcon,
         [this] { SpeedButtonZpetClick(); }},
        // Ctrl+Alt+Z, not Ctrl+Shift+Z: the shortcut users of this tool know.
        {"MenuZnovu", "SpeedButtonZnovu", menuTools, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z),
         RedoIcon, [this] { SpeedButtonZnovuClick(); }},
        {"MenuRead", "ButtonRead", menuDevice, Qt::Key_F7, nullptr, [this] { MenuReadClick(); }},
        {"MenuVerify", "ButtonVerify", menuDevice, Qt::Key_F8, nullptr,
         [this] { MenuVerifyClick(); }},
        {"MenuProgram", "ButtonProgram", menuDevice, Qt::Key_F9, nullptr,
         [this] { MenuProgramClick(); }},
    };
    // AddCommands must run before the findChild calls below; before it, the actions and buttons
    // they look for do not exist yet.
    AddCommands(commands, toolBar_, row);
    // The same in every language: the language tables have no rows for them.
    SetHint(menuTools->findChild<QAction*>("MenuAdvanceMinus"),
            "Curve A minus|Take off 1 degree of curve A");
    SetHint(menuTools->findChild<QAction*>("MenuAdvancePlus"),
            "Curve A plus|Add 1 degree of curve A");
    menuZpet_ = menuTools->findChild<QAction*>("MenuZpet");
    menuZnovu_ = menuTools->findChild<QAction*>("MenuZnovu");
    // These lookups search toolBar_ only. A row whose button ended up under another parent would
    // leave the pointer null.
    speedButtonZpet_ = toolBar_->findChild<QWidget*>("SpeedButtonZpet");
    speedButtonZnovu_ = toolBar_->findChild<QWidget*>("SpeedButtonZnovu");
    BuildLanguageMenu();
    BuildHelpMenu();
}

} // namespace trivox::ui
