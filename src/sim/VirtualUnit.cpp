/*
 * Models the ignition unit behind the link on a shared clock. Receive gathers request bytes into
 * frames and passes each valid one to Answer, which reads pages, stores a written last page or
 * builds a monitor frame, then applies the active faults. Queue stamps each answer with the time
 * it reaches the line, and BytesReady and Take release bytes only once that time has passed.
 * Programming starts a saving countdown, and monitor frames sample the engine model at the current
 * time.
 */
#include "sim/VirtualUnit.h"

#include <algorithm>

#include "params/ParameterFields.h"
#include "params/ParameterSet.h"

namespace trivox::sim {

using namespace trivox::params;
using namespace trivox::protocol;

namespace {

namespace mb = monitor_byte;

// A split answer goes out as its first 20 bytes, then the rest of the frame.
constexpr std::size_t kSplitAt = 20;
// Both indices count within the last page's payload, not the whole image.
constexpr std::uint8_t kChangedEchoPageByte = 2;  // BaseAdv
constexpr std::uint8_t kOtherVerifyPageByte = 20; // speed of curve point 1
constexpr std::uint8_t kMarchCode = 32;

// Little-endian: 9000 (0x2328) is stored as 0x28 at index and 0x23 at index + 1.
void PutWord(LinkFrame& frame, std::size_t index, std::uint16_t value) {
    frame.at(index) = static_cast<std::uint8_t>(value & 0xFF);
    frame.at(index + 1) = static_cast<std::uint8_t>(value >> 8);
}

} // namespace

// Fills page 0, which the unit reports in place of any identification page written to it.
void FillUnitIdentification(DeviceImage& image) {
    image[field::FirmwareName] = 'T';
    image[field::FirmwareName + 1] = 'R';
    image[field::FirmwareName + 2] = 'X';
    image[field::FirmwareNumber] = 12;
    image[field::BuildDay] = 5;
    image[field::BuildMonthCode] = kMarchCode;
    image[field::BuildYear] = 24;
    image[field::BuildHour] = 9;
    image[field::BuildMinute] = 7;
    image[field::ReadPermitted] = 1;
    image[field::FormatVersion] = kFormatVersion;
}

// Identification goes in first and the defaults after, so both pages start filled before the
// unit-owned markers are set.
VirtualUnit::VirtualUnit(const Clock& clock) : clock_(clock) {
    FillUnitIdentification(image_);
    LoadDefaults(image_);
    // Bytes the tool never sets: a transfer that loses them shows at once.
    image_[field::kUnitOwned[0]] = 3;
    image_[field::kUnitOwned[1]] = 9;
    image_[field::kUnitOwned[2]] = 1;
}

void VirtualUnit::Receive(std::span<const std::uint8_t> bytes) {
    const std::uint64_t now = clock_.NowMs();
    // Like a UART receiver with a frame timer: a pause drops a half-received frame.
    if (!input_.empty() && now - lastInputMs_ > timing_.resyncGapMs) {
        input_.clear();
    }
    lastInputMs_ = now;
    for (const std::uint8_t b : bytes) {
        input_.push_back(b);
        // A frame completes at exactly kFrameSize bytes; one failing IsValidFrame is dropped with
        // no answer at all.
        if (input_.size() == kFrameSize) {
            LinkFrame request{};
            std::copy(input_.begin(), input_.end(), request.begin());
            input_.clear();
            if (IsValidFrame(request)) {
                Answer(request);
            }
        }
    }
}

// Sums whole queued pieces from the front and stops at the first not yet due, so a later piece
// that is already due is never counted ahead of it.
std::size_t VirtualUnit::BytesReady() const {
    const std::uint64_t now = clock_.NowMs();
    std::size_t ready = 0;
    // Bytes on a line cannot overtake each other: a late answer holds back what follows.
    for (const PendingBytes& pending : output_) {
        if (pending.dueMs > now) {
            break;
        }
        ready += pending.bytes.size();
    }
    return ready;
}

// A buffer smaller than a piece takes its front part and leaves the rest queued, so the next call
// resumes mid-frame.
std::size_t VirtualUnit::Take(std::span<std::uint8_t> buffer) {
    const std::uint64_t now = clock_.NowMs();
    std::size_t taken = 0;
    while (!output_.empty() && output_.front().dueMs <= now && taken < buffer.size()) {
        std::vector<std::uint8_t>& bytes = output_.front().bytes;
        const std::size_t count = std::min(bytes.size(), buffer.size() - taken);
        std::copy_n(bytes.begin(), count, buffer.begin() + static_cast<std::ptrdiff_t>(taken));
        taken += count;
        bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count));
        if (bytes.empty()) {
            output_.pop_front();
        }
    }
    return taken;
}

