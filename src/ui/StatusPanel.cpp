/*
 * Builds and updates the status widgets: the connection indicator and the column below the curve.
 * ShowLinkStatus copies a LinkStatus onto the message, the gauge and the indicator. The
 * indicator's visibility also serves as the record of whether the unit is silent. A click on the
 * message reaches an optional handler through an event filter. The handler is set by
 * OfferMoreOnClick and cleared by WithdrawOffer.
 */
#include "ui/StatusPanel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "link/LinkStatus.h"
#include "params/Identification.h"
#include "params/Interlocks.h"
#include "ui/LogoWidget.h"
#include "ui/WidgetFactory.h"
#include "ui/WidgetStyle.h"

namespace trivox::ui {

namespace {

// Hands a click on the message to the panel's offer, when there is one.
class MessageClickFilter : public QObject {
  public:
    MessageClickFilter(StatusPanel* panel, QObject* parent) : QObject(parent), panel_(panel) {}

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        // Only the button release counts as a click, and only while an offer stands; otherwise the
        // event passes on to the label untouched.
        if (event->type() == QEvent::MouseButtonRelease && panel_->OffersMore()) {
            panel_->ClickMessage();
            return true;
        }
        return false;
    }

  private:
    StatusPanel* panel_;
};

} // namespace

using namespace trivox::params;
using namespace trivox::link;

namespace {

// Pixel sizes handed to MakeLabel for the indicator and the status texts.
constexpr int kIndicatorPixels = 23;
constexpr int kStatusPixels = 13;

} // namespace

StatusPanel::StatusPanel(QLabel* programCount, QWidget* parent) {
    BuildIndicator(parent);
    BuildArea(programCount, parent);
}

void StatusPanel::BuildIndicator(QWidget* parent) {
    connection_ = MakeLabel("LabelSpojeni", parent, kIndicatorPixels, true);
    connection_->setContentsMargins(6, 0, 6, 0);
    connection_->setAlignment(Qt::AlignCenter);
    // Red from the start; ShowLinkStatus then only toggles its visibility.
    SetBackground(connection_, Colour::Red);
    // Keeping its size when hidden stops the tool bar's items from shifting as the indicator comes
    // and goes.
    RetainSizeWhenHidden(connection_);
}

void StatusPanel::BuildArea(QLabel* programCount, QWidget* parent) {
    area_ = new QWidget(parent);
    auto* layout = new QVBoxLayout(area_);
    layout->setContentsMargins(6, 2, 0, 0);
    layout->setSpacing(3);

    message_ = MakeLabel("LabelHlaseni", area_, kStatusPixels, true);
    message_->setContentsMargins(2, 0, 2, 0);
    // A long warning wraps within the column instead of widening the window.
    message_->setWordWrap(true);
    // The filter is parented to the label, so it is deleted together with it.
    message_->installEventFilter(new MessageClickFilter(this, message_));
    gauge_ = new QProgressBar(area_);
    gauge_->setObjectName("CGaugeProgram");
    gauge_->setRange(0, kGaugeMaximum);
    gauge_->setValue(0);
    gauge_->setTextVisible(true);
    gauge_->setFixedHeight(16);
    gauge_->setMaximumWidth(273);
    SetBarColour(gauge_, ToQColor(Colour::Cyan));
    // Message and gauge keep their space when hidden, so the rows below do not jump between
    // transfers.
    RetainSizeWhenHidden(message_);
    RetainSizeWhenHidden(gauge_);
    // The label only as wide as its text, so that its colour marks the message alone.
    auto* messageRow = new QHBoxLayout;
    messageRow->addWidget(message_);
    messageRow->addStretch(1);
    layout->addLayout(messageRow);
    layout->addWidget(gauge_);

    auto* versions = new QHBoxLayout;
    versions->setSpacing(16);
    // Three labels named LabelVerze1 to LabelVerze3, filled in order with version, date and time
    // by ShowIdentification.
    for (std::size_t i = 0; i < identification_.size(); ++i) {
        QLabel* label = MakeLabel(QString("LabelVerze%1").arg(i + 1), area_, kStatusPixels);
        ShowHintAsToolTip(label);
        label->setMinimumWidth(84);
        identification_.at(i) = label;
        versions->addWidget(label);
    }
    versions->addStretch(1);
    layout->addLayout(versions);

    // Adding the readout to this layout makes it a child of the area, wherever it was created.
    layout->addWidget(programCount);

    auto* file = new QHBoxLayout;
    QLabel* fileCaption = MakeLabel("LabelFile1", area_);
    fileCaption->setTextFormat(Qt::RichText);
    file->addWidget(fileCaption);
    fileName_ = MakeLabel("LabelFile2", area_);
    file->addWidget(fileName_, 1);
    layout->addLayout(file);

    // Its visibility follows InterlockState::ToolControlsVisible in ApplyInterlocks.
    logo_ = new LogoWidget(area_);
    RetainSizeWhenHidden(logo_);
    layout->addSpacing(8);
    layout->addWidget(logo_);
    layout->addStretch(1);
}

QWidget* StatusPanel::ConnectionIndicator() const {
    return connection_;
}

void StatusPanel::ShowLinkStatus(const LinkStatus& status) {
    message_->setText(QString::fromStdString(status.MessageText));
    SetBackground(message_, status.MessageColour);
    message_->setVisible(status.MessageVisible);
    SetGaugeValue(gauge_, status.GaugeValue);
    gauge_->setVisible(status.GaugeVisible);
    connection_->setVisible(status.ConnectionIndicatorVisible);
}

void StatusPanel::ShowIdentification(const IdentificationTexts& identification) {
    // The identification texts are taken as Latin-1 bytes.
    identification_[0]->setText(QString::fromLatin1(identification.VersionText));
    identification_[1]->setText(QString::fromLatin1(identification.DateText));
    identification_[2]->setText(QString::fromLatin1(identification.TimeText));
}

void StatusPanel::ApplyInterlocks(const InterlockState& state) {
    logo_->setVisible(state.ToolControlsVisible);
}

void StatusPanel::HideMessageAndGauge() {
    message_->hide();
    gauge_->hide();
}

void StatusPanel::PaintMessageWhite() {
    QPalette palette = message_->palette();
    palette.setColor(QPalette::Window, Qt::white);
    message_->setPalette(palette);
    message_->setAutoFillBackground(true);
}

void StatusPanel::ShowFileName(const QString& path) {
    fileName_->setText(path);
}

QString StatusPanel::FileName() const {
    return fileName_->text();
}

void StatusPanel::OfferMoreOnClick(const QString& hint, std::function<void()> onClick) {
    onMessageClick_ = std::move(onClick);
    message_->setCursor(Qt::PointingHandCursor);
    message_->setToolTip(hint);
}

void StatusPanel::WithdrawOffer() {
    // Without an offer the cursor and tool-tip are left as they are.
    if (!onMessageClick_) {
        return;
    }
    onMessageClick_ = nullptr;
    message_->unsetCursor();
    message_->setToolTip(QString());
}

void StatusPanel::ClickMessage() {
    if (onMessageClick_) {
        // A copy: the handler may withdraw the offer while it runs.
        const std::function<void()> handler = onMessageClick_;
        handler();
    }
}

bool StatusPanel::UnitSilent() const {
    // isHidden reflects the last show or hide call even before the window itself is shown, so the
    // answer holds at start-up too.
    return !connection_->isHidden();
}

} // namespace trivox::ui
