#pragma once
// The window's commands in one table: each row becomes a menu item and, where it has one, a
// tool button, both calling the same handler. Their captions and hints come from the language
// tables by the two object names.

#include <QKeySequence>
#include <functional>
#include <span>

class QBoxLayout;
class QIcon;
class QMenu;
class QWidget;

namespace trivox::ui {

struct Command {
    const char* menuItem; // object name of the menu item
    const char* button;   // object name of the tool button; nullptr: a menu item alone
    QMenu* menu;          // where the item goes
    QKeySequence shortcut;
    QIcon (*picture)(); // the tool button's picture; nullptr: the button shows its caption
    std::function<void()> handler;
    bool separatorBefore = false; // a line in the menu above the item
};

// Each command's item at the end of its menu and its button at the end of the tool row, in the
// order of the table.
void AddCommands(std::span<const Command> commands, QWidget* toolBar, QBoxLayout* toolRow);

} // namespace trivox::ui
