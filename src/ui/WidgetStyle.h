#pragma once
// Fonts, colours and hints as the window's controls carry them.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

#include "params/Colour.h"

class QAction;
class QProgressBar;
class QWidget;

namespace trivox::ui {

// A font whose characters are `pixels` high on a 96-dpi screen, scaled with the screen.
QFont FontOfPixelHeight(int pixels, bool bold = false);

// ButtonFace and Window are the palette's background and edit-field colours.
QColor ToQColor(params::Colour colour);

// The background behind a label's or a check box's text.
void SetBackground(QWidget* widget, params::Colour colour);
// The background of an edit field (or of a spin box's field).
void SetFieldColour(QWidget* field, params::Colour colour);
// The colour of a bar gauge's bar.
void SetBarColour(QWidget* gauge, const QColor& colour);
// A gauge's new value, painted with the rest of the window: QProgressBar on its own paints and
// flushes at once, a second trip to the display on every frame the speed changes.
void SetGaugeValue(QProgressBar* gauge, int value);

// A palette equal to the given one, the same object each time for equal palettes. The style keeps
// the drawings of framed controls under their palette's identity, and every recolouring makes a
// new identity: a field whose colour follows the engine would fill the style's cache for good.
// Drawing with the shared equal palette finds the drawings again.
const QPalette& SharedPalette(const QPalette& palette);

// The grey of text that no longer holds: the palette's colour for disabled text.
QColor GreyedColour();
// Draws a widget's text greyed, or normal again, while it stays enabled: its enabled state
// belongs to the interlocks.
void SetTextGreyed(QWidget* widget, bool greyed);

// A caption with "&" before its mnemonic letter, as rich text with that letter underlined, for
// labels that show a mnemonic without a control of their own.
QString MnemonicAsRichText(const QString& caption);

// Marks a control whose hint shows its short part as a tool-tip; the others show their hint in
// the status bar only. Made once as the control is built, before any hint text arrives.
void ShowHintAsToolTip(QWidget* widget);
// "short|long": the long part goes to the status bar; the short part becomes the tool-tip of
// the controls marked to show one.
void SetHint(QWidget* widget, const QString& hint);
void SetHint(QAction* action, const QString& hint);

} // namespace trivox::ui
