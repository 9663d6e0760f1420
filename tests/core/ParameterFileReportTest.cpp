// What the parameter file reader reports beyond the bytes it stores: numbers it had to reduce,
// lines cut short, keywords the file lacks, and why a file without the key was refused.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "files/ParameterFile.h"
#include "params/ParameterFields.h"
#include "params/ParameterSet.h"

namespace trivox::test {

using namespace trivox::params;
using namespace trivox::files;

namespace {

// Reads the default fixture whole and in binary, so CR LF pairs stay as they are. A file that
// fails to open gives an empty string.
std::string DefaultFile() {
    std::ifstream in(std::string(TRIVOX_TEST_DATA) + "/default.ign", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The image is reset to defaults before each read, so a test sees the file laid over the default
// set.
ParameterFileReport Read(const std::string& content, DeviceImage& image) {
    LoadDefaults(image);
    return ReadParameterFileWithReport(content, image);
}

const std::string kKey = "KELVATRO_KEY  46 \r\n\r\n";

// Reduction as the cases show it: a value wraps to a byte after any division, so 300 stores 44 and
// -5 stores 251. RPM_ADV 30000 divides by 100 to 300, stores 44 and writes back as 4400. RPM
// stores the correction plus 100, so 156 stores 0 and writes back as -100.
TEST(ParameterFileReport, NumbersThatDoNotFitAreReducedAndReported) {
    struct Case {
        std::string line;
        std::size_t byte;
        std::string read;
        std::uint8_t stored;
        int storedAsWritten;
    };
    // Fourteen more numbers bring the 15-value curve lines to full length. They fit, so only the
    // tested number is reported.
    const std::string fifteen = " 10 10 10 10 10 10 10 10 10 10 10 10 10 10";
    // -2147483649 is one below -2^31, which is a multiple of 256, so it stores 255. CLUTCH divides
    // by 10, so 2560 gives 256 and stores 0.
    const std::vector<Case> cases = {
        {"BASE_ADV 300", field::BaseAdv, "300", 44, 44},
        {"BASE_ADV -5", field::BaseAdv, "-5", 251, 251},
        {"ADVANCE -2147483649" + fifteen, field::Advance(0), "-2147483649", 255, 255},
        {"RPM_ADV 30000" + fifteen, field::RpmAdv(0), "30000", 44, 4400},
        {"PILOT_LIGHT 25600", field::LedRazeni, "25600", 0, 0},
        {"CLUTCH 20 2560", field::Clutch2, "2560", 0, 0},
        {"RPM 1 156", field::RpmKorekce, "156", 0, -100},
        {"RPM 1 -101", field::RpmKorekce, "-101", 255, 155},
        {"NO_READING 256", field::ZakazCteni, "256", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        DeviceImage image;
        const ParameterFileReport report = Read(kKey + "BIKE 0\r\n" + c.line + "\r\n", image);
        ASSERT_TRUE(report.versionFound);
        EXPECT_EQ(image[c.byte], c.stored) << "the reduction itself stays as it was";
        ASSERT_EQ(report.reduced.size(), 1u);
        const ReducedNumber& reduced = report.reduced.front();
        EXPECT_EQ(reduced.line, 4u);
        EXPECT_EQ(reduced.keyword, c.line.substr(0, c.line.find(' ')));
        EXPECT_EQ(reduced.read, c.read);
        EXPECT_EQ(reduced.stored, c.stored);
        EXPECT_EQ(reduced.storedAsWritten, c.storedAsWritten);
    }
}

TEST(ParameterFileReport, NumbersThatFitAreNotReported) {
    // The largest of each encoding, a remainder the division drops, a signed zero, the flags'
    // bytes beyond 1 (a range matter, not a reduction).
    const std::string content = kKey +
                                "BASE_ADV 255\nPILOT_LIGHT 25599\nCLUTCH 2559 0\nRPM 1 -100\n"
                                "LIMITER 1 2 -0\nRPM_ADV 1250\nNO_READING 2\nRPM 6 155\n";
    DeviceImage image;
    const ParameterFileReport report = Read(content, image);
    EXPECT_TRUE(report.reduced.empty()) << report.reduced.front().read;
    // RPM_ADV 1250 stores 12.
    EXPECT_EQ(image[field::RpmAdv(0)], 12);
}

TEST(ParameterFileReport, LinesCutShortAndFilesThatEndInsideANumber) {
    struct Case {
        std::string content;
        std::vector<std::string> incomplete; // "KEYWORD line found/needed"
        bool endsInsideNumber;
    };
    const std::vector<Case> cases = {
        {kKey + "LIMITER 160 150\r\nINPUT 1 2 ", {"LIMITER 3 2/3"}, false},
        {kKey + "BIKE foo\r\nBASE_ADV 7\r\n", {"BIKE 3 0/1"}, false},
        {kKey + "INPUT 1 2\r\nBIKE", {"BIKE 4 0/1"}, false},
        {kKey + "INPUT 1 2", {}, true},
        {kKey + "INPUT 1 2 extra", {}, false},
        {kKey + "INPUT 1 2\r\n", {}, false},
        {DefaultFile(), {}, false},
        {DefaultFile().substr(0, 62), {"RPM_ADV 4 2/15"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        DeviceImage image;
        const ParameterFileReport report = Read(c.content, image);
        ASSERT_TRUE(report.versionFound);
        std::vector<std::string> incomplete;
        for (const IncompleteLine& line : report.incomplete) {
            incomplete.push_back(line.keyword + " " + std::to_string(line.line) + " " +
                                 std::to_string(line.found) + "/" + std::to_string(line.needed));
        }
        EXPECT_EQ(incomplete, c.incomplete);
        EXPECT_EQ(report.endsInsideNumber, c.endsInsideNumber);
        // LooksCut must be true exactly when either report is present.
        EXPECT_EQ(report.LooksCut(), c.endsInsideNumber || !c.incomplete.empty());
    }
}

TEST(ParameterFileReport, KeywordsTheFileLacksAndTheBytesItNamed) {
    DeviceImage image;
    // With the key alone all 14 keywords are missing, BIKE listed first, and no byte is marked as
    // named.
    const ParameterFileReport keyOnly = Read(kKey, image);
    EXPECT_EQ(keyOnly.missingKeywords.size(), 14u);
    EXPECT_EQ(keyOnly.missingKeywords.front(), "BIKE");
    EXPECT_EQ(std::count(keyOnly.named.begin(), keyOnly.named.end(), true), 0);

    const ParameterFileReport partial = Read(kKey + "LIMITER 160 150\nINPUT 4 0\n", image);
    EXPECT_EQ(std::count(partial.missingKeywords.begin(), partial.missingKeywords.end(),
                         std::string("LIMITER")),
              0);
    EXPECT_EQ(partial.missingKeywords.size(), 12u);
    // Named is set per number read, not per keyword: LIMITER with two numbers marks two of its
    // three bytes.
    EXPECT_TRUE(partial.named[field::Omez1] && partial.named[field::Omez2]);
    EXPECT_FALSE(partial.named[field::Retard]) << "LIMITER's third number is missing";
    EXPECT_TRUE(partial.named[field::Input1] && partial.named[field::Input2]);

    const ParameterFileReport whole = Read(DefaultFile(), image);
    EXPECT_TRUE(whole.missingKeywords.empty());
    for (std::size_t b = 0; b < kImageSize; ++b) {
        // The full file names every byte from kPageSize on except 57, 58 and 69.
        const bool inFile = b >= kPageSize && b != 57 && b != 58 && b != 69;
        EXPECT_EQ(whole.named[b], inFile) << b;
    }
}

// Without a key of version 46 the image stays as it was and no keywords are listed as missing. The
// versions found are listed in file order, 47 then 44. "045x" is not a number, so it is not
// listed.
TEST(ParameterFileReport, WhyAFileWasNotTaken) {
    struct Case {
        std::string content;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {"", "no key line \"KELVATRO_KEY 46\" found"},
        {std::string("\x7f"
                     "ELF\0\0\x01\xff",
                     8),
         "no key line \"KELVATRO_KEY 46\" found"},
        {"KELVATRO_KEY 45\r\nBASE_ADV 3\r\n",
         "the key line has version 45; this tool reads version 46"},
        {"KELVATRO_KEY 47 KELVATRO_KEY 045x KELVATRO_KEY 44",
         "the key line has version 47, 44; this tool reads version 46"},
        {kKey, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        DeviceImage image;
        const DeviceImage before = image;
        const ParameterFileReport report = ReadParameterFileWithReport(c.content, image);
        EXPECT_EQ(VersionProblemText(report), c.problem);
        EXPECT_EQ(report.versionFound, c.problem.empty());
        if (!report.versionFound) {
            EXPECT_EQ(image, before);
            EXPECT_TRUE(report.missingKeywords.empty());
        }
    }
}

// Without a valid key LoadParameterFileOnto leaves the image untouched, the start limiter of 200
// included. With a key it lays the file over the image and normalises it. The start limiter above
// the limiter drops to 150, and a second curve point of 2000 below a first point of 5000 ends at
// 51, above the first point's 50.
TEST(ParameterFileReport, LoadingLaysTheFileOverTheSetAndNormalisesIt) {
    struct Case {
        const char* name;
        std::string content;
        std::uint8_t startLimiter; // Omez1 after loading, over a base of 200 (not normalised)
        std::uint8_t secondPoint;  // RpmAdv(1)
    };
    // The base holds a start limiter above the limiter: normalisation lowers it to 150.
    const Case cases[] = {
        {"no key: nothing changes, not even normalisation", "LIMITER 90 120 ", 200, 20},
        {"limiters from the file", kKey + "LIMITER 90 120 ", 90, 20},
        {"missing lines keep the base, normalised", kKey + "RPM_ADV 5000 2000 ", 150, 51},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceImage image;
        LoadDefaults(image);
        image[field::Omez1] = 200;
        image[57] = 3; // the unit's own byte, never in a file
        LoadParameterFileOnto(c.content, image);
        EXPECT_EQ(image[field::Omez1], c.startLimiter);
        EXPECT_EQ(image[field::RpmAdv(1)], c.secondPoint);
        EXPECT_EQ(image[57], 3);
    }
}

} // namespace
} // namespace trivox::test
