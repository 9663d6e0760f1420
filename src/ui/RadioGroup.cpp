/*
 * A group box of radio buttons whose ids in the QButtonGroup equal their positions. chosen_
 * remembers the last item checked by code or by the user, so that only a real change emits
 * ItemChosen.
 */
#include "ui/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace trivox::ui {

RadioGroup::RadioGroup(const QString& name, const QStringList& items, QWidget* parent)
    : QGroupBox(parent), buttons_(new QButtonGroup(this)), column_(new QVBoxLayout(this)) {
    setObjectName(name);
    column_->setSpacing(2);
    buttons_->setExclusive(true);
    // idClicked fires for mouse and keyboard activation alike, and also for the button already
    // checked; comparing with chosen_ filters that case out.
    connect(buttons_, &QButtonGroup::idClicked, this, [this](int index) {
        if (index != chosen_) {
            chosen_ = index;
            emit ItemChosen(index);
        }
    });
    SetItems(items);
    // A new group starts with its first item checked.
    SetItemIndex(0);
}

void RadioGroup::SetItems(const QStringList& items) {
    // The checked index is taken before any button is removed, so it can be restored afterwards.
    const int chosen = ItemIndex();
    const QList<QAbstractButton*> old = buttons_->buttons();
    for (int i = 0; i < items.size(); ++i) {
        // Existing buttons are reused and only get new texts, keeping their ids and the check
        // mark; new buttons get the id of their position.
        if (i < old.size()) {
            old.at(i)->setText(items.at(i));
            continue;
        }
        auto* button = new QRadioButton(items.at(i), this);
        button->setObjectName(objectName() + "Item" + QString::number(i));
        buttons_->addButton(button, i);
        column_->addWidget(button);
    }
    // Buttons past the new count are taken out of the group before deletion.
    for (int i = static_cast<int>(items.size()); i < old.size(); ++i) {
        buttons_->removeButton(old.at(i));
        delete old.at(i);
    }
    // When the old index is beyond the new items, SetItemIndex leaves every button unchecked.
    if (chosen >= 0) {
        SetItemIndex(chosen);
    }
}

QStringList RadioGroup::Items() const {
    QStringList items;
    for (QAbstractButton* button : buttons_->buttons()) {
        items << button->text();
    }
    return items;
}

int RadioGroup::ItemIndex() const {
    return buttons_->checkedId();
}

void RadioGroup::SetItemIndex(int index) {
    if (QAbstractButton* button = buttons_->button(index)) {
        button->setChecked(true);
        chosen_ = index;
        return;
    }
    // With no matching button, chosen_ becomes -1, so a later click on any item counts as a
    // change.
    chosen_ = -1;
    // An exclusive group refuses to uncheck its checked button; lift the exclusivity meanwhile.
    if (QAbstractButton* checked = buttons_->checkedButton()) {
        buttons_->setExclusive(false);
        checked->setChecked(false);
        buttons_->setExclusive(true);
    }
}

} // namespace trivox::ui
