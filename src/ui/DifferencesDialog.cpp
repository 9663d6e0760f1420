/*
 * Shows a list of field differences as a three-column table in a modeless dialog, and reads it
 * back. The constructor sets up the introduction, a read-only table and a Close button once. Each
 * ShowDifferences call replaces the title, the text, the headers and every row, then brings the
 * window to the front. Introduction and Rows return what the dialog shows now.
 */
#include "ui/DifferencesDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace trivox::ui {

DifferencesDialog::DifferencesDialog(QWidget* parent)
    : QDialog(parent), introduction_(new QLabel(this)), table_(new QTableWidget(this)) {
    setObjectName("FormDifferences");
    // Modeless, so the user can go on working in the main window while the list stays open.
    setModal(false);
    introduction_->setWordWrap(true);
    table_->setColumnCount(3);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    // The field caption column takes the spare width, and the two value columns shrink to fit
    // their text.
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column : {1, 2}) {
        table_->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(introduction_);
    layout->addWidget(table_, 1);
    layout->addWidget(buttons);
    resize(520, 360);
}

void DifferencesDialog::ShowDifferences(const QString& title, const QString& introduction,
                                        const std::array<QString, 3>& columns,
                                        const std::vector<lang::FieldDifference>& differences) {
    setWindowTitle(title);
    introduction_->setText(introduction);
    table_->setHorizontalHeaderLabels({columns[0], columns[1], columns[2]});
    // Setting the row count drops the rows of the previous call. An empty list leaves an empty
    // table, but the dialog is still shown.
    table_->setRowCount(static_cast<int>(differences.size()));
    for (int row = 0; row < static_cast<int>(differences.size()); ++row) {
        const lang::FieldDifference& difference = differences.at(static_cast<std::size_t>(row));
        const std::array<std::string, 3> cells = {difference.caption, difference.first,
                                                  difference.second};
        for (int column = 0; column < 3; ++column) {
            auto* item =
                new QTableWidgetItem(QString::fromStdString(cells.at(std::size_t(column))));
            // The two value columns are right-aligned; the caption column keeps the default
            // alignment.
            if (column > 0) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            table_->setItem(row, column, item);
        }
    }
    // raise and activateWindow bring forward a dialog that is already open but hidden behind the
    // main window.
    show();
    raise();
    activateWindow();
}

QString DifferencesDialog::Introduction() const {
    return introduction_->text();
}

std::vector<std::array<QString, 3>> DifferencesDialog::Rows() const {
    std::vector<std::array<QString, 3>> rows;
    rows.reserve(static_cast<std::size_t>(table_->rowCount()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        // Every cell exists here, because ShowDifferences fills all three per row. Before the
        // first call rowCount is 0, so the result is empty.
        rows.push_back({table_->item(row, 0)->text(), table_->item(row, 1)->text(),
                        table_->item(row, 2)->text()});
    }
    return rows;
}

} // namespace trivox::ui
