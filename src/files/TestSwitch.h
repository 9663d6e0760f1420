#pragma once
// The test switch: a text file whose word "MDRO_OKNMBV" turns test mode on for one run.

#include <string_view>

namespace trivox::files {

inline constexpr std::string_view kTestSwitchWord = "MDRO_OKNMBV";

// Whether the word stands anywhere among the file's whitespace-separated words, letter case
// included. Words longer than the readers' token limit are passed over whole, never cut.
bool TestSwitchOn(std::string_view content);

} // namespace trivox::files
