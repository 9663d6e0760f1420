#pragma once
// Captions, hints and list items of the window's controls in the four languages, in the order
// the window applies them. Targets are the controls' object names; a target the window does not
// have (yet) is skipped by the window.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace trivox::lang {

inline constexpr std::string_view kProductName = "TRIVOX";

enum class TextProperty : std::uint8_t {
    Caption, // window title, label, button, check box, group or menu title, menu item
    Hint,    // "short|long"; a text without "|" is both
    Items,   // the whole item list of a choice group, one item per line
    Item,    // one item of a list, at ControlText::item
};

struct ControlText {
    std::string_view target;
    TextProperty property = TextProperty::Caption;
    int item = 0;
    std::string text;
    // The input readouts get their placeholder only while the unit is silent; otherwise the
    // monitor's last values stand.
    bool onlyWhileDisconnected = false;
    // The no-data captions of the readouts the monitor fills in every language alike: set once
    // as the window is made, never by a later switch, which would wipe a value shown.
    bool onlyAtStartUp = false;

    friend bool operator==(const ControlText&, const ControlText&) = default;
};

// Every control text of a language (0 English, 1 German, 2 French, 3 Czech; anything else is
// English), composed texts built, one entry per target.
std::vector<ControlText> ControlTexts(std::uint8_t languageIndex);

// The text of one target's property among texts, or nothing when the target has none.
const std::string* FindControlText(const std::vector<ControlText>& texts, std::string_view target,
                                   TextProperty property = TextProperty::Caption, int item = 0);

struct Hint {
    std::string shortPart; // the tool-tip
    std::string longPart;  // the status bar
};
Hint SplitHint(std::string_view hint);

} // namespace trivox::lang
