#pragma once
// What the monitor shows, as plain data the window copies onto its widgets.

#include <optional>
#include <string>
#include <string_view>

#include "link/Colour.h"

namespace trivox {

// One label of the monitor area; objectName is the widget's object name.
struct LabelView {
    std::string_view objectName;
    std::string caption;
    Colour colour = Colour::ButtonFace;
    std::optional<bool> visible; // set only for the labels whose visibility the monitor decides

    friend bool operator==(const LabelView&, const LabelView&) = default;
};

} // namespace trivox
