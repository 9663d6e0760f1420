/*
 * Builds every monitor label, the speed bar and the containers that hold them, then refreshes them
 * from a Monitor. The constructor fills the monitor column, the inputs frame, the warnings area
 * and the program count in that order. Each label passes through MakeReadout, which files it in
 * labels_ at its Readout's index, so Label finds any of them later by Readout alone. ShowReadouts
 * compares the monitor's accepted-frame count and the stale flag with what it last drew, and
 * touches only what changed. ShowPlaceholders, ApplyInterlocks and the hide methods reach single
 * labels through the same table.
 */
#include "ui/MonitorPanel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "monitor/Monitor.h"
#include "params/Interlocks.h"
#include "ui/LevelBar.h"
#include "ui/ReadoutColumn.h"
#include "ui/WidgetFactory.h"
#include "ui/WidgetStyle.h"

namespace trivox::ui {

using namespace trivox::params;
using namespace trivox::lang;
using namespace trivox::monitor;

namespace {

constexpr int kMonitorPixels = 16;
constexpr int kInputFramePixels = 13;
constexpr int kWarningPixels = 19;
constexpr int kTestPixels = 13;
constexpr int kProgramCountPixels = 0; // the status area's plain font

// The string_view is converted with its explicit size, so the name needs no terminating zero.
QString NameOf(Readout readout) {
    const std::string_view name = ReadoutObjectName(readout);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

MonitorPanel::MonitorPanel(QWidget* parent) {
    BuildColumn(parent);
    BuildInputsFrame(parent);
    BuildWarnings(parent);
    // The program count gets no container here: it stays a child of parent until ProgramCount()
    // hands it to the status area.
    MakeReadout(Readout::ProgramCount, parent, kProgramCountPixels, false);
    // Every Readout slot must have been filled by one of the builders above; a Readout with no
    // MakeReadout call would leave a nullptr that Label would later return. The assertion catches
    // this in debug builds only.
    for (QLabel* label : labels_) {
        Q_ASSERT_X(label != nullptr, "MonitorPanel", "a readout without its label");
    }
}

// Only the readout's name comes from NameOf. A second call for the same Readout overwrites the
// slot and leaves the earlier label unreachable through Label.
QLabel* MonitorPanel::MakeReadout(Readout readout, QWidget* parent, int pixelHeight, bool bold) {
    QLabel* label = MakeLabel(NameOf(readout), parent, pixelHeight, bold);
    labels_.at(static_cast<std::size_t>(readout)) = label;
    return label;
}

// at() throws std::out_of_range for an index at or past kReadoutCount; a slot that was never
// filled yields nullptr.
QLabel* MonitorPanel::Label(Readout readout) const {
    return labels_.at(static_cast<std::size_t>(readout));
}

void MonitorPanel::BuildColumn(QWidget* parent) {
    // Texts that change with every frame must not lay the window out again.
    auto* column = new ReadoutColumn(QMargins(8, 6, 0, 0), 2, parent);
    column->setObjectName("MonitorColumn");
    // column_ must be set before addRows runs, because the lambda passes column_ as each label's
    // parent.
    column_ = column;
    struct Row {
        Readout readout;
        bool bold;
    };
    const auto addRows = [&](std::initializer_list<Row> rows) {
        for (const Row& row : rows) {
            QLabel* label = MakeReadout(row.readout, column_, kMonitorPixels, row.bold);
            label->setContentsMargins(2, 0, 2, 0);
            RetainSizeWhenHidden(label);
            column->AddRow(label);
        }
    };
    // Rows stack in the order of the AddRow calls: speed first, then the speed bar, then the rows
    // below.
    addRows({{Readout::Rpm, true}});
    speedBar_ = new LevelBar(kRpmGaugeMaximum, column_);
    speedBar_->setObjectName("CGaugeRpm");
    speedBar_->setFixedHeight(16);
    // ReadoutColumn sizes each row to the column's width, capped at the row's maximum width. A
    // column 300 pixels wide inside its margins therefore gives the bar 241 pixels.
    speedBar_->setMaximumWidth(241);
    SetBarColour(speedBar_, ToQColor(kSpeedBarColour));
    RetainSizeWhenHidden(speedBar_);
    column->AddRow(speedBar_);
    addRows({
        {Readout::Advance, true},
        {Readout::Pickup, false},
        {Readout::Voltage, true},
        {Readout::KillSwitch, false},
        {Readout::MotorOff, false},
        {Readout::Retard, false},
        {Readout::Limiter, false},
        {Readout::StartLimiter, false},
        {Readout::ShiftLight, false},
        {Readout::ClutchMaster, false},
        {Readout::Polarity, false},
    });
}

void MonitorPanel::BuildInputsFrame(QWidget* parent) {
    QGroupBox* inputs = MakeFrame("GroupBoxMonInput", parent);
    // This font serves the frame's title; the two labels get their own 16-pixel height through
    // MakeReadout.
    inputs->setFont(FontOfPixelHeight(kInputFramePixels));
    auto* layout = new QVBoxLayout(inputs);
    layout->addWidget(MakeReadout(Readout::Input1, inputs, kMonitorPixels, false));
    layout->addWidget(MakeReadout(Readout::Input2, inputs, kMonitorPixels, false));
    inputsFrame_ = inputs;
}

void MonitorPanel::BuildWarnings(QWidget* parent) {
    warnings_ = new QWidget(parent);
    auto* layout = new QVBoxLayout(warnings_);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->setSpacing(3);
    // Each warning sits in its own row followed by a stretch, so its red background is only as
    // wide as the label's text and stays at the left.
    for (Readout readout : {Readout::VersionMismatch, Readout::DataError}) {
        QLabel* warning = MakeReadout(readout, warnings_, kWarningPixels, true);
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
    // The test readouts fill a grid four to a row. Test readout 5, for example, lands in row 1,
    // column 1.
    for (std::size_t i = 0; i < kTestReadouts; ++i) {
        const int index = static_cast<int>(i);
        tests->addWidget(MakeReadout(TestReadout(i), warnings_, kTestPixels, true), index / 4,
                         index % 4);
    }
    layout->addLayout(tests);
}

void MonitorPanel::ShowReadouts(const Monitor& monitor, bool stale) {
    // Only a new frame rewrites the texts: the placeholders a language switch puts up while the
    // unit is silent must stand until the unit answers again.
    const bool newFrame = monitor.FramesAccepted() != framesShown_;
    const bool greyingChanged = stale != greyed_;
    // Nothing new and no change of greying means nothing to draw, so calling this on every tick
    // costs only these comparisons.
    if (!newFrame && !greyingChanged) {
        return;
    }
    // Both marks are stored before the loop, so the next call compares against this pass.
    framesShown_ = monitor.FramesAccepted();
    greyed_ = stale;
    for (const LabelView& view : monitor.Labels()) {
        QLabel* label = Label(view.readout);
        if (newFrame) {
            label->setText(QString::fromStdString(view.caption));
            // The visibility is optional: a view without one leaves the label as shown or hidden
            // as it was.
            if (view.visible) {
                label->setVisible(*view.visible);
            }
        }
        // The background is reapplied whenever either condition changed; a stale unit forces the
        // neutral button face over the view's colour.
        SetBackground(label, stale ? Colour::ButtonFace : view.colour);
        if (greyingChanged) {
            SetTextGreyed(label, stale);
        }
    }
    if (newFrame) {
        // The bar's value changes only with a new frame; its colour changes only when the greying
        // does, like the labels' text colour.
        speedBar_->SetValue(monitor.RpmGauge());
    }
    if (greyingChanged) {
        SetBarColour(speedBar_, stale ? GreyedColour() : ToQColor(kSpeedBarColour));
    }
}

// Only captions are written. framesShown_ stays as it was, so ShowReadouts keeps these texts until
// the monitor accepts a new frame.
void MonitorPanel::ShowPlaceholders(const MessageTable& messages) {
    for (const LabelView& placeholder : MonitorPlaceholders(messages)) {
        Label(placeholder.readout)->setText(QString::fromStdString(placeholder.caption));
    }
}

void MonitorPanel::ApplyInterlocks(const InterlockState& s) {
    // The bar and the Pickup row are hidden together; the other rows below are only disabled, so
    // they keep their places and texts.
    speedBar_->setVisible(s.ToolControlsVisible);
    Label(Readout::Pickup)->setVisible(s.ToolControlsVisible);
    Label(Readout::KillSwitch)->setEnabled(s.KillSwitchEnabled);
    Label(Readout::Retard)->setEnabled(s.RetardMonitorEnabled);
    Label(Readout::MotorOff)->setEnabled(s.BlockingEnabled);
    Label(Readout::StartLimiter)->setEnabled(s.StartLimiterMonitorEnabled);
    Label(Readout::ClutchMaster)->setEnabled(s.ClutchMonitorEnabled);
    Label(Readout::Polarity)->setEnabled(s.PolarityEnabled);
}

void MonitorPanel::HideAtStartUp(bool testMode) {
    // Both warnings are hidden until a frame raises them; the test values follow testMode.
    Label(Readout::DataError)->hide();
    Label(Readout::VersionMismatch)->hide();
    for (std::size_t i = 0; i < kTestReadouts; ++i) {
        Label(TestReadout(i))->setVisible(testMode);
    }
}

void MonitorPanel::HideVersionWarning() {
    Label(Readout::VersionMismatch)->hide();
}

} // namespace trivox::ui
