#pragma once

#include <cstdint>

namespace trivox::params {

// Colours the link and the monitor ask for. ButtonFace and Window are the system's colours for
// button faces (the normal background) and for edit fields; the others are pure RGB colours.
enum class Colour : std::uint8_t { ButtonFace, Window, Red, Yellow, Magenta, Cyan, Green };

} // namespace trivox::params
