#pragma once
// What the running engine shows: the monitor column (speed, speed bar, advance, pick-up,
// voltage and the state rows), the inputs to ground, the program count, the warnings below the
// window and the test values. Every readout the monitor writes is one label here, found by its
// Readout in one table.

#include <QString>
#include <array>
#include <cstdint>

#include "monitor/MonitorReadout.h"
#include "params/Colour.h"

class QLabel;
class QWidget;

namespace trivox::params {
struct InterlockState;
}
namespace trivox::lang {
class MessageTable;
}
namespace trivox::monitor {
class Monitor;
}

namespace trivox::ui {

class LevelBar;

class MonitorPanel {
  public:
    static constexpr params::Colour kSpeedBarColour = params::Colour::Magenta;

    // The widgets are children of parent until the window's layout places them.
    explicit MonitorPanel(QWidget* parent);

    // The column below the shift light.
    QWidget* Column() const { return column_; }
    // "Input to ground", below the tachometer output.
    QWidget* InputsFrame() const { return inputsFrame_; }
    // The version and stored-data warnings and the test values, along the window's bottom.
    QWidget* Warnings() const { return warnings_; }
    // The unit's program count, shown in the status area.
    QLabel* ProgramCount() const { return Label(monitor::Readout::ProgramCount); }

    QLabel* Label(monitor::Readout readout) const;

    // The monitor's last frame onto the labels. A silent unit (stale) leaves the texts of its last
    // frame but draws them grey and without colours: nothing may look current beside "No
    // connection". Only a new frame rewrites the texts.
    void ShowReadouts(const monitor::Monitor& monitor, bool stale);
    // The no-data captions of the current language, while the unit is silent.
    void ShowPlaceholders(const lang::MessageTable& messages);
    void ApplyInterlocks(const params::InterlockState& state);
    // The warnings wait for a frame that raises them; the test values show in test mode only.
    void HideAtStartUp(bool testMode);
    // A transfer's outcome takes the version warning away.
    void HideVersionWarning();

  private:
    QLabel* MakeReadout(monitor::Readout readout, QWidget* parent, int pixelHeight, bool bold);
    void BuildColumn(QWidget* parent);
    void BuildInputsFrame(QWidget* parent);
    void BuildWarnings(QWidget* parent);

    std::array<QLabel*, monitor::kReadoutCount> labels_{};
    LevelBar* speedBar_ = nullptr;
    QWidget* column_ = nullptr;
    QWidget* inputsFrame_ = nullptr;
    QWidget* warnings_ = nullptr;
    std::uint64_t framesShown_ = 0;
    bool greyed_ = false;
};

} // namespace trivox::ui
