#pragma once
// Faults the virtual unit shows on request, each switchable on its own at any time.

#include <cstdint>

#include "params/DeviceImage.h"

namespace trivox::sim {

enum class VerifyDifference : std::uint8_t {
    None,
    ReadProtectionByte, // page 1 read back with image byte 65 changed
    OtherByte,          // page 1 read back with another byte changed
};

struct UnitFaults {
    bool silent = false;         // answers nothing
    bool wrongCheckByte = false; // answers with a broken check byte
    bool foreignKind = false;    // answers with a kind that belongs to no request
    bool splitAnswer = false;    // the answer arrives in two pieces, a tick apart
    bool lateAnswer = false;     // the answer arrives after the tool has repeated its request
    bool twoFrames = false;      // each answer is followed at once by a second frame
    std::uint8_t formatVersion = params::kFormatVersion;
    bool readProtected = false;
    bool changedEcho = false; // the echo of a written page 1 differs in one byte
    VerifyDifference verifyDifference = VerifyDifference::None;
    bool dataError = false; // monitor frames report an error in the stored data
};

// Timing of the unit's answers, in milliseconds.
struct UnitTiming {
    std::uint32_t answerDelayMs = 10; // about one frame's time on the line
    std::uint32_t lateDelayMs = 300;  // more than four ticks
    std::uint32_t splitGapMs = 60;    // more than one tick
    std::uint32_t resyncGapMs = 20;   // a pause that longer drops a half-received frame
    std::uint32_t savingMs = 1200;    // storing newly written parameters
};

} // namespace trivox::sim
