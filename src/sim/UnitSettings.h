#pragma once
// How a virtual unit is started: its faults, its engine, its timing and image bytes of its own,
// set by option names ("silent", "format-version", "byte", ...). trivox-sim takes them as
// --NAME[=VALUE] and the tool's port choice as sim:NAME[=VALUE],...; both go through here, so
// the words and their ranges are the same everywhere.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sim/EngineModel.h"
#include "sim/UnitFaults.h"

namespace trivox::sim {

class VirtualUnit;

struct UnitSettings {
    UnitFaults faults;
    EngineBehaviour engine;
    UnitTiming timing;
    std::vector<std::pair<std::size_t, std::uint8_t>> bytes; // byte=B=V, in order

    void ApplyTo(VirtualUnit& unit) const;
};

struct UnitOption {
    std::string_view name; // without dashes: "format-version"
    std::string_view help; // a value-taking option's help starts with what the value is
    bool takesValue;
};

// Every option, in the order the help lists them.
std::span<const UnitOption> UnitOptions();
// The option of that name, or nullptr.
const UnitOption* FindUnitOption(std::string_view name);

// Sets one option; value is what followed it (nullopt: nothing did). spelled is the option as
// the user wrote it ("--silent" or "silent"), for the message. Returns empty when it was set,
// otherwise why not; settings then stay as they were.
std::string SetUnitOption(const UnitOption& option, std::string_view spelled,
                          const std::optional<std::string_view>& value, UnitSettings& settings);

} // namespace trivox::sim
