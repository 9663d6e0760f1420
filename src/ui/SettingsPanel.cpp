/*
 * Builds the settings controls in a signals area and a limits area, and moves values between them
 * and a DeviceImage. Show writes the image's bytes into the controls with the lists' signals
 * blocked, and Gather converts the controls back into bytes. Gather keeps any byte that no item
 * stands for and lets the keying rule decide the ignitions and polarity bytes. Edits reach the
 * outside through Edited, CheckBoxReleased and ChoiceMade, which are connected once both areas
 * exist. MarkDifferences colours the controls whose bytes differ, and ApplyInterlocks enables,
 * hides or colours controls from an InterlockState.
 */
#include "ui/SettingsPanel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "params/Interlocks.h"
#include "params/KeyingRule.h"
#include "params/ParameterCodes.h"
#include "ui/RadioGroup.h"
#include "ui/ReleaseCheckBox.h"
#include "ui/SpinnerBytes.h"
#include "ui/StepSpinBox.h"
#include "ui/WidgetFactory.h"
#include "ui/WidgetStyle.h"

namespace trivox::ui {

using namespace trivox::params;

namespace {

// A choice control with nothing selected stands for a byte no item stands for: keep that byte.
void GatherChoice(std::uint8_t& byte, int selected) {
    // A selected value of -1 leaves the byte untouched. For example, an Input1 byte with no
    // matching item shows all buttons unchecked, and gathering then writes the same byte back.
    if (selected >= 0) {
        byte = LowByte(selected);
    }
}

// Items without text yet: the language fills them, the count is what the codes need now.
QStringList BlankItems(int count) {
    // The list holds count empty strings, one for each item a code needs.
    return QStringList(count, QString());
}

// A pick-only list no wider than 18 characters: the dropped-down list shows the items whole.
QComboBox* MakeList(const QString& name, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    // Up to 30 items show before the dropped-down list scrolls; the box itself is sized for 18
    // characters, not for its longest item.
    list->setMaxVisibleItems(30);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(18);
    ShowHintAsToolTip(list);
    return list;
}

} // namespace

SettingsPanel::SettingsPanel(QWidget* parent) {
    // Built in this order so that Tab walks the signals column before the limits column.
    BuildSignalsArea(parent);
    BuildLimitsArea(parent);
    // Connecting has to come after both builders, because it reads the control pointers they set.
    ConnectEditSignals();
}

void SettingsPanel::ConnectEditSignals() {
    for (StepSpinBox* spinner :
         {startLimiter_, limiter_, retard_, tachometerPulses_, tachometerCorrection_}) {
        // These five spinners report an edit only when ConnectEditEnds says it has ended.
        ConnectEditEnds(spinner, this, &SettingsPanel::Edited);
    }
    // Showing and gathering block the lists' signals: only the user's choice is an edit.
    for (QComboBox* list : {bike_, ignitions_}) {
        // currentIndexChanged also fires when code sets the index, which is why Show and Gather
        // hold signal blockers.
        connect(list, &QComboBox::currentIndexChanged, this, &SettingsPanel::Edited);
    }
    for (ReleaseCheckBox* box : {noReading_, programAfterChange_, reverseShiftLight_}) {
        // The check boxes report only a mouse release, after the click has toggled them.
        connect(box, &ReleaseCheckBox::MouseReleased, this, &SettingsPanel::CheckBoxReleased);
    }
    // Each group is paired with the image byte it stands for. Choosing the second Input1 item, for
    // instance, emits ChoiceMade(field::Input1, 1).
    const std::pair<RadioGroup*, std::size_t> groups[] = {
        {polarity_, field::Polarita}, {input1_, field::Input1}, {input2_, field::Input2}};
    for (const auto& [group, imageByte] : groups) {
        connect(group, &RadioGroup::ItemChosen, this,
                [this, imageByte](int item) { emit ChoiceMade(imageByte, item); });
    }
}

void SettingsPanel::BuildSignalsArea(QWidget* parent) {
    signalsArea_ = new QWidget(parent);
    QVBoxLayout* layout = MakeColumnLayout(signalsArea_);
    // The item counts follow the codes; the texts stay empty until the language fills them.
    polarity_ = new RadioGroup("RadioGroupPolarita", BlankItems(kPolaritaChoices), signalsArea_);
    input1_ = new RadioGroup("RadioGroupInput1", BlankItems(kInputChoices), signalsArea_);
    input2_ = new RadioGroup("RadioGroupInput2", BlankItems(kInputChoices), signalsArea_);
    layout->addWidget(polarity_);
    layout->addWidget(input1_);
    layout->addWidget(input2_);

    QGroupBox* tachometer = MakeFrame("GroupBoxRpm", signalsArea_);
    auto* grid = new QGridLayout(tachometer);
    tachometerPulses_ =
        new StepSpinBox("UpDownRpmPulsu", "EditRpmPulsu", {1, 6, 1, 1, true}, tachometer);
    tachometerCorrection_ =
        new StepSpinBox("UpDownRpmKorekce", "EditRpmKorekce", {-60, 60, 1, 0, true}, tachometer);
    // Each field takes a grid row of its own, and stretching column 1 gives the spare width to
    // that column.
    AddFieldRow(grid, 0, tachometerPulses_, MakeLabel("LabelRpmPulsu", tachometer));
    AddFieldRow(grid, 1, tachometerCorrection_, MakeLabel("LabelRpmKorekce", tachometer));
    grid->setColumnStretch(1, 1);
    layout->addWidget(tachometer);
}

void SettingsPanel::BuildLimitsArea(QWidget* parent) {
    limitsArea_ = new QWidget(parent);
    QVBoxLayout* layout = MakeColumnLayout(limitsArea_);

    QGroupBox* settings = MakeFrame("GroupBox2", limitsArea_);
    auto* grid = new QGridLayout(settings);
    grid->setVerticalSpacing(3);
    bike_ = MakeList("ComboBoxBike", settings);
    // The bike items get their texts here from kBikeItems, converted with each text's explicit
    // size, rather than as blank items for the language to fill.
    for (const BikeItem& item : kBikeItems) {
        bike_->addItem(QString::fromUtf8(item.text.data(), item.text.size()));
    }
    ignitions_ = MakeList("ComboBoxPocPalcu", settings);
    ignitions_->addItems(BlankItems(kPocPalcuItems));
    // Both lists span the grid's two columns, above the field rows.
    grid->addWidget(bike_, 0, 0, 1, 2);
    grid->addWidget(ignitions_, 1, 0, 1, 2);

    startLimiter_ =
        new StepSpinBox("UpDownOmez1", "EditOmez1", {999, 25000, 100, 15000, true}, settings);
    limiter_ =
        new StepSpinBox("UpDownOmez2", "EditOmez2", {999, 25000, 100, 15000, true}, settings);
    retard_ = new StepSpinBox("UpDownRetard", "EditRetard", {0, 25, 1, 0, true}, settings);
    clutchTime_ =
        new StepSpinBox("UpDownClutch1", "EditClutch1", {0, 2500, 10, 2500, true}, settings);
    clutchPause_ =
        new StepSpinBox("UpDownClutch2", "EditClutch2", {0, 2500, 10, 2500, true}, settings);
    // These labels are kept because ApplyInterlocks enables and disables them together with their
    // spinners; the limiter's label is not kept.
    startLimiterLabel_ = MakeLabel("LabelOmez1", settings);
    retardLabel_ = MakeLabel("LabelRetard", settings);
    clutchTimeLabel_ = MakeLabel("LabelClutch1", settings);
    clutchPauseLabel_ = MakeLabel("LabelClutch2", settings);
    AddFieldRow(grid, 2, startLimiter_, startLimiterLabel_);
    AddFieldRow(grid, 3, limiter_, MakeLabel("LabelOmez2", settings));
    AddFieldRow(grid, 4, retard_, retardLabel_);
    AddFieldRow(grid, 5, clutchTime_, clutchTimeLabel_);
    AddFieldRow(grid, 6, clutchPause_, clutchPauseLabel_);

    noReading_ = new ReleaseCheckBox(settings);
    noReading_->setObjectName("CheckBoxZakazCteni");
    programAfterChange_ = new ReleaseCheckBox(settings);
    programAfterChange_->setObjectName("CheckBoxProgHned");
    ShowHintAsToolTip(programAfterChange_);
    // ApplyInterlocks shows and hides these two boxes.
    for (ReleaseCheckBox* box : {noReading_, programAfterChange_}) {
        RetainSizeWhenHidden(box);
    }
    grid->addWidget(noReading_, 7, 0, 1, 2);
    grid->addWidget(programAfterChange_, 8, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    layout->addWidget(settings);

    QGroupBox* shiftLight = MakeFrame("GroupBox1", limitsArea_);
    auto* shiftGrid = new QGridLayout(shiftLight);
    shiftGrid->setVerticalSpacing(3);
    shiftLight_ = new StepSpinBox("UpDownLedRazeni", "EditLedRazeni",
                                  {1000, 25000, 100, 15000, true}, shiftLight);
    AddFieldRow(shiftGrid, 0, shiftLight_, MakeLabel("LabelLedRazeni", shiftLight));
    reverseShiftLight_ = new ReleaseCheckBox(shiftLight);
    reverseShiftLight_->setObjectName("CheckBoxRevOutLedRazeni");
    shiftGrid->addWidget(reverseShiftLight_, 1, 0, 1, 2);
    shiftGrid->setColumnStretch(1, 1);
    layout->addWidget(shiftLight);
}

void SettingsPanel::FitListsToItems() {
    // The dropped-down view is made at least as wide as the widest item in column 0, so items show
    // whole even though the box is sized for 18 characters. The width is measured at the time of
    // the call.
    ignitions_->view()->setMinimumWidth(ignitions_->view()->sizeHintForColumn(0));
}

void SettingsPanel::Show(const DeviceImage& image) {
    // The spinners show the value within their ranges; the byte itself is not changed by showing.
    // A keying code without an item selects nothing, so that gathering keeps the code instead of
    // storing whichever item was selected before.
    const QSignalBlocker bikeBlocker(bike_);
    const QSignalBlocker ignitionsBlocker(ignitions_);
    // A bike code without an item maps to -1, which selects nothing.
    bike_->setCurrentIndex(BikeItemFromCode(image[field::Bike]).value_or(-1));
    startLimiter_->setValue(ByteToRpm(image[field::Omez1]));
    limiter_->setValue(ByteToRpm(image[field::Omez2]));
    retard_->setValue(image[field::Retard]);
    // The raw byte is used as the item index; an index with no button leaves the group unchecked,
    // and SetItemIndex emits no ItemChosen.
    polarity_->SetItemIndex(image[field::Polarita]);
    // Codes 4 and above have no item either: shown unselected, kept by gathering.
    const std::uint8_t ignitions = image[field::PocPalcu];
    // The code is checked against the item count before it is mapped to an item, so an unknown
    // code selects nothing.
    ignitions_->setCurrentIndex(ignitions < kPocPalcuItems ? PocPalcuItemFromCode(ignitions) : -1);
    shiftLight_->setValue(ByteToRpm(image[field::LedRazeni]));
    clutchTime_->setValue(ByteToMs(image[field::Clutch1]));
    clutchPause_->setValue(ByteToMs(image[field::Clutch2]));
    input1_->SetItemIndex(image[field::Input1]);
    input2_->SetItemIndex(image[field::Input2]);
    // Any nonzero byte ticks the box. Gather writes 1 back, so a stored 2 becomes 1 after one Show
    // and Gather.
    noReading_->setChecked(image[field::ZakazCteni] != 0);
    tachometerPulses_->setValue(image[field::RpmPulsu]);
    tachometerCorrection_->setValue(ByteToCorrection(image[field::RpmKorekce]));
    reverseShiftLight_->setChecked(image[field::RevOutLedRazeni] != 0);
}

// Bytes that no control covers are left as they are in the image.
void SettingsPanel::Gather(DeviceImage& image) {
    // With no bike selected, the stored code is kept.
    if (bike_->currentIndex() >= 0) {
        image[field::Bike] = BikeCodeFromItem(bike_->currentIndex());
    }
    image[field::Omez1] = RpmToByte(Position(startLimiter_));
    image[field::Omez2] = RpmToByte(Position(limiter_));
    image[field::Retard] = LowByte(Position(retard_));

    // The rule runs after the bike byte has been written, so it sees the bike just chosen. With
    // UserChooses, the ignitions and polarity come from their controls. With Fixed, the controls
    // are set from the bytes as the rule left them. With Kept, neither the bytes nor the controls
    // change.
    switch (ApplyKeyingRule(image)) {
    case KeyingEffect::UserChooses:
        if (ignitions_->currentIndex() >= 0) {
            image[field::PocPalcu] = PocPalcuCodeFromItem(ignitions_->currentIndex());
        }
        GatherChoice(image[field::Polarita], polarity_->ItemIndex());
        break;
    case KeyingEffect::Fixed: {
        // The blocker keeps this index change from counting as an edit.
        const QSignalBlocker blocker(ignitions_);
        ignitions_->setCurrentIndex(PocPalcuItemFromCode(image[field::PocPalcu]));
        // Setting the radio group from code emits no ItemChosen, so it needs no blocker.
        polarity_->SetItemIndex(image[field::Polarita]);
        break;
    }
    case KeyingEffect::Kept:
        break;
    }

    image[field::LedRazeni] = RpmToByte(Position(shiftLight_));
    image[field::Clutch1] = MsToByte(Position(clutchTime_));
    image[field::Clutch2] = MsToByte(Position(clutchPause_));
    GatherChoice(image[field::Input1], input1_->ItemIndex());
    GatherChoice(image[field::Input2], input2_->ItemIndex());
    // The check boxes store 1 or 0.
    image[field::ZakazCteni] = noReading_->isChecked() ? 1 : 0;
    image[field::RpmPulsu] = LowByte(Position(tachometerPulses_));
    image[field::RpmKorekce] = CorrectionToByte(Position(tachometerCorrection_));
    image[field::RevOutLedRazeni] = reverseShiftLight_->isChecked() ? 1 : 0;
}

// differing is indexed by image byte; at() throws for an index outside it.
void SettingsPanel::MarkDifferences(const DifferingBytes& differing) {
    const std::pair<StepSpinBox*, std::size_t> fields[] = {
        {startLimiter_, field::Omez1},
        {limiter_, field::Omez2},
        {retard_, field::Retard},
        {clutchTime_, field::Clutch1},
        {clutchPause_, field::Clutch2},
        {tachometerPulses_, field::RpmPulsu},
        {tachometerCorrection_, field::RpmKorekce},
        {shiftLight_, field::LedRazeni},
    };
    for (const auto& [spinner, imageByte] : fields) {
        // Spinners are marked through their field colour; the choice controls below are marked
        // through their background.
        SetFieldColour(spinner, differing.at(imageByte) ? kDifferenceColour : Colour::Window);
    }
    // The red of a ticked "No Reading" belongs to the interlocks and stays.
    const bool noReadingRed = noReading_->isChecked();
    const std::pair<QWidget*, std::size_t> choices[] = {
        {bike_, field::Bike},
        {ignitions_, field::PocPalcu},
        {polarity_, field::Polarita},
        {input1_, field::Input1},
        {input2_, field::Input2},
        {reverseShiftLight_, field::RevOutLedRazeni},
        {noReadingRed ? nullptr : noReading_, field::ZakazCteni},
    };
    // The nullptr entry skips No Reading when it is ticked, so its interlock colour is not
    // overwritten.
    for (const auto& [control, imageByte] : choices) {
        if (control != nullptr) {
            SetBackground(control,
                          differing.at(imageByte) ? kDifferenceColour : Colour::ButtonFace);
        }
    }
}

bool SettingsPanel::ProgramAfterChangeTicked() const {
    return programAfterChange_->isChecked();
}

void SettingsPanel::ApplyInterlocks(const InterlockState& s) {
    SetBackground(programAfterChange_, s.ProgramAfterChangeColour);
    SetBackground(noReading_, s.NoReadingColour);
    // Both boxes appear and vanish with the tool controls.
    for (ReleaseCheckBox* box : {programAfterChange_, noReading_}) {
        box->setVisible(s.ToolControlsVisible);
    }
    // The limiter and the shift light change only their spinners' visibility; they are never
    // disabled here.
    for (StepSpinBox* spinner : {limiter_, shiftLight_}) {
        spinner->SetSpinnerVisible(s.ToolControlsVisible);
    }
    ignitions_->setEnabled(s.PocPalcuEnabled);
    polarity_->setEnabled(s.PolarityEnabled);

    startLimiter_->setEnabled(s.StartLimiterEnabled);
    // Each label is enabled together with its field, so the label greys out along with it.
    startLimiterLabel_->setEnabled(s.StartLimiterEnabled);
    startLimiter_->SetSpinnerVisible(s.StartLimiterSpinnerVisible);
    retard_->setEnabled(s.RetardEnabled);
    retardLabel_->setEnabled(s.RetardEnabled);
    retard_->SetSpinnerVisible(s.RetardSpinnerVisible);
    for (StepSpinBox* spinner : {clutchTime_, clutchPause_}) {
        spinner->setEnabled(s.ClutchEnabled);
        spinner->SetSpinnerVisible(s.ClutchSpinnersVisible);
    }
    // The clutch labels follow the same flag as the two clutch spinners.
    clutchTimeLabel_->setEnabled(s.ClutchEnabled);
    clutchPauseLabel_->setEnabled(s.ClutchEnabled);
}

} // namespace trivox::ui
