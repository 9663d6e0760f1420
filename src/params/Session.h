#pragma once
// Values of the running session that are normalised together with the parameter set and kept in
// the settings, but are not part of the unit's image.

#include <cstdint>

namespace trivox::params {

inline constexpr std::uint8_t kLanguageCount = 4; // English, German, French, Czech
inline constexpr std::uint8_t kPortCount = 10;

// Any other language index means English.
constexpr std::uint8_t ClampLanguage(std::uint8_t languageIndex) {
    return languageIndex < kLanguageCount ? languageIndex : 0;
}

struct Session {
    std::uint8_t LanguageIndex = 0;
    std::uint8_t ComPort = 1; // 1..10; 0 means no port
};

} // namespace trivox::params
