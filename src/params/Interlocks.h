#pragma once
// Which controls are enabled, visible and coloured for a parameter set. The window applies the
// result; the rules live here so that they are tested without a display.

#include <array>

#include "params/Colour.h"
#include "params/DeviceImage.h"
#include "params/ParameterFields.h"

namespace trivox::params {

struct InterlockInputs {
    bool Printing = false;
    bool ProgramAfterChangeTicked = false; // CheckBoxProgHned is not part of the parameter set
};

struct InterlockState {
    bool WindowWhite = false; // white page while printing, else the button face

    std::array<bool, field::kCurvePoints> CurveFieldVisible{};
    std::array<bool, field::kCurvePoints> CurveSpinnerVisible{};

    // The spinners without a rule of their own, the tool bar, the gauge, the logo, the status bar
    // and the check boxes: hidden on the printed sheet.
    bool ToolControlsVisible = true;

    Colour ProgramAfterChangeColour = Colour::ButtonFace;
    Colour NoReadingColour = Colour::ButtonFace;

    // Monitor rows that only mean something when an input has that function.
    bool KillSwitchEnabled = false;
    bool BlockingEnabled = false;
    bool RetardMonitorEnabled = false;
    bool StartLimiterMonitorEnabled = false;
    bool ClutchMonitorEnabled = false;

    // Standard keying only: the other keyings fix these two themselves.
    bool PocPalcuEnabled = true;
    bool PolarityEnabled = true;

    bool StartLimiterEnabled = false;
    bool StartLimiterSpinnerVisible = false;
    bool RetardEnabled = false;
    bool RetardSpinnerVisible = false;
    bool ClutchEnabled = false;
    bool ClutchSpinnersVisible = false;

    friend bool operator==(const InterlockState&, const InterlockState&) = default;
};

InterlockState ComputeInterlocks(const DeviceImage& image, const InterlockInputs& inputs);

} // namespace trivox::params
