/*
 * Tests the text form of the stored window and port settings. WriteSettingsFile emits a
 * [FORM_HLAV] section with fixed keys, CRLF line ends and whatever else a previous file held.
 * ReadSettingsFile fills a StoredSettings from such text and changes only the keys it reads with a
 * valid value. TestSwitchOn looks for one exact word anywhere in a text. Sample gives the baseline
 * that writes, reads and comparisons start from.
 */
#include <gtest/gtest.h>

#include <string>

#include "files/SettingsFile.h"
#include "files/TestSwitch.h"

namespace trivox::test {

using namespace trivox::files;

namespace {

StoredSettings Sample() {
    StoredSettings s;
    s.Left = -17;
    s.Top = 40;
    s.Height = 879;
    s.Width = 834;
    s.ComPort = 3;
    s.Language = 2;
    s.File = "/home/rider/maps/enduro.ign";
    s.IniDir = "/home/rider/maps/enduro.ign";
    s.IgnAll = 1;
    s.ComDevice = "/dev/ttyUSB0";
    return s;
}

// Compares all ten fields, so a read that changes or skips any field fails the round-trip and
// empty-file checks.
bool operator==(const StoredSettings& a, const StoredSettings& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Height == b.Height && a.Width == b.Width &&
           a.ComPort == b.ComPort && a.Language == b.Language && a.File == b.File &&
           a.IniDir == b.IniDir && a.IgnAll == b.IgnAll && a.ComDevice == b.ComDevice;
}

TEST(WriteSettingsFile, ExactTextKeysInOrderWithCrLf) {
    EXPECT_EQ(WriteSettingsFile(Sample()), "[FORM_HLAV]\r\n"
                                           "Left=-17\r\n"
                                           "Top=40\r\n"
                                           "Height=879\r\n"
                                           "Width=834\r\n"
                                           "ComPort=3\r\n"
                                           "Language=2\r\n"
                                           "File=/home/rider/maps/enduro.ign\r\n"
                                           "IniDir=/home/rider/maps/enduro.ign\r\n"
                                           "CheckBoxIgnAll->Checked=1\r\n"
                                           "ComDevice=/dev/ttyUSB0\r\n");
}

TEST(WriteSettingsFile, KeepsWhatElseThePreviousFileHeld) {
    const std::string previous = "\n[FORM_HLAV]\nLeft=5\nPinned=/dev/ttyS4\n"
                                 "[OTHER]\nA = 1\n; a note\n";
    const std::string text = WriteSettingsFile(Sample(), previous);
    // Known keys are rewritten from the settings. The unknown key Pinned, later sections and
    // comment lines follow ComDevice, with their LF ends turned into CRLF.
    EXPECT_EQ(text.substr(text.find("ComDevice")), "ComDevice=/dev/ttyUSB0\r\n"
                                                   "Pinned=/dev/ttyS4\r\n"
                                                   "[OTHER]\r\n"
                                                   "A = 1\r\n"
                                                   "; a note\r\n");
    // The old Left=5 is replaced, not kept beside the new value.
    EXPECT_EQ(text.find("Left=5"), std::string::npos);
}

TEST(WriteSettingsFile, ATextWithALineEndIsWrittenEmpty) {
    StoredSettings s = Sample();
    // The newline would put Left=900 on a line of its own. Because File is written empty, reading
    // back keeps Left at -17.
    s.File = "/tmp/a\nLeft=900";
    const std::string text = WriteSettingsFile(s);
    EXPECT_NE(text.find("\r\nFile=\r\n"), std::string::npos);
    StoredSettings back;
    ReadSettingsFile(text, back);
    EXPECT_EQ(back.Left, -17);
}

TEST(ReadSettingsFile, ReadsBackWhatWasWritten) {
    StoredSettings back;
    ReadSettingsFile(WriteSettingsFile(Sample()), back);
    EXPECT_TRUE(back == Sample());
}

// Each case starts from the current values of Sample() and reads one file.
struct ReadCase {
    const char* name;
    const char* content;
    // Checks only the fields its case is about, after ReadSettingsFile ran on a copy of Sample().
    void (*expect)(const StoredSettings&);
};

TEST(ReadSettingsFile, Cases) {
    // Only keys inside an exact, case-sensitive [FORM_HLAV] section count, and lines before any
    // section are ignored. Blanks around the key and the value are trimmed, while inner spaces
    // stay, so "File = /a b.ign" reads "/a b.ign". An integer must be digits with at most one sign
    // and must fit its type. 12px, 1e3, an empty value and 99999999999 are rejected, while +12
    // gives 12 and -0 gives 0. Range is not checked, and the first of a repeated key wins.
    const ReadCase cases[] = {
        {"empty file keeps every current value", "",
         [](const StoredSettings& s) { EXPECT_TRUE(s == Sample()); }},
        {"LF ends, blanks around '=', other sections and unknown keys",
         "[EARLIER]\nLeft=1\n[FORM_HLAV]\n  Left =  12 \nUnknown=x\nFile = /a b.ign\n"
         "CheckBoxIgnAll->Checked=0\n[LATER]\nTop=99\n",
         [](const StoredSettings& s) {
             EXPECT_EQ(s.Left, 12);
             EXPECT_EQ(s.Top, 40);
             EXPECT_EQ(s.File, "/a b.ign");
             EXPECT_EQ(s.IgnAll, 0);
         }},
        {"section name and keys compared with their case", "[form_hlav]\nLeft=1\n",
         [](const StoredSettings& s) { EXPECT_EQ(s.Left, -17); }},
        {"an integer key whose value is no integer keeps the current value",
         "[FORM_HLAV]\nLeft=12px\nTop=\nHeight=1e3\nWidth=99999999999\nComPort=+12\n"
         "Language=-0\n",
         [](const StoredSettings& s) {
             EXPECT_EQ(s.Left, -17);
             EXPECT_EQ(s.Top, 40);
             EXPECT_EQ(s.Height, 879);
             EXPECT_EQ(s.Width, 834);
             EXPECT_EQ(s.ComPort, 12);
             EXPECT_EQ(s.Language, 0);
         }},
        {"out-of-range values are read as they stand", "[FORM_HLAV]\nComPort=300\nLanguage=7\n",
         [](const StoredSettings& s) {
             EXPECT_EQ(s.ComPort, 300);
             EXPECT_EQ(s.Language, 7);
         }},
        {"an empty text is read as empty", "[FORM_HLAV]\r\nIniDir=\r\nComDevice=\r\n",
         [](const StoredSettings& s) {
             EXPECT_EQ(s.IniDir, "");
             EXPECT_EQ(s.ComDevice, "");
         }},
        {"the first of a repeated key counts", "[FORM_HLAV]\nTop=1\nTop=2\n",
         [](const StoredSettings& s) { EXPECT_EQ(s.Top, 1); }},
        {"no line end after the last line, no section line", "Left=3",
         [](const StoredSettings& s) { EXPECT_EQ(s.Left, -17); }},
        {"binary noise", "\xff[\n=\n[FORM_HLAV\n]\n",
         [](const StoredSettings& s) { EXPECT_TRUE(s == Sample()); }},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from Sample lets each case check that keys the file does not set keep their
        // values.
        StoredSettings s = Sample();
        ReadSettingsFile(c.content, s);
        c.expect(s);
    }
}

TEST(TestSwitchOn, FindsTheExactWordAnywhere) {
    const struct {
        std::string content;
        bool on;
    } cases[] = {
        {"", false},
        {"MDRO_OKNMBV", true},
        {"hello\r\n\tworld MDRO_OKNMBV trailing", true},
        {"mdro_oknmbv", false},
        {"MDRO_OKNMBVX XMDRO_OKNMBV", false},
        {std::string(300, 'A') + "MDRO_OKNMBV", false}, // one overlong word, never cut
        {std::string(300, 'A') + " MDRO_OKNMBV", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content.substr(0, 40));
        EXPECT_EQ(TestSwitchOn(c.content), c.on);
    }
}

} // namespace

} // namespace trivox::test
