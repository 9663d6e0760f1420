/*
 * Builds the curve editor's grid of fifteen speed and advance spinners beside a tool column, and
 * moves the set's curve bytes into and out of them. Show writes the image into the spinners,
 * turning speed bytes into speeds with ByteToRpm, and Gather writes the spinners back through
 * RpmToByte and LowByte. ConnectEditEnds ties each spinner to Edited, so the window gathers the
 * controls after each edit. Field colours have two sources held in members: ShowMark keeps the
 * engine's mark and MarkDifferences keeps the differing bytes. ColourCurveFields merges the two,
 * and the engine's mark wins over the difference colour.
 */
#include "ui/CurveEditorPanel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "params/CurveRanges.h"
#include "params/Interlocks.h"
#include "params/ParameterCodes.h"
#include "ui/SpinnerBytes.h"
#include "ui/StepSpinBox.h"
#include "ui/WidgetFactory.h"
#include "ui/WidgetStyle.h"

namespace trivox::ui {

using namespace trivox::params;

CurveEditorPanel::CurveEditorPanel(QWidget* parent) : QGroupBox(parent) {
    setObjectName("GroupBox6");
    // The mark starts as Window on every point, so nothing is marked; because markShown_ is still
    // false, the first ShowMark colours the fields even when it passes all Window.
    engineMark_.fill(Colour::Window);
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    for (int column : {0, 1}) {
        // Each column of points gets a speed heading and an advance heading: grid columns 0 and 1
        // on the left, 3 and 4 on the right; column 2 is only a gap.
        QLabel* rpm = MakeLabel(QString("LabelRpm%1").arg(column + 1), this);
        QLabel* advance = MakeLabel(QString("LabelAdvance%1").arg(column + 1), this);
        grid->addWidget(rpm, 0, column * 3);
        grid->addWidget(advance, 0, column * 3 + 1);
    }
    // Points 1..10 down the left column, 11..15 down the right one.
    for (int k = 0; k < static_cast<int>(field::kCurvePoints); ++k) {
        const int point = k + 1;
        // The starting speeds: points 1 to 10 get 1000 to 10000, and point 11 gets (11 − 8) × 1000
        // = 3000, up to point 15 at 7000.
        const int initialRpm = point <= 10 ? point * 1000 : (point - 8) * 1000;
        rpm_.at(k) = new StepSpinBox(
            QString("UpDownRpmAdv%1").arg(point), QString("EditRpmAdv%1").arg(point),
            {kCurveRpmMinimum, kCurveRpmMaximum, kCurveRpmStep, initialRpm, true}, this);
        advance_.at(k) = new StepSpinBox(
            QString("UpDownAdvance%1").arg(point), QString("EditAdvance%1").arg(point),
            {kCurveAdvanceMinimum, kCurveAdvanceMaximum, kCurveAdvanceStep, 20, false}, this);
        // k 0..9 fills rows 1..10 on the left and k 10..14 fills rows 1..5 on the right; for
        // example k = 12 goes to row 3, column 3.
        const int row = 1 + (k < 10 ? k : k - 10);
        const int column = k < 10 ? 0 : 3;
        grid->addWidget(rpm_.at(k), row, column);
        grid->addWidget(advance_.at(k), row, column + 1);
    }
    grid->setColumnMinimumWidth(2, 10);

    // The tools start at row 6, column 3, and span 5 rows and 2 columns, right under point 15. Row
    // 11 takes any spare height.
    grid->addLayout(BuildTools(), 6, 3, 5, 2);
    grid->setRowStretch(11, 1);

    // These connections must follow BuildTools, because pointCount_, baseAdvance_ and the two
    // buttons are still nullptr until it runs.
    for (std::size_t k = 0; k < field::kCurvePoints; ++k) {
        ConnectEditEnds(rpm_.at(k), this, &CurveEditorPanel::Edited);
        ConnectEditEnds(advance_.at(k), this, &CurveEditorPanel::Edited);
    }
    ConnectEditEnds(pointCount_, this, &CurveEditorPanel::Edited);
    ConnectEditEnds(baseAdvance_, this, &CurveEditorPanel::Edited);
    // The buttons change no value here; they only ask the window to step the advance, by −1 or +1.
    connect(advanceMinus_, &QPushButton::clicked, this, [this] { emit AdvanceStepAsked(-1); });
    connect(advancePlus_, &QPushButton::clicked, this, [this] { emit AdvanceStepAsked(+1); });
}

// Below the right column: "All" with the advance buttons, the number of points and the base
// advance.
QLayout* CurveEditorPanel::BuildTools() {
    auto* tools = new QVBoxLayout;
    tools->setSpacing(3);
    auto* advanceRow = new QHBoxLayout;
    all_ = new QCheckBox(this);
    all_->setObjectName("CheckBoxIgnAll");
    advanceMinus_ = new QPushButton("-", this);
    advanceMinus_->setObjectName("BitBtnAdvMinus");
    advancePlus_ = new QPushButton("+", this);
    advancePlus_->setObjectName("BitBtnAdvPlus");
    advanceRow->addWidget(all_);
    for (QPushButton* button : {advanceMinus_, advancePlus_}) {
        button->setFont(FontOfPixelHeight(19));
        // A click leaves the focus in the field being edited, as the tool bar's buttons do.
        button->setFocusPolicy(Qt::TabFocus);
        // Width is the button's hint height plus 8, which keeps the one-character buttons close to
        // square.
        button->setFixedWidth(button->sizeHint().height() + 8);
        ShowHintAsToolTip(button);
        advanceRow->addWidget(button);
    }
    advanceRow->addStretch(1);
    for (QWidget* widget : std::initializer_list<QWidget*>{all_, advanceMinus_, advancePlus_}) {
        // These are the three widgets that ApplyInterlocks shows or hides through
        // ToolControlsVisible.
        RetainSizeWhenHidden(widget);
    }
    tools->addLayout(advanceRow);
    tools->addSpacing(4);
    tools->addWidget(MakeLabel("LabelPocetBodu", this));
    // Number of points: 1 to 15 in steps of 1, starting at 3. The base advance below runs 0 to 40
    // and starts at 40.
    pointCount_ = new StepSpinBox("UpDownPocetBodu", "EditPocetBodu", {1, 15, 1, 3, true}, this);
    tools->addWidget(pointCount_, 0, Qt::AlignLeft);
    tools->addSpacing(4);
    tools->addWidget(MakeLabel("LabelBaseAdv", this));
    baseAdvance_ = new StepSpinBox("UpDownBaseAdv", "EditBaseAdv", {0, 40, 1, 40, true}, this);
    tools->addWidget(baseAdvance_, 0, Qt::AlignLeft);
    tools->addStretch(1);
    return tools;
}

void CurveEditorPanel::Show(const DeviceImage& image) {
    // Only the speed bytes need converting; the point count, base advance and advances are shown
    // as the raw byte value.
    pointCount_->setValue(image[field::PocetBodu]);
    baseAdvance_->setValue(image[field::BaseAdv]);
    for (std::size_t k = 0; k < field::kCurvePoints; ++k) {
        rpm_.at(k)->setValue(ByteToRpm(image[field::RpmAdv(k)]));
        advance_.at(k)->setValue(image[field::Advance(k)]);
    }
}

void CurveEditorPanel::Gather(DeviceImage& image) const {
    // This mirrors Show field for field, so a Show followed by a Gather puts the same bytes back
    // wherever the byte conversions round-trip.
    image[field::PocetBodu] = LowByte(Position(pointCount_));
    image[field::BaseAdv] = LowByte(Position(baseAdvance_));
    for (std::size_t k = 0; k < field::kCurvePoints; ++k) {
        image[field::RpmAdv(k)] = RpmToByte(Position(rpm_.at(k)));
        image[field::Advance(k)] = LowByte(Position(advance_.at(k)));
    }
}

// A point's speed and advance spinners always share their field visibility and their spinner
// visibility, both indexed by the point.
void CurveEditorPanel::ApplyInterlocks(const InterlockState& state) {
    for (std::size_t k = 0; k < field::kCurvePoints; ++k) {
        for (StepSpinBox* spinner : {rpm_.at(k), advance_.at(k)}) {
            spinner->setVisible(state.CurveFieldVisible.at(k));
            spinner->SetSpinnerVisible(state.CurveSpinnerVisible.at(k));
        }
    }
    for (QWidget* tool : std::initializer_list<QWidget*>{all_, advanceMinus_, advancePlus_}) {
        tool->setVisible(state.ToolControlsVisible);
    }
    // The point count and the base advance stay visible in every case; only their arrows follow
    // ToolControlsVisible.
    for (StepSpinBox* spinner : {pointCount_, baseAdvance_}) {
        spinner->SetSpinnerVisible(state.ToolControlsVisible);
    }
}

// at() throws std::out_of_range when point is kCurvePoints or more.
void CurveEditorPanel::SetPoint(std::size_t point, int rpm, int advance) {
    rpm_.at(point)->setValue(rpm);
    advance_.at(point)->setValue(advance);
}

bool CurveEditorPanel::AllPointsTicked() const {
    return all_->isChecked();
}

void CurveEditorPanel::SetAllPointsTicked(bool ticked) {
    all_->setChecked(ticked);
}

void CurveEditorPanel::ShowMark(const std::array<Colour, field::kCurvePoints>& colours) {
    // The early return needs markShown_, so an unchanged mark is skipped only after the fields
    // have been coloured once.
    if (colours == engineMark_ && markShown_) {
        return; // called every tick: nothing to write while the engine stays on its point
    }
    engineMark_ = colours;
    markShown_ = true;
    ColourCurveFields();
}

void CurveEditorPanel::ColourCurveFields() {
    const auto& colours = engineMark_;
    // Example: if point 3 carries a mark colour, both its fields take that colour. If it carries
    // Window but its speed byte differs, its speed field turns kDifferenceColour; otherwise it
    // goes back to Window.
    auto colourOf = [&](std::size_t k, std::size_t imageByte) {
        if (colours.at(k) != Colour::Window) {
            return colours.at(k);
        }
        return differing_.at(imageByte) ? kDifferenceColour : Colour::Window;
    };
    for (std::size_t k = 0; k < field::kCurvePoints; ++k) {
        SetFieldColour(rpm_.at(k), colourOf(k, field::RpmAdv(k)));
        SetFieldColour(advance_.at(k), colourOf(k, field::Advance(k)));
    }
}

// The point count and the base advance get only the difference colour, never the engine's mark.
// The curve fields are recoloured at once, so new differences show even when the mark has not
// changed.
void CurveEditorPanel::MarkDifferences(const DifferingBytes& differing) {
    differing_ = differing;
    SetFieldColour(pointCount_,
                   differing.at(field::PocetBodu) ? kDifferenceColour : Colour::Window);
    SetFieldColour(baseAdvance_, differing.at(field::BaseAdv) ? kDifferenceColour : Colour::Window);
    ColourCurveFields();
}

} // namespace trivox::ui
