#pragma once
// The language a command-line argument asks for.

#include <cstdint>
#include <optional>
#include <string_view>

namespace trivox::lang {

// "ENGLISH", "DEUTSCH", "FRANCE" or "CESKY", exactly, letter case included: 0, 1, 2 or 3.
// Anything else asks for no language.
std::optional<std::uint8_t> LanguageFromArgument(std::string_view argument);

} // namespace trivox::lang
