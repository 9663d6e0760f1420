#include <gtest/gtest.h>

#include "cli/CliOptions.h"

namespace trivox::cli {
namespace {

TEST(CliOptions, CommandLinesThatAreUnderstood) {
    const ParseResult read = ParseCommandLine({"read", "--port", "sim", "-o", "out.ign"});
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.options.command, Command::Read);
    EXPECT_EQ(read.options.port, "sim");
    EXPECT_EQ(read.options.output, "out.ign");

    const ParseResult monitor =
        ParseCommandLine({"monitor", "--csv", "--count", "5", "--port", "3", "--lang", "CESKY"});
    EXPECT_EQ(monitor.error, "");
    EXPECT_EQ(monitor.options.count, 5);
    EXPECT_TRUE(monitor.options.csv);
    EXPECT_EQ(monitor.options.language, 3);

    const ParseResult program = ParseCommandLine({"program", "a.ign", "--port", "/dev/ttyUSB0"});
    EXPECT_EQ(program.error, "");
    EXPECT_EQ(program.options.file, "a.ign");

    const ParseResult help = ParseCommandLine({"verify", "--help"});
    EXPECT_TRUE(help.options.help);
    EXPECT_EQ(help.options.command, Command::Verify);
    EXPECT_NE(UsageText(Command::Verify).find("trivox-cli verify"), std::string::npos);
}

TEST(CliOptions, CommandLinesThatAreRefused) {
    const std::vector<std::vector<std::string>> refused = {
        {},
        {"erase"},
        {"read"},                // no port
        {"read", "--port"},      // option without its value
        {"read", "--port", "0"}, // port numbers are 1 to 10
        {"read", "--port", "11"},
        {"verify", "--port", "sim"}, // no file
        {"verify", "--port", "sim", "a.ign", "b.ign"},
        {"show", "a.ign", "-o", "b.ign"}, // -o is for read and normalise
        {"show", "a.ign", "--csv"},
        {"monitor", "--port", "sim", "--count", "0"},
        {"monitor", "--port", "sim", "--count", "x"},
        {"read", "--port", "sim", "--lang", "english"}, // the words are exact
        {"read", "--port", "sim", "--verbose"},
        {"read", "--port", "sim", "--saving-timeout", "5"}, // program only
        {"program", "--port", "sim", "a.ign", "--saving-timeout", "0"},
    };
    for (const auto& line : refused) {
        std::string joined;
        for (const auto& word : line) {
            joined += word + " ";
        }
        EXPECT_NE(ParseCommandLine(line).error, "") << joined;
    }
}

} // namespace
} // namespace trivox::cli
