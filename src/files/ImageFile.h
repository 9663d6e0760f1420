#pragma once
// The image file: the whole 100-byte device image as text, kept between runs with the
// settings. The codec works on text in memory; the platform reads and writes the file.

#include <cstddef>
#include <string>
#include <string_view>

#include "params/DeviceImage.h"

namespace trivox::files {

// Every byte as "%5u ", byte 0 first, CR LF after every tenth byte: 10 lines of 60 characters,
// each ending with CR LF, the last included (620 bytes).
std::string WriteImageFile(const params::DeviceImage& image);

// Reads up to 100 decimal numbers into bytes 0, 1, 2, ... reduced mod 256, and returns how many
// bytes were set; the bytes after them keep their values. Reading stops at the end, after the
// hundredth number, or at the first token that is not a number; the bytes not reached keep their
// own values rather than a repeat of the last number read. Numbers follow the parameter file's
// rules (files/TextTokens.h): digits of any length, a '-' wraps around as in C's "%u" ("-1"
// gives 255); tokens longer than 262 bytes are not numbers.
std::size_t ReadImageFile(std::string_view content, params::DeviceImage& image);

} // namespace trivox::files
