#pragma once
// The live monitor: accepts the unit's monitor frames, keeps the last one and turns it into
// readouts; marks the curve point nearest the engine speed on every tick.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "lang/Messages.h"
#include "monitor/CurveMarking.h"
#include "monitor/MonitorReadout.h"
#include "params/DeviceImage.h"
#include "protocol/LinkFrame.h"

namespace trivox::monitor {

inline constexpr std::size_t kMonitorRecordSize = 51; // the frame without its check byte
inline constexpr int kRpmGaugeMaximum = 100;

class Monitor {
  public:
    Monitor(const params::DeviceImage& image, const lang::MessageTable& messages);

    // Takes a frame of kind 0xB0..0xBF with a good check byte, keeps it and shows it. Returns
    // whether it was accepted: the link controller then counts the unit as heard.
    bool AcceptMonitorFrame(std::span<const std::uint8_t, protocol::kFrameSize> frame);
    // Rebuilds the readouts from the last accepted frame with the current language.
    void ShowMonitor();
    // Every tick: the point nearest MonitorRpm within the curve points in use.
    void MarkCurvePoint();

    const std::array<std::uint8_t, kMonitorRecordSize>& MonitorRecord() const { return record_; }
    std::uint16_t MonitorRpm() const { return monitorRpm_; }
    std::uint16_t SavingCountdown() const { return savingCountdown_; }
    std::uint8_t MarkedPoint() const { return mark_.MarkedPoint; }
    bool NoPointMarked() const { return mark_.NoPointMarked; }
    std::array<params::Colour, params::field::kCurvePoints> CurveColours() const {
        return CurveFieldColours(mark_);
    }
    // CGaugeRpm, 0..100.
    int RpmGauge() const { return rpmGauge_; }
    // Empty until the first frame has been accepted; afterwards every monitor label.
    const std::vector<LabelView>& Labels() const { return labels_; }
    std::uint64_t FramesAccepted() const { return framesAccepted_; }

  private:
    const params::DeviceImage& image_;
    const lang::MessageTable& messages_;
    std::array<std::uint8_t, kMonitorRecordSize> record_{};
    std::uint16_t monitorRpm_ = 0;
    std::uint16_t savingCountdown_ = 0;
    int rpmGauge_ = 0;
    CurveMark mark_{};
    std::vector<LabelView> labels_;
    std::uint64_t framesAccepted_ = 0;
};

// The no-data captions the window shows at start-up and after a language switch while the
// connection indicator shows. Only the captions are meant; colours stay as they are.
std::vector<LabelView> MonitorPlaceholders(const lang::MessageTable& messages);

// The label with that object name, or nullptr.
const LabelView* FindLabel(const std::vector<LabelView>& labels, std::string_view objectName);
// The label of that readout, or nullptr.
const LabelView* FindLabel(const std::vector<LabelView>& labels, Readout readout);

// "%4.1f" of the voltage in volts, computed in single precision as the unit's own display does
// (12350 mV gives "12.4", 9500 mV gives " 9.5").
std::string FormatVolts(std::uint16_t millivolts);

} // namespace trivox::monitor
