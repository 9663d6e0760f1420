#pragma once
// What differs between two parameter sets, field by field in user units: after a failed Verify
// (the screen against the unit), after a Read the tool had to correct, and against a file. It
// stays open beside the window while the user works on.

#include <QDialog>
#include <vector>

#include "lang/SetDescription.h"

class QLabel;
class QTableWidget;

namespace trivox::ui {

class DifferencesDialog : public QDialog {
    Q_OBJECT

  public:
    explicit DifferencesDialog(QWidget* parent);

    // `columns`: the captions of the field column and of the two sets' columns.
    void ShowDifferences(const QString& title, const QString& introduction,
                         const std::array<QString, 3>& columns,
                         const std::vector<lang::FieldDifference>& differences);

    QString Introduction() const;
    // The rows as shown: field, first value, second value.
    std::vector<std::array<QString, 3>> Rows() const;

  private:
    QLabel* introduction_;
    QTableWidget* table_;
};

} // namespace trivox::ui
