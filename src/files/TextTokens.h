#pragma once
// Whitespace-separated tokens and decimal numbers, as the tool's text files are read
// (parameter file, image file, test switch). Works on bytes in memory; no file access.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trivox::files::text {

// Tokens longer than this are passed over as unknown words by every reader of our text files:
// no keyword or number comes near it, so a longer token is noise, never something to cut into
// shape.
inline constexpr std::size_t kTokenLimit = 262;

// The separators are the six whitespace characters of the C locale: blank, tab, LF, CR, vertical
// tab and form feed (what C's scanf("%s") skips). Every other byte, NUL and bytes of 128 and
// above included, belongs to a token.
constexpr bool IsSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

struct Token {
    std::string_view text; // the whole run of non-separators, however long
    bool overlong = false; // longer than the reader's limit: it matches no word and no number
    std::size_t line = 0;  // 1-based line of the token's first byte (lines end with LF)
};

// Reads tokens one after another without copying. A token longer than `maxLength` is returned
// whole with `overlong` set, so that callers skip it as one unknown word instead of cutting it
// (a cut could turn the front of a long token into a keyword or a different number, or split
// it into two tokens).
class TokenReader {
  public:
    TokenReader(std::string_view content, std::size_t maxLength)
        : content_(content), maxLength_(maxLength) {}

    std::optional<Token> Next() {
        while (pos_ < content_.size() && IsSeparator(content_[pos_])) {
            if (content_[pos_] == '\n') {
                ++line_;
            }
            ++pos_;
        }
        if (pos_ == content_.size()) {
            return std::nullopt;
        }
        const std::size_t start = pos_;
        while (pos_ < content_.size() && !IsSeparator(content_[pos_])) {
            ++pos_;
        }
        const std::string_view text = content_.substr(start, pos_ - start);
        return Token{text, text.size() > maxLength_, line_};
    }

  private:
    std::string_view content_;
    std::size_t maxLength_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
};

// A decimal number read from one token.
struct Number {
    // The value modulo 65536, a negative value wrapped around (-5 gives 65531). Every reduction
    // of the tool's files (mod 256, div 10 or div 100 of the value mod 65536, + 100 mod 256)
    // depends only on this. It is also what a 32-bit unsigned reading gives modulo 65536
    // (2^32 is a multiple of 65536), so files written by 32-bit readers' rules read the same.
    std::uint16_t wrapped = 0;
    bool negative = false;
    // The magnitude, saturated at kMagnitudeLimit, for exact comparisons (the version key).
    std::uint32_t magnitude = 0;

    static constexpr std::uint32_t kMagnitudeLimit = 1'000'000'000;

    // True when the number is exactly `value` (a minus sign never equals a positive value;
    // "+46" and "046" equal 46).
    constexpr bool Is(std::uint32_t value) const {
        return !negative && magnitude == value && value < kMagnitudeLimit;
    }
};

// A token is a number when it is an optional '+' or '-' followed by one or more decimal digits
// and nothing else ("12abc", "-", "0x10" and "1e3" are not numbers). Digits are reduced modulo
// 65536 as they come, so a token of any length is read without overflow. Overlong tokens are
// not numbers.
constexpr std::optional<Number> ParseNumber(const Token& token) {
    if (token.overlong) {
        return std::nullopt;
    }
    std::string_view s = token.text;
    Number n;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        n.negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) {
        return std::nullopt;
    }
    std::uint32_t low = 0;
    std::uint32_t magnitude = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const auto digit = static_cast<std::uint32_t>(c - '0');
        low = (low * 10 + digit) % 65536;
        magnitude = magnitude >= Number::kMagnitudeLimit / 10 ? Number::kMagnitudeLimit
                                                              : magnitude * 10 + digit;
    }
    if (n.negative) {
        low = (65536 - low) % 65536;
        if (magnitude == 0) {
            n.negative = false; // "-0" is 0
        }
    }
    n.wrapped = static_cast<std::uint16_t>(low);
    n.magnitude = magnitude;
    return n;
}

// A decimal right-aligned in `width` characters (a wider number takes more), as printf's
// "%5u"/"%5d" does: the column layout of the files we write.
inline void AppendRightAligned(std::string& out, int value, std::size_t width) {
    const std::string digits = std::to_string(value);
    if (digits.size() < width) {
        out.append(width - digits.size(), ' ');
    }
    out += digits;
}

} // namespace trivox::files::text
