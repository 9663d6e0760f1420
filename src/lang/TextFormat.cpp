/*
 * Formats printf-style text into a std::string, and builds the version-mismatch message from the
 * message table, the tool's format version and the unit's.
 */
#include "lang/TextFormat.h"

#include <array>
#include <cstdarg>
#include <cstdio>

#include "params/DeviceImage.h"

namespace trivox::lang {

using namespace trivox::params;

std::string FormatText(const char* format, ...) {
    std::array<char, 256> buffer{};
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    // A negative length means vsnprintf failed, and the result is an empty string.
    if (length < 0) {
        return {};
    }
    if (static_cast<std::size_t>(length) < buffer.size()) {
        return std::string(buffer.data(), static_cast<std::size_t>(length));
    }
    // Longer text is formatted a second time, with args started again, into a string with room for
    // the terminating null, which resize then drops.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    va_start(args, format);
    std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::string VersionMismatchText(const MessageTable& messages, std::uint8_t unitVersion) {
    return messages[MsgVersionMismatch] +
           FormatText("  PC-%d, IGN-%d", kFormatVersion, static_cast<int>(unitVersion));
}

} // namespace trivox::lang
