// The options of the virtual unit, as trivox-sim and the port choice "sim:..." take them.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "sim/UnitSettings.h"
#include "sim/VirtualUnit.h"

namespace trivox::test {

using namespace trivox::params;
using namespace trivox::sim;

namespace {

// For each name, FindUnitOption must find the option and SetUnitOption must return an empty
// message. The field the name refers to must then hold the value given.
TEST(UnitSettings, EachOptionSetsWhatItsNameSays) {
    struct Case {
        const char* name;
        std::optional<std::string_view> value;
        std::function<bool(const UnitSettings&)> isSet;
    };
    // saving-ms accepts 600000, its largest value, since 600001 fails in the next test. idle-rpm
    // accepts 0.
    const Case cases[] = {
        {"silent", std::nullopt, [](const UnitSettings& s) { return s.faults.silent; }},
        {"bad-check", std::nullopt, [](const UnitSettings& s) { return s.faults.wrongCheckByte; }},
        {"verify-diff-65", std::nullopt,
         [](const UnitSettings& s) {
             return s.faults.verifyDifference == VerifyDifference::ReadProtectionByte;
         }},
        {"format-version", "45",
         [](const UnitSettings& s) { return s.faults.formatVersion == 45; }},
        {"idle-rpm", "0", [](const UnitSettings& s) { return s.engine.idleRpm == 0; }},
        {"battery-mv", "60000", [](const UnitSettings& s) { return s.engine.batteryMv == 60000; }},
        {"saving-ms", "600000", [](const UnitSettings& s) { return s.timing.savingMs == 600000; }},
        {"input2", std::nullopt, [](const UnitSettings& s) { return s.engine.input2Active; }},
        {"byte", "57=3",
         [](const UnitSettings& s) {
             // A byte option appends one index and value pair to bytes, and ApplyTo writes it
             // later.
             return s.bytes.size() == 1 && s.bytes[0].first == 57 && s.bytes[0].second == 3;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UnitOption* option = FindUnitOption(c.name);
        ASSERT_NE(option, nullptr);
        UnitSettings settings;
        EXPECT_EQ(SetUnitOption(*option, c.name, c.value, settings), "");
        EXPECT_TRUE(c.isSet(settings));
    }
}

TEST(UnitSettings, WrongValuesAreNamedAndChangeNothing) {
    struct Case {
        const char* name;
        std::optional<std::string_view> value;
        const char* message;
    };
    // Options that take no value reject any value, even an empty one. Numeric options treat a
    // missing value like an empty one and reject signs and trailing letters. A number that parses
    // but is too large gets the range message. One too long for any number type gets the
    // whole-number message. A byte value needs both sides, with index 0 to 99 and value 0 to 255.
    const Case cases[] = {
        {"silent", "1", "silent takes no value"},
        {"silent", "", "silent takes no value"},
        {"format-version", std::nullopt, "format-version needs a whole number, not \"\""},
        {"format-version", "", "format-version needs a whole number, not \"\""},
        {"format-version", "-1", "format-version needs a whole number, not \"-1\""},
        {"format-version", "+1", "format-version needs a whole number, not \"+1\""},
        {"format-version", "4x", "format-version needs a whole number, not \"4x\""},
        {"format-version", "256", "value out of range: format-version 256"},
        {"saving-ms", "600001", "value out of range: saving-ms 600001"},
        {"saving-ms", "99999999999999999999999", // more than any number type holds
         "saving-ms needs a whole number, not \"99999999999999999999999\""},
        {"byte", std::nullopt, "byte takes B=V, B 0 to 99, V 0 to 255"},
        {"byte", "100=1", "byte takes B=V, B 0 to 99, V 0 to 255"},
        {"byte", "5=256", "byte takes B=V, B 0 to 99, V 0 to 255"},
        {"byte", "5", "byte takes B=V, B 0 to 99, V 0 to 255"},
        {"byte", "=5", "byte takes B=V, B 0 to 99, V 0 to 255"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::string(c.value.value_or("(none)")));
        const UnitOption* option = FindUnitOption(c.name);
        ASSERT_NE(option, nullptr);
        UnitSettings settings;
        EXPECT_EQ(SetUnitOption(*option, c.name, c.value, settings), c.message);
        // Checks that the failure left these settings at their defaults, so a rejected option
        // changed none of them.
        EXPECT_FALSE(settings.faults.silent);
        EXPECT_EQ(settings.faults.formatVersion, kFormatVersion);
        EXPECT_EQ(settings.timing.savingMs, UnitTiming{}.savingMs);
        EXPECT_TRUE(settings.bytes.empty());
    }
}

TEST(UnitSettings, NamesAreFoundOnlyAsListedAndEachHasHelp) {
    EXPECT_EQ(FindUnitOption("--silent"), nullptr); // the dashes belong to trivox-sim's line
    EXPECT_EQ(FindUnitOption("Silent"), nullptr);
    EXPECT_EQ(FindUnitOption(""), nullptr);
    // Each listed option must be found by its own name as that very element, and must have help
    // text.
    for (const UnitOption& option : UnitOptions()) {
        SCOPED_TRACE(std::string(option.name));
        EXPECT_EQ(FindUnitOption(option.name), &option);
        EXPECT_FALSE(option.help.empty());
        // The help of a value-taking option starts with what the value is: "N: ...".
        EXPECT_EQ(option.takesValue, option.help.find(": ") != std::string_view::npos);
    }
}

TEST(UnitSettings, AreAppliedToAUnit) {
    UnitSettings settings;
    settings.faults.readProtected = true;
    settings.engine.peakRpm = 5000;
    settings.timing.answerDelayMs = 40;
    settings.bytes = {{57, 9}, {57, 11}}; // in order: the last one stays
    ManualClock clock;
    VirtualUnit unit(clock);
    // ApplyTo hands faults, engine and timing to the unit and writes each byte pair into its image
    // in list order.
    settings.ApplyTo(unit);
    EXPECT_TRUE(unit.Faults().readProtected);
    EXPECT_EQ(unit.Engine().peakRpm, 5000);
    EXPECT_EQ(unit.Timing().answerDelayMs, 40U);
    EXPECT_EQ(unit.Image()[57], 11);
}

} // namespace
} // namespace trivox::test
