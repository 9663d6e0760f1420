// What a port argument means: a number of the tool, a device path, or the virtual unit with the
// options it starts with.

#include <gtest/gtest.h>

#include "platform/PortChoice.h"

namespace trivox::test {

using namespace trivox::params;
using namespace trivox::sim;
using namespace trivox::platform;

namespace {

// In these cases a number 1 to 10 is read with its leading zeros dropped. Any other text becomes a
// device path, with number left at 1. Only "sim" itself, or "sim:" followed by options, means the
// virtual unit, so "./sim" and "simulated" are devices.
TEST(PortChoice, ArgumentsThatAreUnderstood) {
    struct Case {
        const char* text;
        PortKind kind;
        int number;
        const char* device;
    };
    const Case cases[] = {
        {"1", PortKind::Number, 1, ""},
        {"10", PortKind::Number, 10, ""},
        {"03", PortKind::Number, 3, ""},
        {"/dev/ttyUSB0", PortKind::Device, 1, "/dev/ttyUSB0"},
        {"/dev/serial/by-id/usb-FTDI_A50285BI-if00-port0", PortKind::Device, 1,
         "/dev/serial/by-id/usb-FTDI_A50285BI-if00-port0"},
        {"COM3", PortKind::Device, 1, "COM3"},
        {"./sim", PortKind::Device, 1, "./sim"}, // a device that happens to be called sim
        {"simulated", PortKind::Device, 1, "simulated"},
        {"1x", PortKind::Device, 1, "1x"},
        {"sim", PortKind::VirtualUnit, 1, ""},
        {"sim:silent", PortKind::VirtualUnit, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const PortChoiceParse parsed = ParsePortChoice(c.text);
        EXPECT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.choice.kind, c.kind);
        EXPECT_EQ(parsed.choice.number, c.number);
        EXPECT_EQ(parsed.choice.device, c.device);
    }
}

TEST(PortChoice, TheVirtualUnitTakesTrivoxSimOptions) {
    // Without options the unit keeps its default faults and the standard format version.
    const PortChoiceParse plain = ParsePortChoice("sim");
    EXPECT_FALSE(plain.choice.unit.faults.silent);
    EXPECT_EQ(plain.choice.unit.faults.formatVersion, kFormatVersion);

    // Options are comma-separated trivox-sim options without their dashes. byte=B=V may repeat and
    // yields pairs in the order given.
    const PortChoiceParse faulty =
        ParsePortChoice("sim:silent,format-version=45,saving-ms=60000,byte=57=3,byte=58=4");
    ASSERT_EQ(faulty.error, "");
    const UnitSettings& unit = faulty.choice.unit;
    EXPECT_TRUE(unit.faults.silent);
    EXPECT_EQ(unit.faults.formatVersion, 45);
    EXPECT_EQ(unit.timing.savingMs, 60000U);
    const std::vector<std::pair<std::size_t, std::uint8_t>> bytes = {{57, 3}, {58, 4}};
    EXPECT_EQ(unit.bytes, bytes);
}

TEST(PortChoice, ArgumentsThatAreRefused) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Empty, zero, negative and overflowing numbers are refused with the text as given. A leading
    // dash is taken for a misplaced option. A trailing comma leaves an empty option name. A
    // value-less option must have no "=", a number option needs digits within its range, and byte
    // takes B 0 to 99, so 100 fails.
    const Case cases[] = {
        {"", "the port is empty: give a number 1 to 10, a device path, or sim"},
        {"0", "port numbers are 1 to 10, not 0"},
        {"11", "port numbers are 1 to 10, not 11"},
        {"-1", "port numbers are 1 to 10, not -1"},
        {"99999999999", "port numbers are 1 to 10, not 99999999999"},
        {"--lang", "--lang is an option, not a port: give a number 1 to 10, a device path, or sim"},
        {"-p", "-p is an option, not a port: give a number 1 to 10, a device path, or sim"},
        {"sim:", "sim: takes options after the colon, for example sim:silent"},
        {"sim:bogus",
         "sim: unknown option \"bogus\" (the options of trivox-sim --help, without their dashes)"},
        {"sim:--silent",
         "sim: unknown option \"--silent\" (the options of trivox-sim --help, without their "
         "dashes)"},
        {"sim:silent,", "sim: unknown option \"\" (the options of trivox-sim --help, without "
                        "their dashes)"},
        {"sim:silent=yes", "sim: silent takes no value"},
        {"sim:format-version", "sim: format-version needs a whole number, not \"\""},
        {"sim:format-version=300", "sim: value out of range: format-version 300"},
        {"sim:silent,saving-ms=x", "sim: saving-ms needs a whole number, not \"x\""},
        {"sim:byte=100=1", "sim: byte takes B=V, B 0 to 99, V 0 to 255"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Only the error text is compared, exactly, so any change of wording shows up here.
        EXPECT_EQ(ParsePortChoice(c.text).error, c.message);
    }
}

} // namespace
} // namespace trivox::test
