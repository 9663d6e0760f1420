#pragma once
// printf-style formatting into a std::string, for the few texts with numbers in them.

#include <cstdint>
#include <string>

#include "lang/Messages.h"

namespace trivox::lang {

std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// "Unmatched version of PC and Ignition programs!" + "  PC-46, IGN-<unitVersion>" in the current
// language; shown by the link controller's box and by the monitor's warning label.
std::string VersionMismatchText(const MessageTable& messages, std::uint8_t unitVersion);

} // namespace trivox::lang