void VirtualUnit::DropPendingAnswers() {
    output_.clear();
    input_.clear();
}

// Once savingMs has elapsed the countdown is 0, even though saving_ stays set.
std::uint16_t VirtualUnit::SavingCountdown() const {
    if (!saving_ || timing_.savingMs == 0) {
        return 0;
    }
    const std::uint64_t elapsed = clock_.NowMs() - savingStartMs_;
    if (elapsed >= timing_.savingMs) {
        return 0;
    }
    // For example, with savingMs 1200 and 1 ms remaining the result is at least 1 for any positive
    // start value.
    const std::uint64_t remaining = timing_.savingMs - elapsed;
    // Rounded up, so the count reaches 0 only when storing is done.
    return static_cast<std::uint16_t>((kSavingCountdownStart * remaining + timing_.savingMs - 1) /
                                      timing_.savingMs);
}

// Engine values come from SampleEngine at the current clock time, so two calls can give different
// frames.
LinkFrame VirtualUnit::MonitorFrame() const {
    const EngineState engine = SampleEngine(engine_, image_, clock_.NowMs());
    LinkFrame frame{};
    frame[0] = KindMonitor;
    PutWord(frame, mb::EngineSpeed, engine.rpm);
    PutWord(frame, mb::Voltage, engine.millivolts);
    PutWord(frame, mb::ProgramCount, programCount_);
    // Diagnostic values: speed in tens, advance, requests answered, seconds running.
    PutWord(frame, mb::TestFirst, static_cast<std::uint16_t>(engine.rpm / 10));
    // Advance is offset by 100 so negative degrees fit an unsigned field: -5 is sent as 95.
    PutWord(frame, mb::TestFirst + 2, static_cast<std::uint16_t>(engine.advance + 100));
    PutWord(frame, mb::TestFirst + 4, static_cast<std::uint16_t>(requestsAnswered_));
    PutWord(frame, mb::TestFirst + 6, static_cast<std::uint16_t>(clock_.NowMs() / 1000));
    frame[mb::Input1Active] = engine.input1;
    frame[mb::Input2Active] = engine.input2;
    // The byte copy is clamped to 0..255, while the word above stores the offset value unclamped.
    frame[mb::AdvanceNow] = static_cast<std::uint8_t>(std::clamp(engine.advance + 100, 0, 255));
    frame[mb::AdvanceMax] = engine.maxAdvance;
    frame[mb::PolarityMeasured] = engine.polarityNegative;
    frame[mb::PolarityAccepted] = engine.polarityAccepted;
    frame[mb::StartLimiter] = engine.startLimiter;
    frame[mb::Limiter] = engine.limiter;
    frame[mb::MotorOff] = engine.motorOff;
    frame[mb::KillSwitch] = engine.killSwitch;
    frame[mb::ShiftLight] = engine.shiftLight;
    frame[mb::RetardActive] = engine.retard;
    frame[mb::ClutchMaster] = engine.clutchMaster;
    frame[mb::PickupSignal] = engine.turning;
    frame[mb::BasicAdvance] = engine.basicAdvance;
    PutWord(frame, mb::SavingCountdown, SavingCountdown());
    frame[mb::DataError] = faults_.dataError;
    frame[mb::UnitVersion] = faults_.formatVersion;
    SealFrame(frame);
    return frame;
}

