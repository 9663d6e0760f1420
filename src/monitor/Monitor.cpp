#include "monitor/Monitor.h"

#include <algorithm>

#include "lang/TextFormat.h"
#include "params/ParameterFields.h"

namespace trivox {

namespace {

namespace mb = monitor_byte;

constexpr const char* kDegree = "\xC2\xB0";
constexpr std::uint16_t kVoltageRedLow = 7000;
constexpr std::uint16_t kVoltageYellowLow = 11000;
constexpr std::uint16_t kVoltageYellowHigh = 14999;
constexpr std::uint16_t kVoltageRedHigh = 17999;

Colour VoltageColour(std::uint16_t millivolts) {
    if (millivolts >= kVoltageRedHigh || millivolts <= kVoltageRedLow) {
        return Colour::Red;
    }
    if (millivolts >= kVoltageYellowHigh || millivolts <= kVoltageYellowLow) {
        return Colour::Yellow;
    }
    return Colour::ButtonFace;
}

LabelView Label(std::string_view objectName, std::string caption,
                Colour colour = Colour::ButtonFace, std::optional<bool> visible = std::nullopt) {
    return LabelView{objectName, std::move(caption), colour, visible};
}

Colour FlagColour(bool flag, Colour when) {
    return flag ? when : Colour::ButtonFace;
}

} // namespace

std::string FormatVolts(std::uint16_t millivolts) {
    const auto volts = static_cast<float>(millivolts * 0.001);
    return FormatText("%4.1f", static_cast<double>(volts));
}

Monitor::Monitor(const DeviceImage& image, const MessageTable& messages)
    : image_(image), messages_(messages) {}

bool Monitor::AcceptMonitorFrame(std::span<const std::uint8_t, kFrameSize> frame) {
    if (!IsMonitorKind(frame[0]) || !IsValidFrame(frame)) {
        return false;
    }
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

    monitorRpm_ = turning ? m.Word(mb::EngineSpeed) : 0;
    const int divisor = image_[field::Omez2] != 0 ? image_[field::Omez2] : 100;
    rpmGauge_ = std::clamp(monitorRpm_ / divisor, 0, kRpmGaugeMaximum);

    std::vector<LabelView> labels;
    labels.reserve(25);
    labels.push_back(Label("LabelRpm", FormatText("RPM = %d ", monitorRpm_)));

    const int advance = m.Byte(mb::AdvanceNow) - 100;
    const int maximum = m.Byte(mb::AdvanceMax);
    const std::string advanceText =
        turning && !m.Flag(mb::BasicAdvance)
            ? FormatText(" = %d%s /max %d%s", advance, kDegree, maximum, kDegree)
            : " = " + t[MsgBasic];
    labels.push_back(Label("LabelMon_Advance", t[MsgAdvance] + advanceText,
                           advance >= maximum ? Colour::Yellow : Colour::ButtonFace));

    const std::uint16_t millivolts = m.Word(mb::Voltage);
    labels.push_back(
        Label("LabelNapeti", "U = " + FormatVolts(millivolts) + " [V]", VoltageColour(millivolts)));

    labels.push_back(Label("LabelMonStartLimiterOut",
                           t[MsgStartLimiter] + ": " + yesNo(mb::StartLimiter),
                           FlagColour(m.Flag(mb::StartLimiter), Colour::Magenta)));
    labels.push_back(Label("LabelMonHardLimiter", t[MsgLimiter] + " - " + yesNo(mb::Limiter),
                           FlagColour(m.Flag(mb::Limiter), Colour::Red)));
    labels.push_back(Label("LabelMonLedRazeni", t[MsgShiftLight] + " - " + yesNo(mb::ShiftLight),
                           FlagColour(m.Flag(mb::ShiftLight), Colour::Yellow)));
    labels.push_back(Label("LabelClutchMon", t[MsgClutchMaster] + " - " + yesNo(mb::ClutchMaster),
                           FlagColour(m.Flag(mb::ClutchMaster), Colour::Red)));
    labels.push_back(Label("LabelMonRetard", t[MsgRetard] + " - " + yesNo(mb::RetardActive),
                           FlagColour(m.Flag(mb::RetardActive), Colour::Cyan)));
    labels.push_back(Label("LabelBlocking", t[MsgMotorOff] + " - " + yesNo(mb::MotorOff),
                           FlagColour(m.Flag(mb::MotorOff), Colour::Red)));
    // The same words in every language.
    labels.push_back(Label("LabelKillSwitch", "Kill switch - " + yesNo(mb::KillSwitch),
                           FlagColour(m.Flag(mb::KillSwitch), Colour::Red)));
    labels.push_back(Label("LabelMonInput1In", t[MsgInput] + " 1: " + yesNo(mb::Input1Active),
                           FlagColour(m.Flag(mb::Input1Active), Colour::Magenta)));
    labels.push_back(Label("LabelMonInput2In", t[MsgInput] + " 2: " + yesNo(mb::Input2Active),
                           FlagColour(m.Flag(mb::Input2Active), Colour::Cyan)));
    // Joined with " - " like the other states; the state text brings a leading blank of its own.
    labels.push_back(Label("LabelSnimac",
                           t[MsgPickup] + " - " + (turning ? t[MsgRunning] : t[MsgNoSignal]),
                           FlagColour(turning, Colour::Green)));

    std::string polarity = t[MsgPolarity] + ": ";
    if (monitorRpm_ == 0) {
        polarity += "---";
    } else {
        polarity += m.Flag(mb::PolarityMeasured) ? t[MsgNegative] : t[MsgPositive];
    }
    const bool polarityRejected = monitorRpm_ != 0 && !m.Flag(mb::PolarityAccepted);
    labels.push_back(
        Label("LabelPolaritaMer", std::move(polarity), FlagColour(polarityRejected, Colour::Red)));

    const std::uint8_t unitVersion = m.Byte(mb::UnitVersion);
    const bool versionMatches = unitVersion == kFormatVersion;
    labels.push_back(Label("LabelVersion",
                           versionMatches ? std::string{} : VersionMismatchText(t, unitVersion),
                           Colour::Red, !versionMatches));

    savingCountdown_ = m.Word(mb::SavingCountdown);

    labels.push_back(
        Label("LabelEeDataErr", "Programmed data error", Colour::Red, m.Flag(mb::DataError)));
    labels.push_back(Label("LabelPocetProgramovani",
                           t[MsgProgramCount] + std::to_string(m.Word(mb::ProgramCount))));

    static constexpr std::array<std::string_view, 8> kTestLabels{
        "LabelTest1", "LabelTest2", "LabelTest3", "LabelTest4",
        "LabelTest5", "LabelTest6", "LabelTest7", "LabelTest8"};
    for (std::size_t i = 0; i < kTestLabels.size(); ++i) {
        labels.push_back(Label(kTestLabels.at(i),
                               FormatText("Test%zu = %d ", i + 1, m.Word(mb::TestFirst + 2 * i))));
    }
    labels_ = std::move(labels);
}

void Monitor::MarkCurvePoint() {
    mark_ = trivox::MarkCurvePoint(monitorRpm_, image_);
}

std::vector<LabelView> MonitorPlaceholders(const MessageTable& messages) {
    const MessageTable& t = messages;
    return {
        Label("LabelMon_Advance", t[MsgAdvance] + "= --- [" + kDegree + "]"),
        Label("LabelMonStartLimiterOut", t[MsgStartLimiter] + ": ---"),
        Label("LabelMonHardLimiter", t[MsgLimiter] + ": ---"),
        Label("LabelMonLedRazeni", t[MsgShiftLight] + ": ---"),
        Label("LabelClutchMon", t[MsgClutchMaster] + ": ---"),
        Label("LabelMonRetard", t[MsgRetard] + ": ---"),
        Label("LabelBlocking", t[MsgMotorOff] + ": ---"),
        Label("LabelPocetProgramovani", t[MsgProgramCount] + " ---"),
        Label("LabelSnimac", t[MsgPickup] + ": ---"),
        Label("LabelPolaritaMer", t[MsgPolarity] + ": ---"),
        Label("LabelMonInput1In", t[MsgInput] + " 1: ---"),
        Label("LabelMonInput2In", t[MsgInput] + " 2: ---"),
    };
}

const LabelView* FindLabel(const std::vector<LabelView>& labels, std::string_view objectName) {
    const auto found = std::find_if(labels.begin(), labels.end(), [objectName](const LabelView& l) {
        return l.objectName == objectName;
    });
    return found == labels.end() ? nullptr : &*found;
}

} // namespace trivox
