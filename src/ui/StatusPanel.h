#pragma once
// How the link stands: the connection indicator beside the tool bar, and below the curve the
// status message, the transfer gauge, the unit's identification, the program count, the file
// name and the logo.

#include <array>

class QLabel;
class QProgressBar;
class QWidget;

namespace trivox {

struct IdentificationTexts;
struct InterlockState;
struct LinkStatus;
class LogoWidget;

class StatusPanel {
  public:
    // programCount is the monitor's readout, placed between the identification and the file.
    // The widgets are children of parent until the window's layout places them.
    StatusPanel(QLabel* programCount, QWidget* parent);

    // "No connection with PC", beside the tool bar.
    QWidget* ConnectionIndicator() const;
    // The column below the curve.
    QWidget* Area() const { return area_; }

    void ShowLinkStatus(const LinkStatus& status);
    void ShowIdentification(const IdentificationTexts& identification);
    void ApplyInterlocks(const InterlockState& state);
    // The message and the gauge wait for the first transfer.
    void HideAtStartUp();
    // The connection indicator shows: the unit has not answered lately.
    bool UnitSilent() const;

  private:
    void BuildIndicator(QWidget* parent);
    void BuildArea(QLabel* programCount, QWidget* parent);

    QLabel* connection_ = nullptr;
    QWidget* area_ = nullptr;
    QLabel* message_ = nullptr;
    QProgressBar* gauge_ = nullptr;
    std::array<QLabel*, 3> identification_{};
    LogoWidget* logo_ = nullptr;
};

} // namespace trivox
