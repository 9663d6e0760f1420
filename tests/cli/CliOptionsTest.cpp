/*
 * Tests ParseCommandLine and UsageText without starting a process. Accepted command lines must
 * leave error empty and fill the matching fields of options, whatever order the words come in and
 * whether values are attached with "=" or given as the next word. Refused lines are compared
 * against exact error texts, so any change of wording must be made here as well. The help text is
 * checked for the command name, the virtual unit note and trivox-sim.
 */
#include <gtest/gtest.h>

#include "cli/CliOptions.h"

namespace trivox::cli {

using namespace trivox::platform;

namespace {

TEST(CliOptions, CommandLinesThatAreUnderstood) {
    // The word sim gives the virtual unit kind rather than a port number or a device path.
    const ParseResult read = ParseCommandLine({"read", "--port", "sim", "-o", "out.ign"});
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.options.command, Command::Read);
    ASSERT_TRUE(read.options.port);
    EXPECT_EQ(read.options.port->kind, PortKind::VirtualUnit);
    EXPECT_EQ(read.options.output, "out.ign");

    // Options may come before or after --port; CESKY, the fourth word of the --lang list, is
    // expected as language 3.
    const ParseResult monitor =
        ParseCommandLine({"monitor", "--csv", "--count", "5", "--port", "3", "--lang", "CESKY",
                          "--reconnect", "--every", "2"});
    EXPECT_EQ(monitor.error, "");
    EXPECT_EQ(monitor.options.count, 5);
    EXPECT_EQ(monitor.options.every, 2);
    EXPECT_TRUE(monitor.options.csv);
    EXPECT_TRUE(monitor.options.reconnect);
    EXPECT_EQ(monitor.options.language, 3);
    ASSERT_TRUE(monitor.options.port);
    EXPECT_EQ(monitor.options.port->number, 3);

    // A value that is neither a number nor sim is kept as a device path; the loose word a.ign
    // becomes the file.
    const ParseResult program = ParseCommandLine({"program", "a.ign", "--port", "/dev/ttyUSB0"});
    EXPECT_EQ(program.error, "");
    EXPECT_EQ(program.options.file, "a.ign");
    ASSERT_TRUE(program.options.port);
    EXPECT_EQ(program.options.port->device, "/dev/ttyUSB0");

