/*
 * Turns each Command row into a menu action and, when it names one, a push button, both wired to
 * the row's handler with toolBar as the context object, so the connections end when toolBar is
 * destroyed. Items are created with empty text and given only object names and shortcuts here.
 */
#include "ui/CommandTable.h"

#include <QAction>
#include <QBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QPushButton>

#include "ui/WidgetStyle.h"

namespace trivox::ui {

using namespace trivox::params;

void AddCommands(std::span<const Command> commands, QWidget* toolBar, QBoxLayout* toolRow) {
    for (const Command& command : commands) {
        if (command.separatorBefore) {
            command.menu->addSeparator();
        }
        QAction* item = command.menu->addAction(QString());
        item->setObjectName(command.menuItem);
        item->setShortcut(command.shortcut);
        QObject::connect(item, &QAction::triggered, toolBar, command.handler);
        // A row without a button name ends with its menu item.
        if (command.button == nullptr) {
            continue;
        }
        auto* button = new QPushButton(toolBar);
        button->setObjectName(command.button);
        // Tab reaches the buttons; a click does not take the focus from the field being edited.
        button->setFocusPolicy(Qt::TabFocus);
        // With no picture the button gets no icon, leaving its caption to show.
        if (command.picture != nullptr) {
            button->setIcon(command.picture());
        }
        ShowHintAsToolTip(button);
        QObject::connect(button, &QPushButton::clicked, toolBar, command.handler);
        toolRow->addWidget(button);
    }
}

} // namespace trivox::ui
