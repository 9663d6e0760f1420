#pragma once
// The About window's texts that are not the tool's facts: its caption in the four languages and
// the build's date and time in their fixed forms.

#include <cstdint>
#include <optional>
#include <string>

namespace trivox::lang {

// "About TRIVOX", "Über Programm TRIVOX", "Information TRIVOX", "O programu TRIVOX"; nothing for an
// index outside 0 to 3, which leaves the caption as it was.
std::optional<std::string> AboutCaption(std::uint8_t languageIndex);

struct BuildStampTexts {
    std::string date; // "Oct  2 2006": English month, day right-aligned in two places, year
    std::string time; // "13:54:00"
};

// The texts of a moment given as seconds since 1970-01-01 00:00:00 UTC, in UTC, so that a build
// reads the same wherever it was made.
BuildStampTexts BuildStampFromEpoch(std::int64_t secondsSinceEpoch);

} // namespace trivox::lang
