/*
 * Keeps the last accepted monitor record and derives from it the engine speed, the rpm gauge, the
 * saving countdown and a full list of labels, rebuilt whole on each ShowMonitor call.
 * AcceptMonitorFrame filters and stores a frame, then calls ShowMonitor. ShowMonitor can also be
 * called alone to redraw in another language. MarkCurvePoint reads the speed that ShowMonitor last
 * set. The device image and the message table are held by reference, so both must outlive the
 * Monitor.
 */
#include "monitor/Monitor.h"

#include <algorithm>

#include "lang/TextFormat.h"
#include "params/ParameterFields.h"

namespace trivox::monitor {

using namespace trivox::params;
using namespace trivox::protocol;
using namespace trivox::lang;

namespace {

namespace mb = monitor_byte;

// Appended after advance values; the captions are built as UTF-8 text.
constexpr const char* kDegree = "\xC2\xB0";
// Voltage bands in millivolts, applied by VoltageColour with inclusive bounds.
constexpr std::uint16_t kVoltageRedLow = 7000;
constexpr std::uint16_t kVoltageYellowLow = 11000;
constexpr std::uint16_t kVoltageYellowHigh = 14999;
constexpr std::uint16_t kVoltageRedHigh = 17999;

// Red at or below 7000 or at or above 17999, yellow near those edges, otherwise the normal
// background: 11000 gives yellow, 12000 ButtonFace, 15000 yellow and 18000 red.
Colour VoltageColour(std::uint16_t millivolts) {
    if (millivolts >= kVoltageRedHigh || millivolts <= kVoltageRedLow) {
        return Colour::Red;
    }
    if (millivolts >= kVoltageYellowHigh || millivolts <= kVoltageYellowLow) {
        return Colour::Yellow;
    }
    return Colour::ButtonFace;
}

// Pairs a readout with its fixed object name; visible stays unset unless the caller decides the
// label's visibility.
LabelView Label(Readout readout, std::string caption, Colour colour = Colour::ButtonFace,
                std::optional<bool> visible = std::nullopt) {
    return LabelView{ReadoutObjectName(readout), std::move(caption), colour, visible, readout};
}

Colour FlagColour(bool flag, Colour when) {
    return flag ? when : Colour::ButtonFace;
}

} // namespace

std::string FormatVolts(std::uint16_t millivolts) {
    // The product is formed in double and narrowed to float before formatting, so the float's
    // rounding decides the last digit.
    const auto volts = static_cast<float>(millivolts * 0.001);
    return FormatText("%4.1f", static_cast<double>(volts));
}

Monitor::Monitor(const DeviceImage& image, const MessageTable& messages)
    : image_(image), messages_(messages) {}

bool Monitor::AcceptMonitorFrame(std::span<const std::uint8_t, kFrameSize> frame) {
    // Only the kind byte and the check byte are tested; a rejected frame leaves the record, the
    // counter and the labels untouched.
    if (!IsMonitorKind(frame[0]) || !IsValidFrame(frame)) {
        return false;
    }
    // The check byte is dropped: only the first kMonitorRecordSize bytes are kept.
    std::copy_n(frame.begin(), kMonitorRecordSize, record_.begin());
    ++framesAccepted_;
    ShowMonitor();
    return true;
}

void Monitor::ShowMonitor() {
    const MonitorPayload m(record_);
    const MessageTable& t = messages_;
    const auto yesNo = [&](std::size_t byte) { return m.Flag(byte) ? t[MsgYes] : t[MsgNo]; };
    const bool turning = m.Flag(mb::PickupSignal);

    // Without a pick-up signal the speed is forced to 0 whatever the word holds, which also makes
    // the polarity show as ---.
    monitorRpm_ = turning ? m.Word(mb::EngineSpeed) : 0;
    // An Omez2 of zero falls back to 100 so the division is defined. For example, 6000 rpm with
    // Omez2 120 gives 50, and any result above 100 is held at 100.
    const int divisor = image_[field::Omez2] != 0 ? image_[field::Omez2] : 100;
    rpmGauge_ = std::clamp(monitorRpm_ / divisor, 0, kRpmGaugeMaximum);

    std::vector<LabelView> labels;
    labels.reserve(25);
    labels.push_back(Label(Readout::Rpm, FormatText("RPM = %d ", monitorRpm_)));

    // The frame carries degrees plus 100, so byte 125 means 25 degrees; the yellow check below
    // compares even when the basic advance is shown.
    const int advance = m.Byte(mb::AdvanceNow) - 100;
    const int maximum = m.Byte(mb::AdvanceMax);
    const std::string advanceText =
        turning && !m.Flag(mb::BasicAdvance)
            ? FormatText(" = %d%s /max %d%s", advance, kDegree, maximum, kDegree)
            : " = " + t[MsgBasic];
    labels.push_back(Label(Readout::Advance, t[MsgAdvance] + advanceText,
                           advance >= maximum ? Colour::Yellow : Colour::ButtonFace));

    const std::uint16_t millivolts = m.Word(mb::Voltage);
    labels.push_back(Label(Readout::Voltage, "U = " + FormatVolts(millivolts) + " [V]",
                           VoltageColour(millivolts)));

    labels.push_back(Label(Readout::StartLimiter,
                           t[MsgStartLimiter] + ": " + yesNo(mb::StartLimiter),
                           FlagColour(m.Flag(mb::StartLimiter), Colour::Magenta)));
    labels.push_back(Label(Readout::Limiter, t[MsgLimiter] + " - " + yesNo(mb::Limiter),
                           FlagColour(m.Flag(mb::Limiter), Colour::Red)));
    labels.push_back(Label(Readout::ShiftLight, t[MsgShiftLight] + " - " + yesNo(mb::ShiftLight),
                           FlagColour(m.Flag(mb::ShiftLight), Colour::Yellow)));
    labels.push_back(Label(Readout::ClutchMaster,
                           t[MsgClutchMaster] + " - " + yesNo(mb::ClutchMaster),
                           FlagColour(m.Flag(mb::ClutchMaster), Colour::Red)));
    labels.push_back(Label(Readout::Retard, t[MsgRetard] + " - " + yesNo(mb::RetardActive),
                           FlagColour(m.Flag(mb::RetardActive), Colour::Cyan)));
    labels.push_back(Label(Readout::MotorOff, t[MsgMotorOff] + " - " + yesNo(mb::MotorOff),
                           FlagColour(m.Flag(mb::MotorOff), Colour::Red)));
    // The same words in every language.
    labels.push_back(Label(Readout::KillSwitch, "Kill switch - " + yesNo(mb::KillSwitch),
                           FlagColour(m.Flag(mb::KillSwitch), Colour::Red)));
    labels.push_back(Label(Readout::Input1, t[MsgInput] + " 1: " + yesNo(mb::Input1Active),
                           FlagColour(m.Flag(mb::Input1Active), Colour::Magenta)));
    labels.push_back(Label(Readout::Input2, t[MsgInput] + " 2: " + yesNo(mb::Input2Active),
                           FlagColour(m.Flag(mb::Input2Active), Colour::Cyan)));
    // Joined with " - " like the other states; the state text brings a leading blank of its own.
    labels.push_back(Label(Readout::Pickup,
                           t[MsgPickup] + " - " + (turning ? t[MsgRunning] : t[MsgNoSignal]),
                           FlagColour(turning, Colour::Green)));

    // At standstill the polarity shows --- and is never red, since both checks need a nonzero
    // speed.
    std::string polarity = t[MsgPolarity] + ": ";
    if (monitorRpm_ == 0) {
        polarity += "---";
    } else {
        polarity += m.Flag(mb::PolarityMeasured) ? t[MsgNegative] : t[MsgPositive];
    }
    const bool polarityRejected = monitorRpm_ != 0 && !m.Flag(mb::PolarityAccepted);
    labels.push_back(
        Label(Readout::Polarity, std::move(polarity), FlagColour(polarityRejected, Colour::Red)));

    // Empty and hidden when the unit's version equals kFormatVersion; otherwise the mismatch text
    // shows, red and visible.
    const std::uint8_t unitVersion = m.Byte(mb::UnitVersion);
    const bool versionMatches = unitVersion == kFormatVersion;
    labels.push_back(Label(Readout::VersionMismatch,
                           versionMatches ? std::string{} : VersionMismatchText(t, unitVersion),
                           Colour::Red, !versionMatches));

    // Refreshed from every accepted frame and exposed through SavingCountdown.
    savingCountdown_ = m.Word(mb::SavingCountdown);

    labels.push_back(
        Label(Readout::DataError, "Programmed data error", Colour::Red, m.Flag(mb::DataError)));
    labels.push_back(Label(Readout::ProgramCount,
                           t[MsgProgramCount] + std::to_string(m.Word(mb::ProgramCount))));

    // The test values are words two bytes apart from TestFirst, numbered from 1 in their captions.
    for (std::size_t i = 0; i < kTestReadouts; ++i) {
        labels.push_back(Label(TestReadout(i),
                               FormatText("Test%zu = %d ", i + 1, m.Word(mb::TestFirst + 2 * i))));
    }
    // Assigned only after the whole list is built, so Labels() stays empty until a frame is
    // accepted.
    labels_ = std::move(labels);
}

void Monitor::MarkCurvePoint() {
    // Uses the speed from the last ShowMonitor and the image as it stands now, so a curve edit
    // moves the mark on the next tick.
    mark_ = monitor::MarkCurvePoint(monitorRpm_, image_);
}

// Captions only, without Rpm, Voltage, KillSwitch, VersionMismatch, DataError or the test
// readouts; each colour is the default and visible is unset.
std::vector<LabelView> MonitorPlaceholders(const MessageTable& messages) {
    const MessageTable& t = messages;
    return {
        Label(Readout::Advance, t[MsgAdvance] + "= --- [" + kDegree + "]"),
        Label(Readout::StartLimiter, t[MsgStartLimiter] + ": ---"),
        Label(Readout::Limiter, t[MsgLimiter] + ": ---"),
        Label(Readout::ShiftLight, t[MsgShiftLight] + ": ---"),
        Label(Readout::ClutchMaster, t[MsgClutchMaster] + ": ---"),
        Label(Readout::Retard, t[MsgRetard] + ": ---"),
        Label(Readout::MotorOff, t[MsgMotorOff] + ": ---"),
        Label(Readout::ProgramCount, t[MsgProgramCount] + " ---"),
        Label(Readout::Pickup, t[MsgPickup] + ": ---"),
        Label(Readout::Polarity, t[MsgPolarity] + ": ---"),
        Label(Readout::Input1, t[MsgInput] + " 1: ---"),
        Label(Readout::Input2, t[MsgInput] + " 2: ---"),
    };
}

// Linear search where the first match wins; the pointer holds only while the vector is unchanged.
const LabelView* FindLabel(const std::vector<LabelView>& labels, std::string_view objectName) {
    const auto found = std::find_if(labels.begin(), labels.end(), [objectName](const LabelView& l) {
        return l.objectName == objectName;
    });
    return found == labels.end() ? nullptr : &*found;
}

const LabelView* FindLabel(const std::vector<LabelView>& labels, Readout readout) {
    const auto found = std::find_if(labels.begin(), labels.end(),
                                    [readout](const LabelView& l) { return l.readout == readout; });
    return found == labels.end() ? nullptr : &*found;
}

} // namespace trivox::monitor
