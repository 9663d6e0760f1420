#pragma once
// The parameter file (.ign): a key line with the format version, then one line per parameter
// group, a keyword followed by decimal numbers. It holds image bytes 50..99 except 57, 58 and 69.
// The codec works on text in memory; opening, reading and writing files is the platform's.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "params/DeviceImage.h"

namespace trivox::files {

// The keyword before the format version.
inline constexpr std::string_view kParameterFileKey = "KELVATRO_KEY";

// The file text for the parameter set of `image`, byte for byte: CR LF after lines 1 to 15,
// none after line 16, whose last number is followed by one blank.
std::string WriteParameterFile(const params::DeviceImage& image);

// A number too large (or negative) for its field, stored reduced by the file's rules (BASE_ADV
// 300 is stored as 44).
struct ReducedNumber {
    std::size_t line = 0;
    std::string keyword;
    std::string read;        // the number as the file spells it
    std::uint8_t stored = 0; // the byte stored
    int storedAsWritten = 0; // that byte in the file's unit, as the writer would put it back
};

// A keyword followed by fewer numbers than its line holds: the bytes not reached keep their
// values.
struct IncompleteLine {
    std::size_t line = 0;
    std::string keyword;
    std::size_t found = 0;
    std::size_t needed = 0;
};

// What reading a parameter file found beyond the bytes it stored, for callers that must tell
// the user (or refuse) before a set goes to a unit.
struct ParameterFileReport {
    bool versionFound = false; // the key "KELVATRO_KEY" followed by 46
    // Without the key: the numbers that followed "KELVATRO_KEY" instead of 46, in file order.
    std::vector<std::string> otherVersions;

    std::vector<ReducedNumber> reduced;
    std::vector<IncompleteLine> incomplete;
    std::vector<std::string> missingKeywords; // keywords never found, in the written order
    bool endsInsideNumber = false;            // the last token is a number with nothing after it
    std::array<bool, params::kImageSize> named{};     // image bytes the file stored a number in

    // A file that ends early, or lost numbers on the way: it may hold less than was written.
    bool LooksCut() const { return endsInsideNumber || !incomplete.empty(); }
};

// Reads `content` into `image` and returns the version flag: true when the key "KELVATRO_KEY"
// was found followed by the number 46. Without it no byte changes. With it, every keyword found
// after the key stores its numbers (any order; a repeated keyword stores again, the later values
// remain; a missing keyword leaves its bytes alone). Page 0 and bytes 57, 58 and 69 are never
// touched. The flags of NO_READING and REV_OUT_PILOT_LIGHT are stored as read (mod 256).
//
// Further rules of this reader:
// - A token longer than text::kTokenLimit bytes is skipped whole: it is no keyword and no
//   number, never cut.
// - A keyword followed by a token that is not a number (or by the end): that number and the
//   ones after it in the keyword's group leave their bytes unchanged, and reading goes on with
//   that token, which may itself be a keyword. The key followed by a non-number likewise goes
//   on searching with that token.
// - Numbers: an optional '+' or '-' and decimal digits, nothing else. A sign is accepted on
//   every field, as C's "%u" does: a negative number wraps around (BIKE -1 stores 255). The key
//   needs exactly 46 ("046" and "+46" count).
bool ReadParameterFile(std::string_view content, params::DeviceImage& image);

// The same reading, and what it found on the way (see ParameterFileReport). The bytes stored
// are exactly those of ReadParameterFile.
ParameterFileReport ReadParameterFileWithReport(std::string_view content, params::DeviceImage& image);

// A file laid over `image` as the tool takes every file it opens: read, then the curve and the
// limiters normalised. The bytes the file does not name keep the image's values; without the key
// line nothing changes at all.
ParameterFileReport LoadParameterFileOnto(std::string_view content, params::DeviceImage& image);

// Why a file was not taken, for a report whose version flag is clear: no key line at all, or a
// key with another version.
std::string VersionProblemText(const ParameterFileReport& report);

} // namespace trivox::files
