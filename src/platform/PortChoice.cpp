/*
 * Parses the text the user gives as the port into a PortChoice. ParsePortChoice tries the forms in
 * a fixed order: empty, numeric, a stray option, bare "sim", "sim:" with options, and otherwise a
 * device path. An error goes into result.error while the kind stays set. Unit options are split on
 * commas; each is looked up with FindUnitOption and applied to the choice's UnitSettings by
 * SetUnitOption.
 */
#include "platform/PortChoice.h"

#include <charconv>

#include "params/Session.h"

namespace trivox::platform {

using namespace trivox::params;
using namespace trivox::sim;

namespace {

constexpr std::string_view kVirtualUnit = "sim";

// Digits, perhaps after a minus sign: meant as a port number, however large.
bool LooksLikeNumber(std::string_view text) {
    // "-3" counts as a number so that it gets the range message, not the stray-option one.
    if (text.starts_with('-')) {
        text.remove_prefix(1);
    }
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The number, or 0 (no port) when it does not fit.
int PortNumber(std::string_view text) {
    int number = 0;
    // from_chars takes the minus sign; a value too large for int fails with result_out_of_range
    // and gives 0, which is then out of range.
    const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() ? number : 0;
}

// "silent,format-version=45": each option as trivox-sim takes it, without its dashes.
std::string ParseUnitOptions(std::string_view list, UnitSettings& settings) {
    if (list.empty()) {
        // Reached for "sim:" with nothing after the colon.
        return "sim: takes options after the colon, for example sim:silent";
    }
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        const std::size_t equals = item.find('=');
        // Without "=" the whole item is the name and value stays empty, so "silent" is told apart
        // from "silent=".
        const std::string_view name = item.substr(0, equals);
        const UnitOption* option = FindUnitOption(name);
        if (option == nullptr) {
            return "sim: unknown option \"" + std::string(name) +
                   "\" (the options of trivox-sim --help, without their dashes)";
        }
        std::optional<std::string_view> value;
        if (equals != std::string_view::npos) {
            value = item.substr(equals + 1);
        }
        if (std::string error = SetUnitOption(*option, name, value, settings); !error.empty()) {
            return "sim: " + error;
        }
        // For "silent,saving-ms=60000" the first pass applies silent, the second applies saving-ms
        // with "60000" and finds no comma left.
        if (comma == std::string_view::npos) {
            return {};
        }
        list.remove_prefix(comma + 1);
    }
}

} // namespace

std::string PortChoiceForms() {
    return "a number 1 to " + std::to_string(kPortCount) + ", a device path, or sim";
}

PortChoiceParse ParsePortChoice(std::string_view text) {
    PortChoiceParse result;
    PortChoice& choice = result.choice;
    if (text.empty()) {
        result.error = "the port is empty: give " + PortChoiceForms();
    } else if (LooksLikeNumber(text)) {
        // This test comes before the dash test, so negative numbers never reach it.
        const int number = PortNumber(text);
        if (number < 1 || number > kPortCount) {
            result.error = "port numbers are 1 to " + std::to_string(kPortCount) + ", not " +
                           std::string(text);
        }
        // Kind and number are set even after a range error; only error tells whether the choice is
        // usable.
        choice.kind = PortKind::Number;
        choice.number = number;
    } else if (text.starts_with('-')) {
        // The value was forgotten and the next option taken for it.
        result.error = std::string(text) + " is an option, not a port: give " + PortChoiceForms();
    } else if (text == kVirtualUnit) {
        choice.kind = PortKind::VirtualUnit;
    } else if (text.starts_with(std::string(kVirtualUnit) + ":")) {
        choice.kind = PortKind::VirtualUnit;
        result.error = ParseUnitOptions(text.substr(kVirtualUnit.size() + 1), choice.unit);
    } else {
        // Any other text is taken as a path; whether the device exists is not checked here.
        choice.kind = PortKind::Device;
        choice.device = std::string(text);
    }
    return result;
}

} // namespace trivox::platform
