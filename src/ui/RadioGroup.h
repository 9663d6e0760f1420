#pragma once
// A titled group of radio buttons in one column whose items can be replaced as a whole list,
// keeping the chosen index.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QVBoxLayout;

namespace trivox {

class RadioGroup : public QGroupBox {
    Q_OBJECT

  public:
    RadioGroup(const QString& name, const QStringList& items, QWidget* parent = nullptr);

    void SetItems(const QStringList& items);
    QStringList Items() const;
    int ItemIndex() const;
    // An index beyond the items selects the last item; the byte behind it is not changed.
    void SetItemIndex(int index);

  signals:
    // The user chose an item (a click or a key); setting the index from code does not emit it.
    void ItemChosen(int index);

  private:
    QButtonGroup* buttons_;
    QVBoxLayout* column_;
};

} // namespace trivox
