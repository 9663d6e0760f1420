/*
 * Converts the tool's colour names and pixel heights into Qt colours and fonts, and recolours
 * widgets through their palettes. Most setters build the wanted palette, compare it with the
 * widget's current one and call setPalette only on a change, since they run on every tick.
 * SharedPalette lets equal palettes resolve to one stored object. Hints arrive as one string that
 * SplitHint divides between the status tip and, for widgets marked by ShowHintAsToolTip, the
 * tool-tip.
 */
#include "ui/WidgetStyle.h"

#include <QAction>
#include <QApplication>
#include <QPalette>
#include <QProgressBar>
#include <QWidget>
#include <deque>

#include "lang/ControlTexts.h"

namespace trivox::ui {

using namespace trivox::params;
using namespace trivox::lang;

QFont FontOfPixelHeight(int pixels, bool bold) {
    QFont font = QApplication::font();
    // 96 pixels per inch are 72 points.
    font.setPointSizeF(pixels * 72.0 / 96.0);
    font.setBold(bold);
    return font;
}

QColor ToQColor(Colour colour) {
    switch (colour) {
    case Colour::ButtonFace:
        return QApplication::palette().color(QPalette::Window);
    case Colour::Window:
        return QApplication::palette().color(QPalette::Base);
    case Colour::Red:
        return {255, 0, 0};
    case Colour::Yellow:
        return {255, 255, 0};
    case Colour::Magenta:
        return {255, 0, 255};
    case Colour::Cyan:
        return {0, 255, 255};
    case Colour::Green:
        return {0, 255, 0};
    }
    // A value outside the listed enumerators gets the same colour as ButtonFace.
    return QApplication::palette().color(QPalette::Window);
}

void SetBackground(QWidget* widget, Colour colour) {
    // ButtonFace turns auto-fill off so the style's own background shows; every other colour fills
    // the widget.
    const bool filled = colour != Colour::ButtonFace;
    // Buttons (check boxes among them) fill with the button role, labels with the window role.
    const QPalette::ColorRole role = widget->backgroundRole();
    if (widget->autoFillBackground() == filled &&
        widget->palette().color(role) == ToQColor(colour)) {
        return; // called every tick: no repaint when nothing changed
    }
    QPalette palette = widget->palette();
    palette.setColor(role, ToQColor(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(filled);
}

void SetFieldColour(QWidget* field, Colour colour) {
    if (field->palette().color(QPalette::Base) == ToQColor(colour)) {
        return;
    }
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, ToQColor(colour));
    field->setPalette(palette);
}

void SetBarColour(QWidget* gauge, const QColor& colour) {
    QPalette palette = gauge->palette();
    palette.setColor(QPalette::Highlight, colour);
    // The percentage stays readable on the light bar colours.
    palette.setColor(QPalette::HighlightedText, Qt::black);
    // The comparison covers both roles, so an unchanged gauge is not repainted.
    if (palette != gauge->palette()) {
        gauge->setPalette(palette);
    }
}

void SetGaugeValue(QProgressBar* gauge, int value) {
    if (gauge->value() == value) {
        return;
    }
    gauge->setUpdatesEnabled(false);
    gauge->setValue(value);
    gauge->setUpdatesEnabled(true); // schedules the ordinary repaint
}

const QPalette& SharedPalette(const QPalette& palette) {
    // The window's fields show a handful of colours in a handful of states.
    constexpr std::size_t kMostPalettes = 64;
    // A deque keeps references to earlier elements valid when emplace_back adds to its end, which
    // the references returned below depend on.
    static std::deque<QPalette> shared;
    for (const QPalette& known : shared) {
        // Equal colours are not enough: the resolve mask, which records the roles set explicitly,
        // must match too.
        if (known == palette && known.resolveMask() == palette.resolveMask()) {
            return known;
        }
    }
    if (shared.size() >= kMostPalettes) {
        // Past 64 stored palettes the argument itself comes back, so later palettes are not
        // shared.
        return palette;
    }
    return shared.emplace_back(palette);
}

QColor GreyedColour() {
    return QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
}

void SetTextGreyed(QWidget* widget, bool greyed) {
    const QPalette standard = QApplication::palette();
    QPalette palette = widget->palette();
    // Only Active and Inactive are changed; the Disabled group keeps its own colour.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText,
                         greyed ? GreyedColour() : standard.color(group, QPalette::WindowText));
    }
    if (palette != widget->palette()) { // called every tick: no repaint when nothing changed
        widget->setPalette(palette);
    }
}

QString MnemonicAsRichText(const QString& caption) {
    QString html;
    // For example "Save && &Quit" becomes "Save &amp; <u>Q</u>uit".
    for (int i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        // A final "&" has no letter after it and falls through to be escaped as "&amp;".
        if (c == '&' && i + 1 < caption.size()) {
            const QChar next = caption.at(++i);
            html += next == '&' ? QString("&amp;") : "<u>" + QString(next).toHtmlEscaped() + "</u>";
            continue;
        }
        html += QString(c).toHtmlEscaped();
    }
    return html;
}

namespace {
constexpr const char* kHintAsToolTip = "trivoxHintAsToolTip";
} // namespace

void ShowHintAsToolTip(QWidget* widget) {
    widget->setProperty(kHintAsToolTip, true);
}

void SetHint(QWidget* widget, const QString& hint) {
    const Hint parts = SplitHint(hint.toStdString());
    widget->setStatusTip(QString::fromStdString(parts.longPart));
    // An unset property reads as false, so an unmarked widget keeps whatever tool-tip it already
    // has.
    if (widget->property(kHintAsToolTip).toBool()) {
        widget->setToolTip(QString::fromStdString(parts.shortPart));
    }
}

void SetHint(QAction* action, const QString& hint) {
    const Hint parts = SplitHint(hint.toStdString());
    // An action gets only the long part, as a status tip.
    action->setStatusTip(QString::fromStdString(parts.longPart));
}

} // namespace trivox::ui
