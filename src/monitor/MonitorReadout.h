#pragma once
// What the monitor shows, as plain data the window copies onto its widgets.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "params/Colour.h"

namespace trivox::monitor {

// Every place the monitor writes to, in the order of kReadoutObjectNames.
enum class Readout : std::uint8_t {
    Rpm,
    Advance,
    Voltage,
    StartLimiter,
    Limiter,
    ShiftLight,
    ClutchMaster,
    Retard,
    MotorOff,
    KillSwitch,
    Input1,
    Input2,
    Pickup,
    Polarity,
    VersionMismatch,
    DataError,
    ProgramCount,
    Test1,
    Test2,
    Test3,
    Test4,
    Test5,
    Test6,
    Test7,
    Test8,
};

// The object name of each readout's label, the name tools and tests find it by.
inline constexpr std::array<std::string_view, 25> kReadoutObjectNames{
    "LabelRpm",
    "LabelMon_Advance",
    "LabelNapeti",
    "LabelMonStartLimiterOut",
    "LabelMonHardLimiter",
    "LabelMonLedRazeni",
    "LabelClutchMon",
    "LabelMonRetard",
    "LabelBlocking",
    "LabelKillSwitch",
    "LabelMonInput1In",
    "LabelMonInput2In",
    "LabelSnimac",
    "LabelPolaritaMer",
    "LabelVersion",
    "LabelEeDataErr",
    "LabelPocetProgramovani",
    "LabelTest1",
    "LabelTest2",
    "LabelTest3",
    "LabelTest4",
    "LabelTest5",
    "LabelTest6",
    "LabelTest7",
    "LabelTest8",
};
inline constexpr std::size_t kReadoutCount = kReadoutObjectNames.size();
static_assert(static_cast<std::size_t>(Readout::Test8) + 1 == kReadoutCount);

constexpr std::string_view ReadoutObjectName(Readout readout) {
    return kReadoutObjectNames.at(static_cast<std::size_t>(readout));
}

// The test readouts in order, Test1 first.
constexpr Readout TestReadout(std::size_t index) {
    return static_cast<Readout>(static_cast<std::size_t>(Readout::Test1) + index);
}
inline constexpr std::size_t kTestReadouts = 8;

// One label of the monitor area; objectName is the widget's object name.
struct LabelView {
    std::string_view objectName;
    std::string caption;
    params::Colour colour = params::Colour::ButtonFace;
    std::optional<bool> visible; // set only for the labels whose visibility the monitor decides
    Readout readout = Readout::Rpm;

    friend bool operator==(const LabelView&, const LabelView&) = default;
};

} // namespace trivox::monitor
