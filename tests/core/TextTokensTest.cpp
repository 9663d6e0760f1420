/*
 * Tests TokenReader and ParseNumber. TokenReader splits text into words and flags words longer
 * than its limit. ParseNumber turns a word into a value wrapped to 16 bits, while Is still
 * compares against the number exactly as written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/TextTokens.h"

namespace trivox::files::text {

namespace {

using namespace std::string_literals;

TEST(TokenReader, SplitsOnTheSixCWhitespaceCharacters) {
    const std::string content = " a\tbb\r\nc\vd\fe  \xA0\xFF x\0y "s;
    // With a limit of 2, "bb" passes and the three-byte "x\0y" is flagged overlong. Runs of
    // whitespace and the ends of the text yield no empty tokens. Bytes 0xA0 and 0xFF belong to
    // words.
    TokenReader reader(content, 2);
    std::vector<std::pair<std::string, bool>> tokens;
    while (const auto token = reader.Next()) {
        tokens.emplace_back(std::string(token->text), token->overlong);
    }
    const std::vector<std::pair<std::string, bool>> expected = {
        {"a", false}, {"bb", false},       {"c", false},    {"d", false},
        {"e", false}, {"\xA0\xFF", false}, {"x\0y"s, true}, // NUL is no separator
    };
    EXPECT_EQ(tokens, expected);
}

TEST(ParseNumber, Cases) {
    struct Case {
        std::string text;
        bool number;
        std::uint16_t wrapped;
        bool is46;
    };
    // Values wrap modulo 65536, so -46 gives 65490 and 65582 gives 46. Is(46) holds only when the
    // written number is 46 itself. One leading sign and leading zeros are accepted. Spaces, hex,
    // decimals, trailing letters and a lone sign are rejected.
    const std::vector<Case> cases = {
        {"0", true, 0, false},
        {"46", true, 46, true},
        {"+46", true, 46, true},
        {"0046", true, 46, true},
        {"-46", true, 65490, false},
        {"65582", true, 46, false},
        {"-0", true, 0, false},
        {"65535", true, 65535, false},
        {"65536", true, 0, false},
        {"-65536", true, 0, false},
        {"-65537", true, 65535, false},
        {std::string(1000, '9'), true, 65535, false}, // 10^1000 - 1, and 65536 divides 10^1000
        {"", false, 0, false},
        {"-", false, 0, false},
        {"+-1", false, 0, false},
        {"1-", false, 0, false},
        {"12abc", false, 0, false},
        {" 1", false, 0, false},
        {"0x1F", false, 0, false},
        {"1.0", false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        const auto n = ParseNumber(Token{c.text, false});
        ASSERT_EQ(n.has_value(), c.number);
        if (n) {
            EXPECT_EQ(n->wrapped, c.wrapped);
            EXPECT_EQ(n->Is(46), c.is46);
        }
    }
    EXPECT_FALSE(ParseNumber(Token{"46", true})); // overlong tokens are never numbers
}

} // namespace
} // namespace trivox::files::text
