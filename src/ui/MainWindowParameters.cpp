// The parameter set onto the controls and back, and the interlocks applied to the widgets. The
// conversions and the rules themselves are the core's.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

#include "link/LinkController.h"
#include "params/Interlocks.h"
#include "params/KeyingRule.h"
#include "params/ParameterCodes.h"
#include "ui/LogoWidget.h"
#include "ui/MainWindow.h"
#include "ui/RadioGroup.h"
#include "ui/StepSpinBox.h"
#include "ui/WidgetStyle.h"

namespace trivox {

namespace {

// A spinner's position as the unit's arithmetic sees it: signed 16 bits.
int Position(const StepSpinBox* spinner) {
    return static_cast<std::int16_t>(spinner->value());
}

std::uint8_t LowByte(int value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

// A choice control with nothing selected stands for a byte no item stands for: keep that byte.
void GatherChoice(std::uint8_t& byte, int selected) {
    if (selected >= 0) {
        byte = LowByte(selected);
    }
}

} // namespace

void TFormHlav::GatherControls() {
    DeviceImage& p = image_;
    if (comboBoxBike_->currentIndex() >= 0) {
        p[field::Bike] = BikeCodeFromItem(comboBoxBike_->currentIndex());
    }
    p[field::PocetBodu] = LowByte(Position(upDownPocetBodu_));
    p[field::BaseAdv] = LowByte(Position(upDownBaseAdv_));
    p[field::Omez1] = RpmToByte(Position(upDownOmez1_));
    p[field::Omez2] = RpmToByte(Position(upDownOmez2_));
    p[field::Retard] = LowByte(Position(upDownRetard_));

    // The keyings of particular models fix the ignitions per revolution and the polarity.
    switch (ApplyKeyingRule(p)) {
    case KeyingEffect::UserChooses:
        if (comboBoxPocPalcu_->currentIndex() >= 0) {
            p[field::PocPalcu] = PocPalcuCodeFromItem(comboBoxPocPalcu_->currentIndex());
        }
        GatherChoice(p[field::Polarita], radioGroupPolarita_->ItemIndex());
        break;
    case KeyingEffect::Fixed:
        comboBoxPocPalcu_->setCurrentIndex(PocPalcuItemFromCode(p[field::PocPalcu]));
        radioGroupPolarita_->SetItemIndex(p[field::Polarita]);
        break;
    case KeyingEffect::Kept:
        break;
    }

    p[field::LedRazeni] = RpmToByte(Position(upDownLedRazeni_));
    p[field::Clutch1] = MsToByte(Position(upDownClutch1_));
    p[field::Clutch2] = MsToByte(Position(upDownClutch2_));
    GatherChoice(p[field::Input1], radioGroupInput1_->ItemIndex());
    GatherChoice(p[field::Input2], radioGroupInput2_->ItemIndex());
    p[field::ZakazCteni] = checkBoxZakazCteni_->isChecked() ? 1 : 0;
    p[field::RpmPulsu] = LowByte(Position(upDownRpmPulsu_));
    p[field::RpmKorekce] = CorrectionToByte(Position(upDownRpmKorekce_));
    p[field::RevOutLedRazeni] = checkBoxRevOutLedRazeni_->isChecked() ? 1 : 0;
    for (std::size_t k = 0; k < field::kCurvePoints; ++k) {
        p[field::RpmAdv(k)] = RpmToByte(Position(rpmUpDowns_.at(k)));
        p[field::Advance(k)] = LowByte(Position(advanceUpDowns_.at(k)));
    }
}

void TFormHlav::ShowParameterSet() {
    const DeviceImage& p = image_;
    // The spinners show the value within their ranges; the byte itself is not changed by showing.
    // A keying code without an item selects nothing, so that gathering keeps the code instead of
    // storing whichever item was selected before.
    comboBoxBike_->setCurrentIndex(BikeItemFromCode(p[field::Bike]).value_or(-1));
    upDownPocetBodu_->setValue(p[field::PocetBodu]);
    upDownBaseAdv_->setValue(p[field::BaseAdv]);
    upDownOmez1_->setValue(ByteToRpm(p[field::Omez1]));
    upDownOmez2_->setValue(ByteToRpm(p[field::Omez2]));
    upDownRetard_->setValue(p[field::Retard]);
    radioGroupPolarita_->SetItemIndex(p[field::Polarita]);
    // Codes 4 and above have no item either: shown unselected, kept by gathering.
    const std::uint8_t ignitions = p[field::PocPalcu];
    comboBoxPocPalcu_->setCurrentIndex(ignitions < kPocPalcuItems ? PocPalcuItemFromCode(ignitions)
                                                                  : -1);
    upDownLedRazeni_->setValue(ByteToRpm(p[field::LedRazeni]));
    upDownClutch1_->setValue(ByteToMs(p[field::Clutch1]));
    upDownClutch2_->setValue(ByteToMs(p[field::Clutch2]));
    radioGroupInput1_->SetItemIndex(p[field::Input1]);
    radioGroupInput2_->SetItemIndex(p[field::Input2]);
    checkBoxZakazCteni_->setChecked(p[field::ZakazCteni] != 0);
    upDownRpmPulsu_->setValue(p[field::RpmPulsu]);
    upDownRpmKorekce_->setValue(ByteToCorrection(p[field::RpmKorekce]));
    checkBoxRevOutLedRazeni_->setChecked(p[field::RevOutLedRazeni] != 0);
    for (std::size_t k = 0; k < field::kCurvePoints; ++k) {
        rpmUpDowns_.at(k)->setValue(ByteToRpm(p[field::RpmAdv(k)]));
        advanceUpDowns_.at(k)->setValue(p[field::Advance(k)]);
    }
    ApplyInterlocks();
}

void TFormHlav::ApplyInterlocks() {
    const InterlockState s =
        ComputeInterlocks(image_, {.Printing = printing_,
                                   .ProgramAfterChangeTicked = checkBoxProgHned_->isChecked()});

    SetBackground(centralWidget(), s.WindowWhite ? Colour::Window : Colour::ButtonFace);
    for (std::size_t k = 0; k < field::kCurvePoints; ++k) {
        for (StepSpinBox* spinner : {rpmUpDowns_.at(k), advanceUpDowns_.at(k)}) {
            spinner->setVisible(s.CurveFieldVisible.at(k));
            spinner->SetSpinnerVisible(s.CurveSpinnerVisible.at(k));
        }
    }
    SetBackground(checkBoxProgHned_, s.ProgramAfterChangeColour);

    for (QWidget* widget : std::initializer_list<QWidget*>{
             gaugeRpm_, checkBoxProgHned_, checkBoxZakazCteni_, statusBar1_, imageLogo_,
             groupBoxToolBar_, checkBoxIgnAll_, Control("LabelSnimac")}) {
        widget->setVisible(s.ToolControlsVisible);
    }
    for (StepSpinBox* spinner :
         {upDownBaseAdv_, upDownOmez2_, upDownLedRazeni_, upDownPocetBodu_}) {
        spinner->SetSpinnerVisible(s.ToolControlsVisible);
    }

    Control("LabelKillSwitch")->setEnabled(s.KillSwitchEnabled);
    Control("LabelMonRetard")->setEnabled(s.RetardMonitorEnabled);
    Control("LabelBlocking")->setEnabled(s.BlockingEnabled);
    Control("LabelMonStartLimiterOut")->setEnabled(s.StartLimiterMonitorEnabled);
    Control("LabelClutchMon")->setEnabled(s.ClutchMonitorEnabled);
    comboBoxPocPalcu_->setEnabled(s.PocPalcuEnabled);

    upDownOmez1_->setEnabled(s.StartLimiterEnabled);
    Control("LabelOmez1")->setEnabled(s.StartLimiterEnabled);
    upDownOmez1_->SetSpinnerVisible(s.StartLimiterSpinnerVisible);
    upDownRetard_->setEnabled(s.RetardEnabled);
    Control("LabelRetard")->setEnabled(s.RetardEnabled);
    upDownRetard_->SetSpinnerVisible(s.RetardSpinnerVisible);
    for (StepSpinBox* spinner : {upDownClutch1_, upDownClutch2_}) {
        spinner->setEnabled(s.ClutchEnabled);
        spinner->SetSpinnerVisible(s.ClutchSpinnersVisible);
    }
    Control("LabelClutch1")->setEnabled(s.ClutchEnabled);
    Control("LabelClutch2")->setEnabled(s.ClutchEnabled);
    radioGroupPolarita_->setEnabled(s.PolarityEnabled);
    Control("LabelPolaritaMer")->setEnabled(s.PolarityEnabled);
    SetBackground(checkBoxZakazCteni_, s.NoReadingColour);

    const IdentificationTexts& identification = controller_->Identification();
    labelVerze_[0]->setText(QString::fromLatin1(identification.VersionText));
    labelVerze_[1]->setText(QString::fromLatin1(identification.DateText));
    labelVerze_[2]->setText(QString::fromLatin1(identification.TimeText));
}

} // namespace trivox
