// Applying a language: the message table, Qt's own texts, the monitor's placeholders while the
// unit is silent, the port menu's own texts, the language menu's check marks, and every control
// text the window has, found by object name. The Language menu that chooses it.

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <vector>

#include "lang/ControlTexts.h"
#include "ui/CommandTable.h"
#include "ui/MainWindow.h"
#include "ui/PortMenu.h"
#include "ui/QtTranslations.h"
#include "ui/RadioGroup.h"
#include "ui/SettingsPanel.h"
#include "ui/StatusPanel.h"
#include "ui/WidgetStyle.h"

namespace trivox::ui {

using namespace trivox::lang;

namespace {

// The Language menu's items, by language index.
constexpr std::array<const char*, params::kLanguageCount> kLanguageItems = {
    "MenuEnglish", "MenuGerman", "MenuFrench", "MenuCzech"};

// Takes the length from the view, so text need not end in a null byte.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Only the first type that matches gets the text, and a target of any other type is left
// unchanged. A rich-text label gets its mnemonic turned into rich text first, so it still shows
// right.
void ApplyCaption(QObject* target, const QString& text) {
    if (auto* window = qobject_cast<QMainWindow*>(target)) {
        window->setWindowTitle(text);
    } else if (auto* label = qobject_cast<QLabel*>(target)) {
        label->setText(label->textFormat() == Qt::RichText ? MnemonicAsRichText(text) : text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(target)) {
        button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(target)) {
        group->setTitle(text);
    } else if (auto* menu = qobject_cast<QMenu*>(target)) {
        menu->setTitle(text);
    } else if (auto* action = qobject_cast<QAction*>(target)) {
        action->setText(text);
    }
}

// QMenu must be tested before QWidget, since a menu is also a widget. Its hint goes to its menu
// action instead.
void ApplyHint(QObject* target, const QString& hint) {
    if (auto* menu = qobject_cast<QMenu*>(target)) {
        SetHint(menu->menuAction(), hint);
    } else if (auto* action = qobject_cast<QAction*>(target)) {
        SetHint(action, hint);
    } else if (auto* widget = qobject_cast<QWidget*>(target)) {
        SetHint(widget, hint);
    }
}

} // namespace

// Reads from the table that ApplyLanguage last loaded through messages_.Apply.
QString TFormHlav::Message(MsgKey key) const {
    return QString::fromStdString(messages_[key]);
}

void TFormHlav::BuildLanguageMenu() {
    QMenu* menu = menuBar()->addMenu(QString());
    menu->setObjectName("MenuLanguage");
    std::vector<Command> commands;
    for (std::size_t language = 0; language < kLanguageItems.size(); ++language) {
        const auto index = static_cast<std::uint8_t>(language);
        // Each item captures its own index by value, so item 2 always selects language 2.
        commands.push_back({kLanguageItems.at(language), nullptr, menu, {}, nullptr, [this, index] {
                                MenuLanguageClick(index);
                            }});
    }
    AddCommands(commands, this, nullptr);
    // Relies on AddCommands having made an action under each name in kLanguageItems.
    for (const char* name : kLanguageItems) {
        findChild<QAction*>(name)->setCheckable(true);
    }
}

// ApplyLanguage replaces list items, so ShowParameterSet has to follow it to select the set's
// choices again.
void TFormHlav::MenuLanguageClick(std::uint8_t languageIndex) {
    session_.LanguageIndex = languageIndex;
    ApplyLanguage();
    // The lists whose items were replaced show the set's choices again.
    ShowParameterSet();
}

void TFormHlav::ShowLanguageCheckMarks() {
    for (std::size_t language = 0; language < kLanguageItems.size(); ++language) {
        // Compared with the index the message table reports, not with session_.LanguageIndex.
        findChild<QAction*>(kLanguageItems.at(language))
            ->setChecked(language == messages_.LanguageIndex());
    }
}

void TFormHlav::ApplyLanguage() {
    messages_.Apply(session_.LanguageIndex);
    qtTranslations_->Use(messages_.LanguageIndex());
    // Read once, so the placeholders and the onlyWhileDisconnected filter below agree on whether
    // the unit is silent.
    const bool unitSilent = status_->UnitSilent();
    if (unitSilent) {
        monitorPanel_->ShowPlaceholders(messages_);
    }
    portMenu_->ApplyLanguage();
    ShowLanguageCheckMarks();
    for (const ControlText& text : ControlTexts(session_.LanguageIndex)) {
        // Texts marked onlyAtStartUp pass only on the first call, because languageApplied_ is set
        // only at the end.
        if ((text.onlyWhileDisconnected && !unitSilent) ||
            (text.onlyAtStartUp && languageApplied_)) {
            continue;
        }
        const QString name = FromUtf8(text.target);
        // findChild searches only children, so the window is matched against its own object name.
        QObject* target =
            name == objectName() ? static_cast<QObject*>(this) : findChild<QObject*>(name);
        if (target == nullptr) {
            continue; // a control of a command this window does not have yet
        }
        const QString value = QString::fromStdString(text.text);
        switch (text.property) {
        case TextProperty::Caption:
            ApplyCaption(target, value);
            break;
        case TextProperty::Hint:
            ApplyHint(target, value);
            break;
        case TextProperty::Items:
            if (auto* group = qobject_cast<RadioGroup*>(target)) {
                // One newline-separated text carries every item, so "A\nB" gives a group of two.
                group->SetItems(value.split('\n'));
            }
            break;
        case TextProperty::Item:
            // An item index at or past the list's count is skipped.
            if (auto* list = qobject_cast<QComboBox*>(target); list && text.item < list->count()) {
                list->setItemText(text.item, value);
            }
            break;
        }
    }
    // Item texts may have changed length, so the lists are fitted after every text is in.
    settings_->FitListsToItems();
    // Set last, so that the onlyAtStartUp check during this call still sees the earlier state.
    languageApplied_ = true;
}

} // namespace trivox::ui
