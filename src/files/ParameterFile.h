#pragma once
// The parameter file (.ign): a key line with the format version, then one line per parameter
// group, a keyword followed by decimal numbers. It holds image bytes 50..99 except 57, 58 and 69.
// The codec works on text in memory; opening, reading and writing files is the platform's.

#include <cstddef>
#include <string>
#include <string_view>

#include "params/DeviceImage.h"

namespace trivox {

// The keyword before the format version.
inline constexpr std::string_view kParameterFileKey = "KELVATRO_KEY";

// Tokens longer than this are passed over as unknown words (the original's buffer size).
inline constexpr std::size_t kParameterFileTokenLimit = 262;

// The file text for the parameter set of `image`, byte for byte: CR LF after lines 1 to 15,
// none after line 16, whose last number is followed by one blank.
std::string WriteParameterFile(const DeviceImage& image);

// Reads `content` into `image` and returns the version flag: true when the key "KELVATRO_KEY"
// was found followed by the number 46. Without it no byte changes. With it, every keyword found
// after the key stores its numbers (any order; a repeated keyword stores again, the later values
// remain; a missing keyword leaves its bytes alone). Page 0 and bytes 57, 58 and 69 are never
// touched. The flags of NO_READING and REV_OUT_PILOT_LIGHT are stored as read (mod 256).
//
// Choices of this implementation where the original left it open:
// - A token longer than kParameterFileTokenLimit bytes is skipped whole: it is no keyword and no
//   number, never cut.
// - A keyword followed by a token that is not a number (or by the end): that number and the
//   ones after it in the keyword's group leave their bytes unchanged, and reading goes on with
//   that token, which may itself be a keyword. The key followed by a non-number likewise goes
//   on searching with that token.
// - Numbers: an optional '+' or '-' and decimal digits, nothing else. A sign is accepted on
//   every field, as C's "%u" does: a negative number wraps around (BIKE -1 stores 255). The key
//   needs exactly 46 ("046" and "+46" count).
bool ReadParameterFile(std::string_view content, DeviceImage& image);

} // namespace trivox
