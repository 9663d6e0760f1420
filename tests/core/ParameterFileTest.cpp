/*
 * Checks the text form of the device image in both directions. The writer turns an image into
 * sixteen CR LF separated lines: a key line, a blank line, then one line per keyword, with each
 * field encoded by its own factor. The reader parses such text back into an image only after it
 * finds a key line of version 46. Round-trip tests write one image and read it onto a different
 * one: bytes the file carries must come back, and all others keep the target's values. Reader
 * tests start from the Marked image and list just the bytes a text should change, so any stray
 * write shows.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "files/ParameterFile.h"
#include "params/ParameterFields.h"
#include "params/ParameterSet.h"

namespace trivox::test {

using namespace trivox::params;
using namespace trivox::files;

namespace {

using namespace std::string_literals;

// Binary mode keeps CR LF pairs, which the byte-for-byte fixture comparison depends on.
std::string ReadTestData(const char* name) {
    std::ifstream in(std::string(TRIVOX_TEST_DATA) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Splits on CR LF only and always keeps the text after the last pair. A text ending in CR LF
// therefore yields a final empty line, and one without yields its last line as it is.
std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos;
         end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// The bytes the file carries: 50 and up, less 57, 58 and 69.
bool InFile(std::size_t b) {
    return b >= 50 && b != 57 && b != 58 && b != 69;
}

DeviceImage DefaultImage() {
    DeviceImage image;
    LoadDefaults(image);
    return image;
}

// Every byte different and recognisable, page 0 included.
DeviceImage Marked() {
    DeviceImage image;
    for (std::size_t i = 0; i < kImageSize; ++i) {
        // XOR with the index gives neighbouring bytes different values, so a byte copied from the
        // wrong place shows.
        image[i] = static_cast<std::uint8_t>(0xA0 ^ i);
    }
    return image;
}

// ---------------------------------------------------------------------------------------------
// Writer

TEST(WriteParameterFile, DefaultSetMatchesTheHandWrittenFixture) {
    // The comparison is byte for byte, padding and line ends included.
    EXPECT_EQ(WriteParameterFile(DefaultImage()), ReadTestData("default.ign"));
}

TEST(WriteParameterFile, Layout) {
    const std::string text = WriteParameterFile(Marked());
    const std::vector<std::string> lines = SplitCrLf(text);
    // Sixteen lines and no line break after the INPUT line, which ends the text.
    ASSERT_EQ(lines.size(), 16u); // 15 CR LF, none after line 16
    EXPECT_EQ(text.find('\n', text.rfind("INPUT")), std::string::npos);
    for (const std::string& line : lines) {
        // Splitting removed every CR LF pair, so any CR or LF still present stands alone.
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line; // no bare CR or LF
    }
    EXPECT_EQ(lines[0], "KELVATRO_KEY   46 ");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[15].back(), ' ');
}

// Line indices count from the key line: 2 BIKE, 3 RPM_ADV, 4 ADVANCE, 7 LIMITER, 10 PILOT_LIGHT,
// 11 REV_OUT_PILOT_LIGHT, 12 CLUTCH, 13 NO_READING, 14 RPM, 15 INPUT. Numbers are right-aligned in
// fixed columns and widen when a value needs more room. Each line ends with a blank except the
// flag lines.
TEST(WriteParameterFile, FieldsAndEncodings) {
    struct Case {
        const char* name;
        std::map<std::size_t, std::uint8_t> bytes; // set on the default image
        std::size_t line;                          // 0-based
        std::string expected;
    };
    std::map<std::size_t, std::uint8_t> topCurve;
    for (std::size_t k = 0; k < field::kCurvePoints; ++k) {
        // First point 0, the others 255, which the writer scales to 25500, the widest curve value.
        topCurve[field::RpmAdv(k)] = k == 0 ? 0 : 255;
    }
    // RPM writes its correction byte less 100: 0 is -100, 40 is -60, 255 is 155. Flag bytes write
    // 1 for any non-zero value.
    const std::vector<Case> cases = {
        {"bike code", {{field::Bike, 5}}, 2, "BIKE            5 "},
        {"curve speeds x100, wide numbers take their width", topCurve, 3,
         "RPM_ADV         0 25500 25500 25500 25500 25500 25500 25500 25500 25500 25500 25500 "
         "25500 25500 25500 "},
        {"advance as is",
         {{field::Advance(0), 0}, {field::Advance(14), 255}},
         4,
         "ADVANCE         0    10    10    10    10    10    10    10    10    10    10    10    "
         "10    10   255 "},
        {"limiters without factor",
         {{field::Omez1, 255}, {field::Retard, 0}},
         7,
         "LIMITER       255   150     0 "},
        {"shift light x100", {{field::LedRazeni, 255}}, 10, "PILOT_LIGHT       25500 "},
        {"shift light 0", {{field::LedRazeni, 0}}, 10, "PILOT_LIGHT           0 "},
        {"reverse flag 7 is written 1",
         {{field::RevOutLedRazeni, 7}},
         11,
         "REV_OUT_PILOT_LIGHT   1"},
        {"clutch x10",
         {{field::Clutch1, 255}, {field::Clutch2, 0}},
         12,
         "CLUTCH       2550     0 "},
        {"read protection 255 is written 1", {{field::ZakazCteni, 255}}, 13, "NO_READING      1"},
        {"correction -100",
         {{field::RpmPulsu, 6}, {field::RpmKorekce, 0}},
         14,
         "RPM             6  -100 "},
        {"correction -60", {{field::RpmKorekce, 40}}, 14, "RPM             1   -60 "},
        {"correction 155", {{field::RpmKorekce, 255}}, 14, "RPM             1   155 "},
        {"inputs", {{field::Input1, 4}, {field::Input2, 255}}, 15, "INPUT           4   255 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceImage image = DefaultImage();
        for (const auto& [b, v] : c.bytes) {
            image[b] = v;
        }
        const std::vector<std::string> lines = SplitCrLf(WriteParameterFile(image));
        ASSERT_GT(lines.size(), c.line);
        EXPECT_EQ(lines[c.line], c.expected);
    }
}

TEST(WriteParameterFile, IgnoresPageZeroAndTheBytesLeftOut) {
    DeviceImage image = DefaultImage();
    const std::string before = WriteParameterFile(image);
    // Every byte outside the file's set is overwritten, and the text must not change.
    for (std::size_t b = 0; b < kImageSize; ++b) {
        if (!InFile(b)) {
            image[b] = 0x5A;
        }
    }
    EXPECT_EQ(WriteParameterFile(image), before);
}

// ---------------------------------------------------------------------------------------------
// Round trips

// Writes `source`, reads the text into `target`: bytes in the file come back (flags as 0 or 1),
// the others keep the target's values.
void ExpectRoundTrip(const DeviceImage& source, const DeviceImage& target) {
    // Reading onto a copy of the target shows which bytes the text left alone.
    DeviceImage read = target;
    ASSERT_TRUE(ReadParameterFile(WriteParameterFile(source), read));
    for (std::size_t b = 0; b < kImageSize; ++b) {
        int expected = InFile(b) ? source[b] : target[b];
        // The flag bytes come back as 0 or 1, whatever non-zero value the source held.
        if (b == field::ZakazCteni || b == field::RevOutLedRazeni) {
            expected = source[b] != 0 ? 1 : 0;
        }
        // ASSERT stops at the first wrong byte, so one fault gives one message.
        ASSERT_EQ(read[b], expected) << "byte " << b << " source " << int(source[b]);
    }
}

TEST(ParameterFileRoundTrip, DefaultSet) {
    ExpectRoundTrip(DefaultImage(), Marked());
    DeviceImage read = Marked();
    // The fixture must read back to the same bytes as the written default set.
    ASSERT_TRUE(ReadParameterFile(ReadTestData("default.ign"), read));
    ExpectRoundTrip(DefaultImage(), read); // the fixture reads as the default set
}

TEST(ParameterFileRoundTrip, VariedImage) {
    ExpectRoundTrip(Marked(), DefaultImage());
}

TEST(ParameterFileRoundTrip, EveryValueInEveryByte) {
    // All 256 values go into every byte, so each encoding, factor and offset meets every byte
    // value. v + b wraps, so neighbouring bytes differ.
    for (int v = 0; v < 256; ++v) {
        DeviceImage source;
        DeviceImage shifted;
        for (std::size_t b = 0; b < kImageSize; ++b) {
            source[b] = static_cast<std::uint8_t>(v);
            shifted[b] = static_cast<std::uint8_t>(v + b); // a different value in every byte
        }
        ExpectRoundTrip(source, DeviceImage{});
        ExpectRoundTrip(shifted, Marked());
    }
}

// ---------------------------------------------------------------------------------------------
// Reader

constexpr const char* kKey = "KELVATRO_KEY   46 \r\n\r\n";

// One reader case: the text, the return value expected, and the bytes it should change over the
// Marked image.
struct ReadCase {
    std::string name;
    std::string content;
    bool flag;
    // A byte listed twice takes its last value, because RunReadCases keeps the last match.
    std::vector<std::pair<std::size_t, int>>
        changed; // these bytes hold these values, all others are kept
};

std::vector<std::pair<std::size_t, int>> AdvanceOneToFifteen() {
    std::vector<std::pair<std::size_t, int>> m;
    for (std::size_t k = 0; k < field::kCurvePoints; ++k) {
        m.emplace_back(field::Advance(k), static_cast<int>(k + 1));
    }
    return m;
}

void RunReadCases(const std::vector<ReadCase>& cases) {
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from Marked so an untouched byte keeps a known, distinct value. Every
        // byte is compared, page 0 included.
        DeviceImage image = Marked();
        EXPECT_EQ(ReadParameterFile(c.content, image), c.flag);
        for (std::size_t b = 0; b < kImageSize; ++b) {
            int expected = Marked()[b];
            for (const auto& [changedByte, value] : c.changed) {
                if (changedByte == b) {
                    expected = value;
                }
            }
            EXPECT_EQ(image[b], expected) << "byte " << b;
        }
    }
}

// The version must be a standalone decimal token reading exactly 46 after the keyword. A plus sign
// or leading zeros are accepted; a minus, a suffix, another letter case, or a value equal to 46
// only modulo 65536 or 2^32 is refused. Text before the key is skipped, and with several keys the
// later values win.
TEST(ReadParameterFile, VersionKey) {
    std::string fullList = ReadTestData("default.ign");
    // Keeps the fixture from its BIKE line on: a full keyword list without the key line.
    fullList.erase(0, fullList.find("BIKE"));
    RunReadCases({
        {"empty input", "", false, {}},
        {"only whitespace", " \r\n\t\r\n", false, {}},
        {"no key", "BIKE 4\r\n", false, {}},
        {"only the key", "KELVATRO_KEY   46 ", true, {}},
        {"only the key, no blank after", "KELVATRO_KEY 46", true, {}},
        {"key without number", "KELVATRO_KEY", false, {}},
        {"version 45 and a full list", "KELVATRO_KEY   45 \r\n\r\n" + fullList, false, {}},
        {"45 then 46", "KELVATRO_KEY 45\r\nKELVATRO_KEY 46\r\nBIKE 4", true, {{50, 4}}},
        {"45 46 on one line: 46 is no key", "KELVATRO_KEY 45 46\r\nBIKE 4", false, {}},
        {"before the key is ignored",
         "BIKE 4 POCET_BODU 3 KELVATRO_KEY 46 BASE_ADV 7",
         true,
         {{52, 7}}},
        {"key, key, 46", "KELVATRO_KEY KELVATRO_KEY 46 BIKE 1", true, {{50, 1}}},
        {"key, word, 46", "KELVATRO_KEY BIKE 46 BIKE 1", false, {}},
        {"leading zero", "KELVATRO_KEY 046 BIKE 1", true, {{50, 1}}},
        {"plus sign", "KELVATRO_KEY +46 BIKE 1", true, {{50, 1}}},
        {"minus 46", "KELVATRO_KEY -46 BIKE 1", false, {}},
        {"46 + 65536", "KELVATRO_KEY 65582 BIKE 1", false, {}},
        {"46 + 2^32", "KELVATRO_KEY 4294967342 BIKE 1", false, {}},
        {"letter case", "kelvatro_key 46 BIKE 1", false, {}},
        {"glued", "KELVATRO_KEY46 BIKE 1", false, {}},
        {"number with a suffix", "KELVATRO_KEY 46x BIKE 1", false, {}},
        {"key after NUL-bearing word", "X\0Y KELVATRO_KEY 46 BIKE 1"s, true, {{50, 1}}},
        {"key twice, both 46", "KELVATRO_KEY 46 BIKE 1 KELVATRO_KEY 46 BIKE 2", true, {{50, 2}}},
    });
}

// Blanks, tabs, vertical tabs, form feeds, CR and LF all separate tokens. Unknown words and stray
// numbers are passed over, and a repeated keyword overwrites only as many bytes as it has numbers.
TEST(ReadParameterFile, LayoutVariants) {
    RunReadCases({
        {"LF only",
         "KELVATRO_KEY 46\n\nBIKE 4\nLIMITER 90 150 7\nINPUT 1 2\n",
         true,
         {{50, 4}, {53, 90}, {54, 150}, {55, 7}, {63, 1}, {64, 2}}},
        {"tabs and several blanks",
         "KELVATRO_KEY\t46\t\t\r\nLIMITER \t 90\t\t150    7\t",
         true,
         {{53, 90}, {54, 150}, {55, 7}}},
        {"vertical tab and form feed separate too", "KELVATRO_KEY\v46\fBIKE\v2\f", true, {{50, 2}}},
        {"CR only", "KELVATRO_KEY 46\rBIKE 2\rPOCET_BODU 3", true, {{50, 2}, {51, 3}}},
        {"unknown words between and inside lines",
         std::string(kKey) + "hello BIKE 2 world 3\r\nCOMMENT 9 9\r\nPOCET_BODU 4 trailing",
         true,
         {{50, 2}, {51, 4}}},
        {"stray numbers after a group are passed over",
         std::string(kKey) + "BIKE 1 2 3 4",
         true,
         {{50, 1}}},
        {"reordered",
         std::string(kKey) + "INPUT 3 4\r\nCLUTCH 200 1000\r\nBIKE 1\r\nGEBER_NR 0\r\n",
         true,
         {{63, 3}, {64, 4}, {61, 20}, {62, 100}, {50, 1}, {59, 0}}},
        {"repeated: the later wins",
         std::string(kKey) + "BIKE 1\r\nPOLARITA 1\r\nBIKE 2",
         true,
         {{50, 2}, {56, 1}}},
        {"repeated with fewer numbers: the rest stay from the first",
         std::string(kKey) + "LIMITER 10 20 30\r\nLIMITER 40 x",
         true,
         {{53, 40}, {54, 20}, {55, 30}}},
        {"keywords compare with letter case",
         std::string(kKey) + "bike 1 Bike 2 BIKE: 3",
         true,
         {}},
        {"PILOT_LIGHT and REV_OUT_PILOT_LIGHT are different words",
         std::string(kKey) + "REV_OUT_PILOT_LIGHT 1 PILOT_LIGHT 5000",
         true,
         {{68, 1}, {60, 50}}},
        {"the key line again is an unknown word",
         std::string(kKey) + "KELVATRO_KEY 7 BIKE 3",
         true,
         {{50, 3}}},
    });
}

// Traces of the cases: curve speeds wrap to 16 bits, divide by 100, then wrap to a byte. So 65636
// becomes 100 and then 1, and 99999 becomes 34463, then 344, then 88. CLUTCH does the same with
// 10, so 65546 gives 1. RPM stores the correction plus 100: -5 gives 95 and 156 wraps to 0. Flags
// keep the value read, so 300 stores 44.
TEST(ReadParameterFile, Reductions) {
    RunReadCases({
        {"bike mod 256", std::string(kKey) + "BIKE 257", true, {{50, 1}}},
        {"RPM 2 -5", std::string(kKey) + "RPM 2 -5", true, {{66, 2}, {67, 95}}},
        {"RPM 2 155", std::string(kKey) + "RPM 2 155", true, {{66, 2}, {67, 255}}},
        {"RPM 2 156 wraps", std::string(kKey) + "RPM 2 156", true, {{66, 2}, {67, 0}}},
        {"RPM 1 -100", std::string(kKey) + "RPM 1 -100", true, {{66, 1}, {67, 0}}},
        {"RPM 1 +5", std::string(kKey) + "RPM 1 +5", true, {{66, 1}, {67, 105}}},
        {"RPM 1 -101 wraps", std::string(kKey) + "RPM 1 -101", true, {{66, 1}, {67, 255}}},
        {"curve speed 30000 gives 44", std::string(kKey) + "RPM_ADV 30000", true, {{70, 44}}},
        {"curve speeds divide and wrap",
         std::string(kKey) + "RPM_ADV 1250 1299 99 25500 25600 65535 65536 65636 99999",
         true,
         {{70, 12}, {71, 12}, {72, 0}, {73, 255}, {74, 0}, {75, 143}, {76, 0}, {77, 1}, {78, 88}}},
        {"advance", std::string(kKey) + "ADVANCE 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16", true,
         AdvanceOneToFifteen()},
        {"shift light", std::string(kKey) + "PILOT_LIGHT 12050", true, {{60, 120}}},
        {"clutch", std::string(kKey) + "CLUTCH 1255 2560", true, {{61, 125}, {62, 0}}},
        {"clutch 65535", std::string(kKey) + "CLUTCH 65535 65546", true, {{61, 153}, {62, 1}}},
        {"flags stored as read",
         std::string(kKey) + "NO_READING 5 REV_OUT_PILOT_LIGHT 300",
         true,
         {{65, 5}, {68, 44}}},
        {"a sign on an unsigned field wraps like C's %u",
         std::string(kKey) + "BIKE -1 POCET_BODU +7 RPM_ADV -5 CLUTCH -10",
         true,
         {{50, 255}, {51, 7}, {70, 143}, {61, 152}}},
        {"minus zero", std::string(kKey) + "BIKE -0 RPM 0 -0", true, {{50, 0}, {66, 0}, {67, 100}}},
        {"long numbers do not overflow",
         std::string(kKey) + "BIKE " + std::string(10, '9') + "\r\nPOCET_BODU " +
             "1234567890123456789012345678901234567890123456789012345678901234567890123456789012"
             "345678901234567890" +
             "\r\nRPM_ADV " +
             "1234567890123456789012345678901234567890123456789012345678901234567890123456789012"
             "345678901234567890",
         true,
         {{50, 255}, {51, 210}, {70, 27}}},
    });
}

// A group ends at the first token that is not a plain decimal number. The bytes already read stay,
// and that token is tried again as a keyword, so "BIKE ADVANCE ..." still reads ADVANCE.
TEST(ReadParameterFile, KeywordFollowedByANonNumber) {
    std::string advance = "ADVANCE";
    for (int i = 1; i <= 15; ++i) {
        advance += " " + std::to_string(i);
    }
    RunReadCases({
        {"BIKE ADVANCE ... still reads ADVANCE", std::string(kKey) + "BIKE " + advance, true,
         AdvanceOneToFifteen()},
        {"a word in the middle of a group",
         std::string(kKey) + "LIMITER 90 x 7 POCET_BODU 3",
         true,
         {{53, 90}, {51, 3}}},
        {"the next keyword in the middle of a group",
         std::string(kKey) + "RPM 3 BIKE 9",
         true,
         {{66, 3}, {50, 9}}},
        {"number with letters", std::string(kKey) + "BIKE 12abc BASE_ADV 1", true, {{52, 1}}},
        {"lone signs", std::string(kKey) + "BIKE - RPM + -", true, {}},
        {"hexadecimal and exponent are no numbers",
         std::string(kKey) + "BIKE 0x10 BIKE 1e3",
         true,
         {}},
        {"keyword at the end", std::string(kKey) + "BIKE", true, {}},
        {"group cut by the end", std::string(kKey) + "LIMITER 90 150", true, {{53, 90}, {54, 150}}},
        {"NUL inside a number",
         std::string(kKey) + "BIKE 1\0"
                             "2 POCET_BODU 3"s,
         true,
         {{51, 3}}},
    });
}

// Tokens longer than 262 bytes are skipped whole, never cut.
TEST(ReadParameterFile, OverlongTokens) {
    // 262 characters is the longest token the reader takes whole. One more makes it neither a
    // number nor a keyword, and reading resumes after it.
    const std::string digits262(262, '7');
    const std::string digits263(263, '7');
    const std::string word263 = "BIKE" + std::string(259, 'X');
    const std::string keyword262 = "KELVATRO_KEY" + std::string(250, '_');
    RunReadCases({
        {"262 digits are a number", std::string(kKey) + "BIKE " + digits262, true, {{50, 113}}},
        {"263 digits are no number; reading goes on after them",
         std::string(kKey) + "BIKE " + digits263 + " 5 POCET_BODU 4",
         true,
         {{51, 4}}},
        {"an overlong number in a group keeps the rest",
         std::string(kKey) + "LIMITER 1 " + digits263 + " 3",
         true,
         {{53, 1}}},
        {"a keyword at the front of an overlong token does not count",
         std::string(kKey) + word263 + " 5",
         true,
         {}},
        {"an overlong token before the key",
         std::string(300, 'K') + " " + kKey + "BIKE 1",
         true,
         {{50, 1}}},
        {"an overlong version number",
         "KELVATRO_KEY " + std::string(263, '0') + "46 BIKE 1",
         false,
         {}},
        {"262 characters that are not the key", keyword262 + " 46 BIKE 1", false, {}},
        {"a very long token",
         std::string(kKey) + std::string(100000, '9') + " BIKE 8",
         true,
         {{50, 8}}},
    });
}

} // namespace
} // namespace trivox::test
