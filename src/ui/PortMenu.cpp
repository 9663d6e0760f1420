#include "ui/PortMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "lang/Messages.h"
#include "platform/PortProvider.h"
#include "ui/WidgetStyle.h"

namespace trivox::ui {

using namespace trivox::platform;
using namespace trivox::params;
using namespace trivox::lang;

PortMenu::PortMenu(QMenuBar* bar, PortProvider& ports, const MessageTable& messages,
                   std::function<OpenedPort()> opened, QObject* parent)
    : QObject(parent), ports_(ports), messages_(messages), opened_(std::move(opened)) {
    menu_ = bar->addMenu(QString());
    menu_->setObjectName("MenuCom");
    menu_->menuAction()->setObjectName("MenuComTitle");
    // The captions name each number's device as the system has it when the menu opens. Asking the
    // system describes every serial device it has, which start-up need not wait for.
    connect(menu_, &QMenu::aboutToShow, this, [this] {
        ports_.Refresh();
        ShowCaptions(true);
        ShowCheckMarks();
    });
    for (int number = 1; number <= kPortCount; ++number) {
        QAction* item = menu_->addAction(QString());
        item->setObjectName(QString("MenuCom%1").arg(number));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, number] { emit PortChosen(number); });
        items_.at(number - 1) = item;
    }
    menu_->addSeparator();
    simulated_ = menu_->addAction(QString());
    simulated_->setObjectName("MenuSimulated");
    simulated_->setCheckable(true);
    connect(simulated_, &QAction::triggered, this, &PortMenu::SimulatedChosen);
}

void PortMenu::ShowCheckMarks() {
    // After the menu looked the devices up again, the mark stands at the number that means the
    // open device now.
    const OpenedPort opened = opened_();
    for (int number = 1; number <= kPortCount; ++number) {
        const QString device = ports_.DevicePath(static_cast<std::uint8_t>(number));
        items_.at(number - 1)
            ->setChecked(opened.open && !opened.simulated && device == opened.device);
    }
    simulated_->setChecked(opened.open && opened.simulated);
}

void PortMenu::ApplyLanguage() {
    // Texts of our own that the control texts do not hold.
    simulated_->setText(QString::fromStdString(messages_[MsgSimulatedUnit]));
    SetHint(simulated_, QString::fromStdString(messages_[MsgSimulatedUnitHint]));
    // A closed menu gets its devices as it opens.
    ShowCaptions(menu_->isVisible());
}

void PortMenu::ShowCaptions(bool withDevices) {
    const QString missing = QString::fromStdString(messages_[MsgComDeviceMissing]);
    for (int number = 1; number <= kPortCount; ++number) {
        // "Com &1" … "Com &9", "Com 1&0": the last digit is the mnemonic.
        QString caption = QString("Com %1").arg(number);
        caption.insert(caption.size() - 1, '&');
        const QString device = withDevices
                                   ? ports_.DescribePort(static_cast<std::uint8_t>(number), missing)
                                   : QString();
        if (!device.isEmpty()) {
            caption += '\t' + device;
        }
        items_.at(number - 1)->setText(caption);
    }
}

} // namespace trivox::ui
