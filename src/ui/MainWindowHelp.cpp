// The Help menu: the About window.

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/AboutWindow.h"
#include "ui/CommandTable.h"
#include "ui/MainWindow.h"

namespace trivox::ui {

void TFormHlav::BuildHelpMenu() {
    QMenu* menu = menuBar()->addMenu(QString());
    menu->setObjectName("MenuHelp");
    const Command commands[] = {
        {"MenuAbout", nullptr, menu, {}, nullptr, [this] { MenuAboutClick(); }},
    };
    AddCommands(commands, this, nullptr);
    formAbout_ = new TFormAbout(session_, this);
}

void TFormHlav::MenuAboutClick() {
    formAbout_->exec();
}

} // namespace trivox::ui
