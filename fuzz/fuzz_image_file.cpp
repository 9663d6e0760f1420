// Reads arbitrary bytes as an image file: the count is at most 100, exactly the first `count`
// bytes may change, and writing the result and reading it back gives the same 100 bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/ImageFile.h"

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using trivox::params::DeviceImage;
    using trivox::params::kImageSize;
    const std::string_view content(reinterpret_cast<const char*>(data), size);

    DeviceImage before;
    for (std::size_t i = 0; i < kImageSize; ++i) {
        before[i] = static_cast<std::uint8_t>(i * 11 + 3);
    }
    DeviceImage read = before;
    const std::size_t count = trivox::files::ReadImageFile(content, read);
    Check(count <= kImageSize);
    for (std::size_t i = count; i < kImageSize; ++i) {
        Check(read[i] == before[i]);
    }

    const std::string text = trivox::files::WriteImageFile(read);
    Check(text.size() == 620);
    DeviceImage again;
    Check(trivox::files::ReadImageFile(text, again) == kImageSize);
    Check(again == read);

    return 0;
}
