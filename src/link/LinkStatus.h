#pragma once
// What the link controller shows and how its transfers ended, as plain data for the window and
// the command-line tool.

#include <cstdint>
#include <string>

#include "params/Colour.h"
#include "params/DeviceImage.h"

namespace trivox::link {

inline constexpr int kGaugeMaximum = 3;

// LabelHlaseni, CGaugeProgram, LabelSpojeni and the forced hiding of LabelVersion.
struct LinkStatus {
    std::string MessageText; // UTF-8, in the language current when it was shown
    params::Colour MessageColour = params::Colour::ButtonFace;
    bool MessageVisible = false;
    bool GaugeVisible = false;
    int GaugeValue = 0; // 0..kGaugeMaximum
    bool ConnectionIndicatorVisible = false;
    // While the connection indicator shows, the monitor's version warning is hidden.
    bool VersionLabelForcedHidden = false;

    friend bool operator==(const LinkStatus&, const LinkStatus&) = default;
};

// The transfer the user started; Read and Program end with a verification of page 1.
enum class TransferKind : std::uint8_t { None, Read, Verify, Program };

enum class TransferOutcome : std::uint8_t {
    None,              // nothing started yet
    Running,           // requests still go out, or a Program waits for the unit to store
    Succeeded,         // "Verify: OK"; for Program the final "Programing: OK"
    ReadFailed,        // "Read error!"
    VerifyFailed,      // "Verify error!"
    ProgramFailed,     // "Program error!"
    ReadNotPermitted,  // "No reading!"
    VersionMismatch,   // the unit's format version is not 46
    SavingUnconfirmed, // verified, but no monitor frame reported the end of saving in time
    SavingUnitSilent,  // verified, then the unit fell silent before it reported the end of saving
    SavingStalled,     // verified, then the unit's saving countdown stood still too long
};

// After a verified Program the unit stores the set and reports a countdown in its monitor frames.
enum class StoringPhase : std::uint8_t {
    None,          // no Program is waiting for the unit
    AwaitingPoll,  // verified; the next poll asks the unit how far it is
    AwaitingFrame, // that poll went out; its answer is the first report on the new data
    Reporting,     // the unit reports its countdown; 0 means stored
};

struct TransferReport {
    TransferKind Kind = TransferKind::None;
    TransferOutcome Outcome = TransferOutcome::None;
    std::uint64_t StartTick = 0; // the tick count when the start operation ran
    std::uint64_t EndTick = 0;   // the tick in which the outcome was decided
    // A Verify that failed (also the one ending a Read or Program) keeps what the unit answered:
    // its pages as they came in the last replies, the pages it never sent taken from the image.
    // Set only when a reply differed.
    bool UnitSetKnown = false;
    params::DeviceImage UnitSet{};

    friend bool operator==(const TransferReport&, const TransferReport&) = default;
};

inline bool IsFinished(TransferOutcome outcome) {
    return outcome != TransferOutcome::None && outcome != TransferOutcome::Running;
}

// Counters for measuring and for tests.
struct LinkCounters {
    std::uint64_t Ticks = 0;
    std::uint64_t RequestsSent = 0; // page requests
    std::uint64_t PollsSent = 0;
    std::uint64_t FramesDrained = 0;       // frames taken from the port, valid or not
    std::uint64_t PageRepliesAccepted = 0; // answers that matched the request, compared or not
    std::uint64_t MonitorFramesAccepted = 0;
};

} // namespace trivox::link
