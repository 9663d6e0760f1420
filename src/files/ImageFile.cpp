/*
 * Converts the 100-byte device image to and from text made of right-aligned decimal numbers, ten
 * per line. The reader splits the text into tokens with the shared text helpers and overwrites the
 * bytes in order.
 */
#include "files/ImageFile.h"

#include <optional>

#include "files/TextTokens.h"

namespace trivox::files {

using namespace trivox::params;

namespace {
constexpr std::size_t kBytesPerLine = 10;
} // namespace

std::string WriteImageFile(const DeviceImage& image) {
    std::string out;
    // Room for six characters per byte plus CR LF for each full line of ten.
    out.reserve(kImageSize * 6 + (kImageSize / kBytesPerLine) * 2);
    for (std::size_t i = 0; i < kImageSize; ++i) {
        text::AppendRightAligned(out, image[i], 5);
        out += ' ';
        if (i % kBytesPerLine == kBytesPerLine - 1) {
            out += "\r\n";
        }
    }
    return out;
}

std::size_t ReadImageFile(std::string_view content, DeviceImage& image) {
    text::TokenReader reader(content, text::kTokenLimit);
    std::size_t count = 0;
    while (count < kImageSize) {
        const std::optional<text::Token> token = reader.Next();
        if (!token) {
            break;
        }
        const std::optional<text::Number> number = text::ParseNumber(*token);
        if (!number) {
            break;
        }
        // wrapped is reduced mod 256, so 300 stores 44.
        image[count] = static_cast<std::uint8_t>(number->wrapped % 256);
        ++count;
    }
    return count;
}

} // namespace trivox::files
