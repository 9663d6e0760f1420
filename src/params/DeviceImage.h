#pragma once
// The unit's 100-byte memory as the tool keeps it: two pages of 50 bytes.
// Page 0 identifies the unit's program, page 1 is the parameter set.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace trivox::params {

inline constexpr std::size_t kPageSize = 50;
inline constexpr std::size_t kPageCount = 2;
inline constexpr std::size_t kImageSize = kPageSize * kPageCount;
inline constexpr std::size_t kLastPage = kPageCount - 1;

// The only parameter layout version this tool understands; it heads the parameter file too.
inline constexpr std::uint8_t kFormatVersion = 46;

struct DeviceImage {
    std::array<std::uint8_t, kImageSize> bytes{};

    std::uint8_t& operator[](std::size_t index) { return bytes.at(index); }
    std::uint8_t operator[](std::size_t index) const { return bytes.at(index); }

    std::span<std::uint8_t, kPageSize> page(std::size_t p) {
        return std::span<std::uint8_t, kPageSize>(bytes.data() + kPageSize * (p % kPageCount),
                                                  kPageSize);
    }
    std::span<const std::uint8_t, kPageSize> page(std::size_t p) const {
        return std::span<const std::uint8_t, kPageSize>(bytes.data() + kPageSize * (p % kPageCount),
                                                        kPageSize);
    }

    friend bool operator==(const DeviceImage&, const DeviceImage&) = default;
};

} // namespace trivox::params
