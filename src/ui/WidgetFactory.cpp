/*
 * Creates labels, frames and column layouts with the names, fonts and spacing the panels share,
 * and adjusts size policies and grid rows. Each maker hands the new widget or layout its parent,
 * so Qt's parent ownership frees it.
 */
#include "ui/WidgetFactory.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/StepSpinBox.h"
#include "ui/WidgetStyle.h"

namespace trivox::ui {

QLabel* MakeLabel(const QString& name, QWidget* parent, int pixelHeight, bool bold) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    // A positive height replaces the whole font; bold alone only changes the label's current font
    // and keeps its size.
    if (pixelHeight > 0) {
        label->setFont(FontOfPixelHeight(pixelHeight, bold));
    } else if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

QGroupBox* MakeFrame(const QString& name, QWidget* parent) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(name);
    return box;
}

QVBoxLayout* MakeColumnLayout(QWidget* column) {
    // Passing the column makes this layout the column's own layout.
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    return layout;
}

void RetainSizeWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

void AddFieldRow(QGridLayout* grid, int row, StepSpinBox* spinner, QLabel* label) {
    // The spinner takes column 0 and its label column 1 of the given row.
    grid->addWidget(spinner, row, 0);
    grid->addWidget(label, row, 1);
}

} // namespace trivox::ui
