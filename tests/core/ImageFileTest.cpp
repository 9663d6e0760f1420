/*
 * Tests the text form of a device image. WriteImageFile prints each byte right-aligned, ten per
 * CRLF line. ReadImageFile parses numbers back into an image and returns how many bytes it set.
 * The reader tests compare every byte, so bytes past the parsed count must keep their earlier
 * values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/ImageFile.h"

namespace trivox::test {

using namespace trivox::params;
using namespace trivox::files;

namespace {

// Byte i = (37·i + 5) mod 256, with 0 in byte 0 and 255 in byte 99.
DeviceImage Known() {
    // With i = 1 this gives 42 and with i = 2 it gives 79, matching the expected text. The two
    // overrides add the smallest and largest values.
    DeviceImage image;
    for (std::size_t i = 0; i < kImageSize; ++i) {
        image[i] = static_cast<std::uint8_t>((37 * i + 5) % 256);
    }
    image[0] = 0;
    image[99] = 255;
    return image;
}

DeviceImage Filled(std::uint8_t v) {
    DeviceImage image;
    image.bytes.fill(v);
    return image;
}

TEST(WriteImageFile, ExactText) {
    // Each value takes five columns plus a space, ten values per line, and each line ends in CRLF.
    const std::string expected = "    0    42    79   116   153   190   227     8    45    82 \r\n"
                                 "  119   156   193   230    11    48    85   122   159   196 \r\n"
                                 "  233    14    51    88   125   162   199   236    17    54 \r\n"
                                 "   91   128   165   202   239    20    57    94   131   168 \r\n"
                                 "  205   242    23    60    97   134   171   208   245    26 \r\n"
                                 "   63   100   137   174   211   248    29    66   103   140 \r\n"
                                 "  177   214   251    32    69   106   143   180   217   254 \r\n"
                                 "   35    72   109   146   183   220     1    38    75   112 \r\n"
                                 "  149   186   223     4    41    78   115   152   189   226 \r\n"
                                 "    7    44    81   118   155   192   229    10    47   255 \r\n";
    const std::string text = WriteImageFile(Known());
    EXPECT_EQ(text, expected);
    // There are 10 lines of 10 × 6 characters plus 2 for CRLF, which is 10 × 62 = 620.
    EXPECT_EQ(text.size(), 620u);
}

TEST(ImageFile, RoundTrip) {
    // Includes the zero and all-255 extremes and a default-constructed image.
    for (const DeviceImage& source : {Known(), Filled(0), Filled(255), DeviceImage{}}) {
        // The 0x77 background shows any byte the reader failed to set.
        DeviceImage target = Filled(0x77);
        EXPECT_EQ(ReadImageFile(WriteImageFile(source), target), kImageSize);
        EXPECT_EQ(target, source);
    }
}

TEST(ReadImageFile, Cases) {
    struct Case {
        const char* name;
        std::string content;
        std::vector<int> front; // bytes 0.. expected set
    };
    // Builds 105 numbers, ten per LF-ended line, and the expected front holds the first 100 of
    // them.
    std::string hundredAndFive;
    std::vector<int> hundred;
    for (int i = 0; i < 105; ++i) {
        hundredAndFive += std::to_string(i) + (i % 10 == 9 ? "\n" : " ");
        if (i < 100) {
            hundred.push_back(i);
        }
    }
    const std::vector<Case> cases = {
        {"empty", "", {}},
        {"only line ends", "\r\n\r\n", {}},
        {"short file", "    1     2     3 \r\n", {1, 2, 3}},
        {"no line ends, tabs, LF alone", "4\t5\n6", {4, 5, 6}},
        {"stops at the first non-number", "1 2 x 4 5", {1, 2}},
        {"a number with letters is no number", "1 2abc 3", {1}},
        {"values above 255 wrap", "256 257 65535 65536 999999999999", {0, 1, 255, 0, 255}},
        {"a minus wraps like C's %u", "-1 +2 -0", {255, 2, 0}},
        {"a number longer than 262 characters stops", "9 " + std::string(263, '1') + " 8", {9}},
        {"more than 100 numbers: the first 100", hundredAndFive, hundred},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Known() is the background, so the loop below can tell bytes set by parsing from bytes
        // left untouched.
        DeviceImage image = Known();
        // The return value is the number of bytes set, which must equal the length of the expected
        // front.
        EXPECT_EQ(ReadImageFile(c.content, image), c.front.size());
        for (std::size_t i = 0; i < kImageSize; ++i) {
            // Bytes past the parsed count must still hold their Known() values.
            const int expected = i < c.front.size() ? c.front[i] : Known()[i];
            EXPECT_EQ(image[i], expected) << "byte " << i;
        }
    }
}

} // namespace
} // namespace trivox::test