    // --help after a command keeps that command, so the help asked for is the one of verify.
    const ParseResult help = ParseCommandLine({"verify", "--help"});
    EXPECT_TRUE(help.options.help);
    EXPECT_EQ(help.options.command, Command::Verify);
    EXPECT_NE(UsageText(Command::Verify).find("trivox-cli verify"), std::string::npos);
}

TEST(CliOptions, ValuesAfterAnEqualsSignAndTheHelpWord) {
    // The "=" form counts the same as a separate value; zero is the only value
    // --keep-unknown-bytes accepts, as the refused cases show.
    const ParseResult attached =
        ParseCommandLine({"program", "--port=sim", "--keep-unknown-bytes=zero", "--force", "a"});
    EXPECT_EQ(attached.error, "");
    ASSERT_TRUE(attached.options.port);
    EXPECT_EQ(attached.options.port->kind, PortKind::VirtualUnit);
    EXPECT_TRUE(attached.options.zeroUnknownBytes);
    EXPECT_TRUE(attached.options.force);

    // "help monitor" has to give the same result as "monitor --help".
    const ParseResult helpWord = ParseCommandLine({"help", "monitor"});
    EXPECT_EQ(helpWord.error, "");
    EXPECT_TRUE(helpWord.options.help);
    EXPECT_EQ(helpWord.options.command, Command::Monitor);
    EXPECT_TRUE(ParseCommandLine({"help"}).options.help);
    EXPECT_TRUE(ParseCommandLine({"--version"}).options.version);
}

TEST(CliOptions, CommandLinesThatAreRefused) {
    struct Case {
        std::vector<std::string> line;
        std::string error;
    };
    // Duplicates are found across spellings (-p with --port=, -o with --output), and an empty
    // value is refused in both forms. "--every 0" fails the whole-number test before the range
    // test of 1 to 6 is reached. Options that belong to other commands are named along with the
    // commands they go with.
    const std::vector<Case> refused = {
        {{}, "no command given"},
        {{"erase"}, "unknown command erase"},
        {{"help", "erase"}, "unknown command erase"},
        {{"read"}, "--port is needed: a number 1 to 10, a device path, or sim"},
        {{"read", "--port"}, "--port needs a value"},
        {{"read", "--port", "0"}, "port numbers are 1 to 10, not 0"},
        {{"read", "--port", "11"}, "port numbers are 1 to 10, not 11"},
        {{"read", "--port", ""}, "the port is empty: give a number 1 to 10, a device path, or sim"},
        {{"read", "--port", "sim:loud"},
         "sim: unknown option \"loud\" (the options of trivox-sim --help, without their dashes)"},
        {{"read", "--port=sim:saving-ms=-1"}, "sim: saving-ms needs a whole number, not \"-1\""},
        {{"read", "--port", "1", "--port", "sim"}, "--port is given more than once"},
        {{"read", "-p", "1", "--port=sim"}, "--port is given more than once"},
        {{"read", "--port", "sim", "-o", "a.ign", "--output", "b.ign"},
         "--output is given more than once"},
        {{"read", "--port", "sim", "-o", ""}, "-o needs a file name, not an empty text"},
        {{"read", "--port", "sim", "--output="}, "-o needs a file name, not an empty text"},
        {{"verify", "--port", "sim"}, "one parameter file is needed"},
        {{"verify", "--port", "sim", "a.ign", "b.ign"}, "one parameter file is needed"},
        {{"show", "a.ign", "-o", "b.ign"}, "-o goes with read and normalise only"},
        {{"show", "a.ign", "--csv"},
         "--count, --csv, --every and --reconnect go with monitor only"},
        {{"read", "--port", "sim", "--reconnect"},
         "--count, --csv, --every and --reconnect go with monitor only"},
        {{"read", "--port", "sim", "--every", "3"},
         "--count, --csv, --every and --reconnect go with monitor only"},
        {{"monitor", "--port", "sim", "--every", "7"}, "--every takes 1 to 6, not 7"},
        {{"monitor", "--port", "sim", "--every", "0"},
         "--every takes a whole number of 1 or more, not 0"},
        {{"monitor", "--port", "sim", "--count", "0"},
         "--count takes a whole number of 1 or more, not 0"},
        {{"monitor", "--port", "sim", "--count", "x"},
         "--count takes a whole number of 1 or more, not x"},
        {{"monitor", "--port", "sim", "--timeout", "1", "--timeout", "2"},
         "--timeout is given more than once"},
        {{"monitor", "--port", "sim", "--csv=yes"}, "--csv takes no value"},
        {{"read", "--port", "sim", "--lang", "english"}, // the words are exact
         "--lang takes ENGLISH, DEUTSCH, FRANCE or CESKY, not english"},
        {{"read", "--port", "sim", "--lang", "CESKY", "--lang", "DEUTSCH"},
         "--lang is given more than once"},
        {{"read", "--port", "sim", "--verbose"}, "unknown option --verbose"},
        {{"read", "--port", "sim", "--saving-timeout", "5"},
         "--saving-timeout goes with program only"},
        {{"program", "--port", "sim", "a.ign", "--saving-timeout", "0"},
         "--saving-timeout takes a whole number of 1 or more, not 0"},
        {{"verify", "--port", "sim", "a.ign", "--force"}, "--force goes with program only"},
        {{"read", "--port", "sim", "--keep-unknown-bytes=zero"},
         "--keep-unknown-bytes goes with program and verify only"},
        {{"program", "--port", "sim", "a.ign", "--keep-unknown-bytes=keep"},
         "--keep-unknown-bytes takes zero, not keep"},
    };
    // The words are joined with spaces so that a failing case names its command line in the test
    // output.
    for (const Case& c : refused) {
        std::string joined;
        for (const auto& word : c.line) {
            joined += word + " ";
        }
        EXPECT_EQ(ParseCommandLine(c.line).error, c.error) << joined;
    }
}

TEST(CliOptions, HelpTellsThatTheBuiltInUnitLastsOneCall) {
    for (const Command command : {Command::Read, Command::Verify, Command::Program}) {
        // The expected text includes a line break followed by indentation, so this also fixes how
        // the help line is wrapped.
        EXPECT_NE(UsageText(command).find("new\n               virtual unit on every call"),
                  std::string::npos);
        EXPECT_NE(UsageText(command).find("trivox-sim"), std::string::npos);
    }
}

} // namespace
} // namespace trivox::cli
