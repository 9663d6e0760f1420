/*
 * Checks that LanguageFromArgument maps a command-line word to a language index.
 */
#include <gtest/gtest.h>

#include "lang/LanguageArgument.h"

namespace trivox::test {

using namespace trivox::lang;

namespace {

// Only exact, upper-case, untrimmed matches count. Other spellings, a trailing space, an empty
// string or another option give no language.
TEST(LanguageFromArgument, OnlyTheFourWordsExactlyAsWritten) {
    const std::pair<const char*, std::optional<std::uint8_t>> cases[] = {
        {"ENGLISH", 0},  {"DEUTSCH", 1},      {"FRANCE", 2},  {"CESKY", 3},
        {"english", {}}, {"GERMAN", {}},      {"CESKY ", {}}, {"", {}},
        {"Cesky", {}},   {"--simulated", {}}, {"FRENCH", {}}, {"ENGLISHX", {}},
    };
    for (const auto& [argument, expected] : cases) {
        EXPECT_EQ(LanguageFromArgument(argument), expected) << '"' << argument << '"';
    }
}

} // namespace
} // namespace trivox::test
