// Reads arbitrary bytes as a parameter file and checks the properties the reader promises:
// - without the version key nothing changes; page 0 and bytes 57, 58, 69 never change;
// - the reporting reader stores the same bytes and names every byte it changed;
// - what was read, written again and read into another image, gives the same bytes 50..99
//   (the two flags reduced to 0 or 1), and the written text has the fixed layout.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/ParameterFile.h"
#include "params/ParameterFields.h"

namespace {

using trivox::params::DeviceImage;
using trivox::params::kImageSize;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool InFile(std::size_t b) {
    return b >= trivox::params::kPageSize && !trivox::params::field::IsUnitOwned(b);
}

bool IsFlag(std::size_t b) {
    return b == trivox::params::field::ZakazCteni || b == trivox::params::field::RevOutLedRazeni;
}

DeviceImage Pattern(std::uint8_t salt) {
    DeviceImage image;
    for (std::size_t i = 0; i < kImageSize; ++i) {
        image[i] = static_cast<std::uint8_t>(i * 7 + salt);
    }
    return image;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);

    const DeviceImage before = Pattern(0x3C);
    DeviceImage read = before;
    const bool flag = trivox::files::ReadParameterFile(content, read);
    for (std::size_t b = 0; b < kImageSize; ++b) {
        Check(read[b] == before[b] || (flag && InFile(b)));
    }

    // The reporting reader stores the same bytes, and names exactly the bytes a number went to.
    DeviceImage reported = before;
    const trivox::files::ParameterFileReport report =
        trivox::files::ReadParameterFileWithReport(content, reported);
    Check(report.versionFound == flag && reported == read);
    for (std::size_t b = 0; b < kImageSize; ++b) {
        Check(!report.named[b] || (flag && InFile(b)));
        Check(read[b] == before[b] || report.named[b]);
    }

    const std::string text = trivox::files::WriteParameterFile(read);
    Check(text.starts_with("KELVATRO_KEY   46 \r\n\r\nBIKE "));
    Check(text.ends_with(' '));
    std::size_t lineEnds = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", at + 2)) {
        ++lineEnds;
    }
    Check(lineEnds == 15);

    const DeviceImage other = Pattern(0xC5);
    DeviceImage again = other;
    Check(trivox::files::ReadParameterFile(text, again));
    for (std::size_t b = 0; b < kImageSize; ++b) {
        if (!InFile(b)) {
            Check(again[b] == other[b]);
        } else if (IsFlag(b)) {
            Check(again[b] == (read[b] != 0 ? 1 : 0));
        } else {
            Check(again[b] == read[b]);
        }
    }
    return 0;
}
