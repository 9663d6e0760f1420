/*
 * Turns option names and their values into UnitSettings and copies those settings into a
 * VirtualUnit. One table pairs each option's name, help and value flag with a setter that checks
 * the number's range. The public option list is built from that same table, so lookup, help and
 * parsing cannot drift apart. SetUnitOption checks that a value is present or absent as the option
 * requires, parses it, finds the setter and reports any failure as a message. ApplyTo is then
 * called once on a fresh unit.
 */
#include "sim/UnitSettings.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "sim/VirtualUnit.h"

namespace trivox::sim {

using namespace trivox::params;

namespace {

// A whole number without sign or spaces, as the options take them.
bool ParseCount(std::string_view text, unsigned long& value) {
    // from_chars for an unsigned type skips no spaces and takes no sign, so " 5", "+5" and "-5"
    // all fail.
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // The empty check rejects "", and last == end rejects trailing text: "12x" parses 12 but stops
    // before 'x', so it fails.
    return !text.empty() && error == std::errc() && last == end;
}

// Stores value only when it fits the option's range; for example idle-rpm=70000 exceeds 65535 and
// leaves the target untouched.
template <typename T> bool Limited(T& target, unsigned long value, unsigned long maximum) {
    if (value > maximum) {
        return false;
    }
    target = static_cast<T>(value);
    return true;
}

// "B=V": image byte B (0 to 99) holds V (0 to 255) from the start, so that a test can give the
// unit values of its own, the bytes only the unit interprets included.
bool ParseByteSetting(std::string_view text, UnitSettings& settings) {
    // For "65=0", b is 65 and v is 0. A missing '=', a B of kImageSize or more, or a V above 255
    // rejects the text and adds nothing.
    const std::size_t equals = text.find('=');
    unsigned long b = 0;
    unsigned long v = 0;
    if (equals == std::string_view::npos || !ParseCount(text.substr(0, equals), b) ||
        !ParseCount(text.substr(equals + 1), v) || b >= kImageSize || v > 255) {
        return false;
    }
    // Pairs are kept in the order given, so when a byte is named twice ApplyTo writes the later
    // value last.
    settings.bytes.emplace_back(b, static_cast<std::uint8_t>(v));
    return true;
}

// Pairs the public description with the setter, which is reached through SetUnitOption.
struct OptionRule {
    UnitOption option;
    // Sets the option; false when the number is out of its range. Flags ignore the number.
    bool (*apply)(UnitSettings&, unsigned long);
};

constexpr std::string_view kByteName = "byte";

// Each flag setter returns the result of assigning true, which is true, so a flag always applies.
// Order here sets the help order.
constexpr std::array kRules = {
    OptionRule{{"silent", "answer nothing", false},
               [](UnitSettings& s, unsigned long) { return s.faults.silent = true; }},
    OptionRule{{"bad-check", "answer with a wrong check byte", false},
               [](UnitSettings& s, unsigned long) { return s.faults.wrongCheckByte = true; }},
    OptionRule{{"foreign-kind", "answer with a kind that belongs to no request", false},
               [](UnitSettings& s, unsigned long) { return s.faults.foreignKind = true; }},
    OptionRule{{"split", "send each answer in two pieces, 60 ms apart", false},
               [](UnitSettings& s, unsigned long) { return s.faults.splitAnswer = true; }},
    OptionRule{{"late", "answer 300 ms late", false},
               [](UnitSettings& s, unsigned long) { return s.faults.lateAnswer = true; }},
    OptionRule{{"two-frames", "follow each answer at once with a monitor frame", false},
               [](UnitSettings& s, unsigned long) { return s.faults.twoFrames = true; }},
    OptionRule{
        {"format-version", "N: report format version N instead of 46", true},
        [](UnitSettings& s, unsigned long v) { return Limited(s.faults.formatVersion, v, 255); }},
    OptionRule{{"read-protected", "refuse reading (read permission 0)", false},
               [](UnitSettings& s, unsigned long) { return s.faults.readProtected = true; }},
    OptionRule{{"changed-echo", "echo a written page 1 with one byte changed", false},
               [](UnitSettings& s, unsigned long) { return s.faults.changedEcho = true; }},
    OptionRule{{"verify-diff-65", "read page 1 back with image byte 65 changed", false},
               [](UnitSettings& s, unsigned long) {
                   // Both verify-diff options write the same field, so whichever is given last
                   // decides.
                   s.faults.verifyDifference = VerifyDifference::ReadProtectionByte;
                   return true;
               }},
    OptionRule{{"verify-diff-other", "read page 1 back with another byte changed", false},
               [](UnitSettings& s, unsigned long) {
                   s.faults.verifyDifference = VerifyDifference::OtherByte;
                   return true;
               }},
    OptionRule{{"data-error", "report an error in the stored data", false},
               [](UnitSettings& s, unsigned long) { return s.faults.dataError = true; }},
    OptionRule{
        {"idle-rpm", "N: lowest engine speed (default 1200; 0 with peak-rpm 0 stops it)", true},
        [](UnitSettings& s, unsigned long v) { return Limited(s.engine.idleRpm, v, 65535); }},
    OptionRule{
        {"peak-rpm", "N: highest engine speed (default 9000)", true},
        [](UnitSettings& s, unsigned long v) { return Limited(s.engine.peakRpm, v, 65535); }},
    OptionRule{
        {"cycle-ms", "N: one swing from idle to peak and back (default 16000)", true},
        [](UnitSettings& s, unsigned long v) { return Limited(s.engine.cycleMs, v, 86400000); }},
    OptionRule{{"input1", "input 1 pulled to ground", false},
               [](UnitSettings& s, unsigned long) { return s.engine.input1Active = true; }},
    OptionRule{{"input2", "input 2 pulled to ground", false},
               [](UnitSettings& s, unsigned long) { return s.engine.input2Active = true; }},
    OptionRule{{"negative-pickup", "the pick-up pulses are negative", false},
               [](UnitSettings& s, unsigned long) { return s.engine.pickupNegative = true; }},
    OptionRule{
        {"battery-mv", "N: battery voltage in millivolts (default 12400)", true},
        [](UnitSettings& s, unsigned long v) { return Limited(s.engine.batteryMv, v, 60000); }},
    OptionRule{
        {"answer-delay-ms", "N: time before an answer is on the line (default 10)", true},
        [](UnitSettings& s, unsigned long v) { return Limited(s.timing.answerDelayMs, v, 10000); }},
    OptionRule{
        {"saving-ms", "N: time the unit needs to store written data (default 1200)", true},
        [](UnitSettings& s, unsigned long v) { return Limited(s.timing.savingMs, v, 600000); }},
    // Its value is not one number; SetUnitOption reads it.
    OptionRule{{kByteName, "B=V: image byte B (0 to 99) holds V (repeatable)", true}, nullptr},
};

// Copies just the UnitOption parts at compile time, so UnitOptions and FindUnitOption can hand out
// stable pointers into a static array.
constexpr std::array kOptions = [] {
    std::array<UnitOption, kRules.size()> options{};
    std::transform(kRules.begin(), kRules.end(), options.begin(),
                   [](const OptionRule& rule) { return rule.option; });
    return options;
}();

} // namespace

// Faults, engine and timing replace the unit's current values as whole structures, while listed
// bytes overwrite only their own image positions.
void UnitSettings::ApplyTo(VirtualUnit& unit) const {
    unit.Faults() = faults;
    unit.Engine() = engine;
    unit.Timing() = timing;
    for (const auto& [b, value] : bytes) {
        unit.Image()[b] = value;
    }
}

std::span<const UnitOption> UnitOptions() {
    return kOptions;
}

// An exact, case-sensitive match on the name without dashes; "--silent" must have its dashes
// removed by the caller first.
const UnitOption* FindUnitOption(std::string_view name) {
    const auto found =
        std::find_if(kOptions.begin(), kOptions.end(),
                     [name](const UnitOption& option) { return option.name == name; });
    return found != kOptions.end() ? &*found : nullptr;
}

std::string SetUnitOption(const UnitOption& option, std::string_view spelled,
                          const std::optional<std::string_view>& value, UnitSettings& settings) {
    // Messages use the spelling the user typed, such as "--idle-rpm" or "idle-rpm".
    const std::string name(spelled);
    // Handled before the number parsing because its value is a B=V pair, and its table setter is
    // nullptr and must never be called.
    if (option.name == kByteName) {
        return value && ParseByteSetting(*value, settings)
                   ? std::string()
                   : name + " takes B=V, B 0 to 99, V 0 to 255";
    }
    unsigned long number = 0;
    // For example "silent=1" is refused, and settings remain unchanged.
    if (!option.takesValue && value) {
        return name + " takes no value";
    }
    // A missing value reports empty quotes: "--cycle-ms" with nothing after it yields needs a
    // whole number, not "".
    if (option.takesValue && (!value || !ParseCount(*value, number))) {
        return name + " needs a whole number, not \"" + std::string(value.value_or("")) + "\"";
    }
    // Every entry of kOptions comes from kRules, so this misses only for a UnitOption that did not
    // come from this table.
    const auto rule = std::find_if(kRules.begin(), kRules.end(), [&](const OptionRule& r) {
        return r.option.name == option.name;
    });
    if (rule == kRules.end()) {
        return "unknown option " + name;
    }
    // A false result means only that the number exceeded the option's maximum.
    if (!rule->apply(settings, number)) {
        return "value out of range: " + name + " " + std::string(value.value_or(""));
    }
    return {};
}

} // namespace trivox::sim