// A page beyond kPageCount gets an all-zero payload under the reply kind instead of a failure.
LinkFrame VirtualUnit::PageAnswer(std::uint8_t replyKind, std::size_t page) const {
    if (page >= kPageCount) {
        const std::array<std::uint8_t, kPayloadSize> nothing{};
        return BuildFrame(replyKind, nothing);
    }
    // Works on a copy, so the reported version and permission never change image_.
    DeviceImage shown = image_;
    // The unit reports its own version and read permission, whatever was written to page 0.
    shown[field::FormatVersion] = faults_.formatVersion;
    shown[field::ReadPermitted] = (faults_.readProtected || image_[field::ZakazCteni] != 0) ? 0 : 1;
    return BuildFrame(replyKind, shown.page(page));
}

// Each valid request gets exactly one answer frame unless the unit is silent, with twoFrames
// adding a monitor frame after it.
void VirtualUnit::Answer(const LinkFrame& request) {
    if (faults_.silent) {
        return;
    }
    const std::uint8_t kind = request[0];
    const std::uint8_t replyKind = ReplyKindFor(kind);
    const std::size_t page = PageOf(kind);
    LinkFrame answer{};

    if (kind == KindPoll) {
        answer = MonitorFrame();
    } else if ((kind & kReadFlag) != 0) {
        answer = PageAnswer(replyKind, page);
        // Only reads of the last page are altered, so a tool that verifies after writing sees a
        // mismatch while page 0 reads stay exact.
        if (page == kLastPage && faults_.verifyDifference != VerifyDifference::None) {
            const std::size_t changed =
                faults_.verifyDifference == VerifyDifference::ReadProtectionByte
                    ? field::ZakazCteni - kPageSize
                    : kOtherVerifyPageByte;
            // Payload begins after the kind byte, hence 1 + changed; flipping the low bit and
            // resealing gives a valid frame whose content differs.
            answer.at(1 + changed) ^= 0x01;
            SealFrame(answer);
        }
    } else if (page == kLastPage) {
        // Only the last page is written into the image; each store counts one programming and
        // restarts the saving countdown.
        const std::span<const std::uint8_t> payload(request.data() + 1, kPayloadSize);
        std::copy(payload.begin(), payload.end(), image_.page(page).begin());
        ++programCount_;
        saving_ = true;
        savingStartMs_ = clock_.NowMs();
        answer = PageAnswer(replyKind, page);
        if (faults_.changedEcho) {
            // The echo is built from the stored image, so only the reply differs and the stored
            // byte is unchanged.
            answer.at(1 + kChangedEchoPageByte) ^= 0x01;
            SealFrame(answer);
        }
    } else {
        // A written identification page is not taken; the unit answers with its own.
        answer = PageAnswer(replyKind, page);
    }

    // Resealed after the kind change so the frame still passes its check and only its kind is
    // wrong.
    if (faults_.foreignKind) {
        answer[0] ^= 0x02;
        SealFrame(answer);
    }
    // Applied after any sealing, so nothing recomputes the damaged check byte.
    if (faults_.wrongCheckByte) {
        answer[kCheckByteIndex] ^= 0x5A;
    }
    // Answers with injected faults count too; silent requests return early and do not.
    ++requestsAnswered_;
    Queue(answer);
    if (faults_.twoFrames) {
        Queue(MonitorFrame());
    }
}

// Delays are relative to the request's arrival, so a late answer can still be queued when the tool
// repeats its request, and both stay in order.
void VirtualUnit::Queue(const LinkFrame& frame) {
    const std::uint64_t due =
        clock_.NowMs() + (faults_.lateAnswer ? timing_.lateDelayMs : timing_.answerDelayMs);
    if (faults_.splitAnswer) {
        output_.push_back(
            {due, std::vector<std::uint8_t>(frame.begin(), frame.begin() + kSplitAt)});
        // The second piece is due splitGapMs after the first, 60 ms by default, which is more than
        // one tick.
        output_.push_back({due + timing_.splitGapMs,
                           std::vector<std::uint8_t>(frame.begin() + kSplitAt, frame.end())});
        return;
    }
    output_.push_back({due, std::vector<std::uint8_t>(frame.begin(), frame.end())});
}

} // namespace trivox::sim
