#pragma once
// A titled group of radio buttons in one column whose items can be replaced as a whole list,
// keeping the chosen index.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QVBoxLayout;

namespace trivox::ui {

class RadioGroup : public QGroupBox {
    Q_OBJECT

  public:
    RadioGroup(const QString& name, const QStringList& items, QWidget* parent = nullptr);

    void SetItems(const QStringList& items);
    QStringList Items() const;
    // The checked item, or -1 when none is.
    int ItemIndex() const;
    // An index outside the items (a byte no item stands for) leaves every button unchecked, so
    // that nothing pretends to be chosen and gathering keeps the byte.
    void SetItemIndex(int index);

  signals:
    // The user chose another item (a click or a key); a click on the item already chosen and
    // setting the index from code do not emit it.
    void ItemChosen(int index);

  private:
    QButtonGroup* buttons_;
    QVBoxLayout* column_;
    int chosen_ = -1; // the item checked before the click, by code or by the user
};

} // namespace trivox::ui
