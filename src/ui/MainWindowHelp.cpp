// The Help menu: the user manual of the current language in the desktop's PDF viewer, and the
// About window.

#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QUrl>

#include "platform/ManualLookup.h"
#include "ui/AboutWindow.h"
#include "ui/CommandTable.h"
#include "ui/MainWindow.h"

namespace trivox::ui {

using namespace trivox::lang;

void TFormHlav::BuildHelpMenu() {
    QMenu* menu = menuBar()->addMenu(QString());
    menu->setObjectName("MenuHelp");
    const Command commands[] = {
        {"MenuContens", nullptr, menu, Qt::Key_F1, nullptr, [this] { MenuContensClick(); }},
        {"MenuAbout", nullptr, menu, {}, nullptr, [this] { MenuAboutClick(); }},
    };
    AddCommands(commands, this, nullptr);
}

void TFormHlav::MenuContensClick() {
    const QString fileName = Message(MsgManualFile);
    const QString path = platform::FindManual(
        fileName, manualFolders_.isEmpty() ? platform::ManualFolders() : manualFolders_);
    const bool opened =
        !path.isEmpty() && (openDocument_ ? openDocument_(path)
                                          : QDesktopServices::openUrl(QUrl::fromLocalFile(path)));
    if (opened) {
        return;
    }
    QMessageBox box(QMessageBox::Warning, windowTitle(), Message(MsgManualOpenError),
                    QMessageBox::Ok, this);
    box.exec();
}

void TFormHlav::MenuAboutClick() {
    if (formAbout_ == nullptr) {
        formAbout_ = new TFormAbout(session_, this); // made when first asked for, not at start-up
    }
    formAbout_->exec();
}

} // namespace trivox::ui
