#pragma once
// What the user names as the port, on the window's and on trivox-cli's command line:
//
//   1 .. kPortCount   a port number of the tool (see PortMap for the device it means)
//   /dev/ttyUSB0      any other text: the device of that path
//   sim               the virtual unit built into the tool
//   sim:OPTION,...    the virtual unit started with trivox-sim's options, without their
//                     dashes: sim:silent, sim:format-version=45, sim:silent,saving-ms=60000
//
// Standard C++ only, so that every front end parses it the same way.

#include <string>
#include <string_view>

#include "sim/UnitSettings.h"

namespace trivox::platform {

enum class PortKind { Number, Device, VirtualUnit };

struct PortChoice {
    PortKind kind = PortKind::Number;
    int number = 1;         // PortKind::Number: 1 to kPortCount
    std::string device;     // PortKind::Device
    sim::UnitSettings unit; // PortKind::VirtualUnit: how it starts
};

struct PortChoiceParse {
    PortChoice choice;
    std::string error; // empty when the text was understood
};

PortChoiceParse ParsePortChoice(std::string_view text);

// What a port choice may be, for messages and help texts.
std::string PortChoiceForms();

} // namespace trivox::platform
