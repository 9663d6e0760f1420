#pragma once
// The few ways the window's panels make their plain widgets, so that every panel names, sizes
// and lays them out alike.

#include <QString>

class QGridLayout;
class QGroupBox;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace trivox::ui {

class StepSpinBox;

// A plain-text label; a pixel height of 0 keeps the application's font size.
QLabel* MakeLabel(const QString& name, QWidget* parent, int pixelHeight = 0, bool bold = false);

// An untitled frame; the language gives it its title.
QGroupBox* MakeFrame(const QString& name, QWidget* parent);

// The column layout of a panel's area: no margins, the parts 3 pixels apart.
QVBoxLayout* MakeColumnLayout(QWidget* column);

// A widget that keeps its place in the layout while hidden, so that nothing around it moves.
void RetainSizeWhenHidden(QWidget* widget);

// A field with its label to the right, as the limiter and clutch rows show them.
void AddFieldRow(QGridLayout* grid, int row, StepSpinBox* spinner, QLabel* label);

} // namespace trivox::ui
