#pragma once
// Conversions between the values the user edits and the bytes the unit stores, and the codes of
// the choice lists. Integer arithmetic; divisions truncate; stored values wrap modulo 256.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace trivox::params {

// Engine speeds (curve, limiters, shift light) are kept in hundreds of rpm.
constexpr std::uint8_t RpmToByte(int rpm) {
    return static_cast<std::uint8_t>(rpm / 100);
}
constexpr int ByteToRpm(std::uint8_t b) {
    return b * 100;
}

// Clutch-master times are kept in tens of milliseconds.
constexpr std::uint8_t MsToByte(int ms) {
    return static_cast<std::uint8_t>(ms / 10);
}
constexpr int ByteToMs(std::uint8_t b) {
    return b * 10;
}

// The tachometer correction is kept as percent + 100.
constexpr std::uint8_t CorrectionToByte(int percent) {
    return static_cast<std::uint8_t>(percent + 100);
}
constexpr int ByteToCorrection(std::uint8_t b) {
    return b - 100;
}

struct BikeItem {
    std::string_view text;
    std::uint8_t code;
};

// The keying list; the same texts in every language.
inline constexpr std::array<BikeItem, 5> kBikeItems{{
    {"Standard", 0},
    {"Honda CBF250", 4},
    {"Kawasaki KLR 600 older model", 1},
    {"Suzuki Freewind", 5},
    {"Yamaha XT 600 older model", 2},
}};

constexpr std::uint8_t BikeCodeFromItem(int item) {
    return (item >= 0 && item < static_cast<int>(kBikeItems.size())) ? kBikeItems.at(item).code : 0;
}

// A code without an item (3, or above 5) selects nothing.
constexpr std::optional<int> BikeItemFromCode(std::uint8_t code) {
    for (int i = 0; i < static_cast<int>(kBikeItems.size()); ++i) {
        if (kBikeItems.at(i).code == code) {
            return i;
        }
    }
    return std::nullopt;
}

// Ignitions per revolution: item 3 (camshaft) is code 0, the others are item + 1.
inline constexpr int kPocPalcuItems = 4;
constexpr std::uint8_t PocPalcuCodeFromItem(int item) {
    return static_cast<std::uint8_t>((item + 1) % 4);
}
constexpr int PocPalcuItemFromCode(std::uint8_t code) {
    return (code + 3) % 4;
}

inline constexpr int kPolaritaChoices = 3; // Positive, Negative, Selfsearch
inline constexpr int kInputChoices =
    5; // Off, Kill switch/Blocking, Clutch master, Retard, Start Limiter

enum InputFunction : std::uint8_t {
    InputOff = 0,
    InputKillOrBlocking = 1,
    InputClutchMaster = 2,
    InputRetard = 3,
    InputStartLimiter = 4,
};

} // namespace trivox::params
