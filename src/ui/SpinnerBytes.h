#pragma once
// A spinner's value as the byte arithmetic of the set sees it, shared by the panels that gather
// spinners into the set.

#include <cstdint>

#include "ui/StepSpinBox.h"

namespace trivox::ui {

// A spinner's position as the unit's arithmetic sees it: signed 16 bits.
inline int Position(const StepSpinBox* spinner) {
    return static_cast<std::int16_t>(spinner->value());
}

inline std::uint8_t LowByte(int value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

} // namespace trivox::ui
