#pragma once
// Image byte offsets of every field the tool reads or writes. The parameter set is page 1
// (bytes 50..99); page 0 is the unit's identification.

#include <cstddef>

namespace trivox::params::field {

// Page 0: identification.
inline constexpr std::size_t FirmwareName = 0; // 3 characters
inline constexpr std::size_t FirmwareNameLength = 3;
inline constexpr std::size_t FirmwareNumber = 3;
inline constexpr std::size_t BuildDay = 4;
inline constexpr std::size_t BuildMonthCode = 5;
inline constexpr std::size_t BuildYear = 6;
inline constexpr std::size_t BuildHour = 7;
inline constexpr std::size_t BuildMinute = 8;
inline constexpr std::size_t ReadPermitted = 9;
inline constexpr std::size_t FormatVersion = 10;
inline constexpr std::size_t LongVersionText = 16; // up to 30 characters
inline constexpr std::size_t LongVersionTextLength = 30;

// Page 1: the parameter set, one byte per field in the unit's encoding.
inline constexpr std::size_t Bike = 50;
inline constexpr std::size_t PocetBodu = 51;
inline constexpr std::size_t BaseAdv = 52;
inline constexpr std::size_t Omez1 = 53;
inline constexpr std::size_t Omez2 = 54;
inline constexpr std::size_t Retard = 55;
inline constexpr std::size_t Polarita = 56;
inline constexpr std::size_t PocPalcu = 59;
inline constexpr std::size_t LedRazeni = 60;
inline constexpr std::size_t Clutch1 = 61;
inline constexpr std::size_t Clutch2 = 62;
inline constexpr std::size_t Input1 = 63;
inline constexpr std::size_t Input2 = 64;
inline constexpr std::size_t ZakazCteni = 65;
inline constexpr std::size_t RpmPulsu = 66;
inline constexpr std::size_t RpmKorekce = 67;
inline constexpr std::size_t RevOutLedRazeni = 68;

// Bytes of page 1 whose meaning is the unit's: the tool keeps and transfers them, never sets them.
inline constexpr std::size_t kUnitOwned[] = {57, 58, 69};
constexpr bool IsUnitOwned(std::size_t imageByte) {
    for (const std::size_t owned : kUnitOwned) {
        if (owned == imageByte) {
            return true;
        }
    }
    return false;
}

inline constexpr std::size_t kCurvePoints = 15;
inline constexpr std::size_t RpmAdvFirst = 70;
inline constexpr std::size_t AdvanceFirst = 85;

// Curve point k, 0-based (point k+1 in the window).
constexpr std::size_t RpmAdv(std::size_t k) {
    return RpmAdvFirst + k;
}
constexpr std::size_t Advance(std::size_t k) {
    return AdvanceFirst + k;
}

} // namespace trivox::params::field
