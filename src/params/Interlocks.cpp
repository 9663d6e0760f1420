/*
 * Derives the window's control states from a parameter set and from two settings that live outside
 * it. An input function enables its monitor row and its setting when either input byte holds it.
 * The keying byte decides whether the keying choices can be edited. Printing hides every spinner,
 * but the fields themselves stay visible.
 */
#include "params/Interlocks.h"

#include "params/ParameterCodes.h"

namespace trivox::params {

InterlockState ComputeInterlocks(const DeviceImage& image, const InterlockInputs& inputs) {
    const std::uint8_t input1 = image[field::Input1];
    const std::uint8_t input2 = image[field::Input2];
    const bool printing = inputs.Printing;
    auto eitherInput = [&](std::uint8_t function) {
        return input1 == function || input2 == function;
    };
    const bool clutchIn = eitherInput(InputClutchMaster);
    const bool retardIn = eitherInput(InputRetard);
    const bool startLimiterIn = eitherInput(InputStartLimiter);
    const bool standardKeying = image[field::Bike] == 0;

    InterlockState state;
    state.WindowWhite = printing;
    // A count above 15 (possible from a file) shows all points.
    const std::size_t pointsInUse = image[field::PocetBodu];
    for (std::size_t k = 0; k < field::kCurvePoints; ++k) {
        // For example, a count of 2 shows points 1 and 2, and a count of 0 shows none.
        state.CurveFieldVisible.at(k) = k < pointsInUse;
        state.CurveSpinnerVisible.at(k) = k < pointsInUse && !printing;
    }
    state.ToolControlsVisible = !printing;
    state.ProgramAfterChangeColour =
        inputs.ProgramAfterChangeTicked ? Colour::Red : Colour::ButtonFace;
    state.NoReadingColour = image[field::ZakazCteni] != 0 ? Colour::Red : Colour::ButtonFace;

    // The shared code means kill switch on Input1 and blocking on Input2, so each row looks only
    // at its own input.
    state.KillSwitchEnabled = input1 == InputKillOrBlocking;
    state.BlockingEnabled = input2 == InputKillOrBlocking;
    state.RetardMonitorEnabled = retardIn;
    state.StartLimiterMonitorEnabled = startLimiterIn;
    state.ClutchMonitorEnabled = clutchIn;

    state.PocPalcuEnabled = standardKeying;
    state.PolarityEnabled = standardKeying;

    state.StartLimiterEnabled = startLimiterIn;
    state.StartLimiterSpinnerVisible = startLimiterIn && !printing;
    state.RetardEnabled = retardIn;
    state.RetardSpinnerVisible = retardIn && !printing;
    state.ClutchEnabled = clutchIn;
    state.ClutchSpinnersVisible = clutchIn && !printing;
    return state;
}

} // namespace trivox::params
