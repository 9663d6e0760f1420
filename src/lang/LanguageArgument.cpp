/*
 * Maps a command-line word to a language index: an exact, case-sensitive match against four words
 * gives that word's position, anything else nullopt.
 */
#include "lang/LanguageArgument.h"

#include <array>

namespace trivox::lang {

std::optional<std::uint8_t> LanguageFromArgument(std::string_view argument) {
    constexpr std::array<std::string_view, 4> kWords = {"ENGLISH", "DEUTSCH", "FRANCE", "CESKY"};
    for (std::size_t index = 0; index < kWords.size(); ++index) {
        if (argument == kWords.at(index)) {
            return static_cast<std::uint8_t>(index);
        }
    }
    return std::nullopt;
}

} // namespace trivox::lang
