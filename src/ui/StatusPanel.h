#pragma once
// How the link stands: the connection indicator beside the tool bar, and below the curve the
// status message, the transfer gauge, the unit's identification, the program count, the file
// name and the logo.

#include <QString>
#include <array>
#include <functional>

class QLabel;
class QProgressBar;
class QWidget;

namespace trivox::params {
struct IdentificationTexts;
}
namespace trivox::params {
struct InterlockState;
}
namespace trivox::link {
struct LinkStatus;
}

namespace trivox::ui {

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

    void ShowLinkStatus(const link::LinkStatus& status);
    void ShowIdentification(const params::IdentificationTexts& identification);
    void ApplyInterlocks(const params::InterlockState& state);
    // At start-up and after New the message and the gauge wait for the next transfer.
    void HideMessageAndGauge();
    // The print command's time stamp stands on white on the printed sheet.
    void PaintMessageWhite();
    // The parameter file the set on screen came from or went to; empty when there is none.
    void ShowFileName(const QString& path);
    QString FileName() const;
    // The connection indicator shows: the unit has not answered lately.
    bool UnitSilent() const;
    // The message offers more on a click (what differs after a failed Verify): a pointing hand,
    // `hint` as its tool-tip, and `onClick` when it is clicked.
    void OfferMoreOnClick(const QString& hint, std::function<void()> onClick);
    void WithdrawOffer();
    void ClickMessage();
    bool OffersMore() const { return static_cast<bool>(onMessageClick_); }

  private:
    void BuildIndicator(QWidget* parent);
    void BuildArea(QLabel* programCount, QWidget* parent);

    QLabel* connection_ = nullptr;
    QWidget* area_ = nullptr;
    QLabel* message_ = nullptr;
    QProgressBar* gauge_ = nullptr;
    std::array<QLabel*, 3> identification_{};
    QLabel* fileName_ = nullptr;
    std::function<void()> onMessageClick_;
    LogoWidget* logo_ = nullptr;
};

} // namespace trivox::ui
