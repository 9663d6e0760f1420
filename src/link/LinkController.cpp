/*
 * Drives the unit link from a periodic tick. Each tick drains at most one frame, sending monitor
 * frames to the monitor and page replies to the Accept method of the running transfer. It then
 * either polls while idle or repeats or abandons the current request, and it ages the status
 * message and the silence count. The Start methods only set up state: requests go out from
 * SendPageRequest, on a tick or when a reply advances the transfer. A Program ends in a verify and
 * then in storing supervision, and a Program or Verify first fetches the unit-owned bytes when
 * they are unknown.
 */
#include "link/LinkController.h"

#include <algorithm>

#include "lang/TextFormat.h"
#include "params/ParameterFields.h"
#include "params/ParameterSet.h"

namespace trivox::link {

using namespace trivox::params;
using namespace trivox::protocol;
using namespace trivox::lang;
using namespace trivox::monitor;

namespace {

// A request kind is a page number, with kReadFlag set for reads: a Read starts at page 0, a
// Program writes from page 0, and a Verify reads only the last page.
constexpr std::uint8_t kFirstReadRequest = kReadFlag | 0;
constexpr std::uint8_t kFirstWriteRequest = 0;
constexpr std::uint8_t kVerifyRequest = kReadFlag | kLastPage;

// Verification leaves out the read-protection byte: the unit reports it in its own way.

std::span<const std::uint8_t, kPayloadSize> PayloadOf(const LinkFrame& frame) {
    return std::span<const std::uint8_t, kPayloadSize>(frame.data() + 1, kPayloadSize);
}

} // namespace

LinkController::LinkController(SerialPort& port, DeviceImage& image, Session& session,
                               const MessageTable& messages, Monitor& monitor, LinkHost& host)
    : port_(port), image_(image), session_(session), messages_(messages), monitor_(monitor),
      host_(host) {}

void LinkController::Timer1Timer() {
    ++counters_.Ticks;
    DrainPort();

    // Taken after the drain, so a reply that just ended the transfer makes this an idle tick;
    // RepeatOrFail gets this value because it may set the mode to Idle itself.
    const TransferMode modeAtStep2 = transferMode_;
    if (modeAtStep2 == TransferMode::Idle) {
        ++sendTicks_;
        if (sendTicks_ >= pollTicks_) {
            sendTicks_ = 0;
            SendPoll();
        }
        ShowIdleProgress();
    } else {
        RepeatOrFail(modeAtStep2);
    }

    // While the countdown runs, the message stays up unless printing. At 0 the message and gauge
    // go, and a Program OK still waiting on the unit's storing report becomes a red unconfirmed
    // warning, whose fresh countdown shows it again.
    if (messageCountdown_ > 0) {
        --messageCountdown_;
        status_.MessageVisible = !printing_;
    } else {
        status_.MessageVisible = false;
        status_.GaugeVisible = false;
        if (programOkPending_) {
            const bool unconfirmed = storing_ != StoringPhase::None;
            ClearProgramOkPending();
            if (unconfirmed) {
                EndStoring(TransferOutcome::SavingUnconfirmed, MsgSavingUnconfirmed);
                status_.MessageVisible = !printing_;
            }
        }
    }

    // The indicator appears only after kSilenceLimit ticks without an accepted frame; DrainPort
    // and AcceptPageReply reset the count.
    if (silenceTicks_ < kSilenceLimit) {
        ++silenceTicks_;
        status_.ConnectionIndicatorVisible = false;
    } else {
        status_.ConnectionIndicatorVisible = !printing_;
        // Whatever answers next may be another unit.
        unitBytesKnown_ = false;
        unitVersion_ = 0;
    }
    status_.VersionLabelForcedHidden = status_.ConnectionIndicatorVisible;

    monitor_.MarkCurvePoint();
}

// Every kRepeatTicks ticks the request is sent again. Start sets attemptCount_ to 0 and Advance
// sets it to 1, so each page gets at most kMaxSends sends, and the sixth count, kRepeatTicks ticks
// after the fifth send, fails the transfer.
void LinkController::RepeatOrFail(TransferMode modeAtStart) {
    ++sendTicks_;
    if (sendTicks_ >= kRepeatTicks) {
        sendTicks_ = 0;
        ++attemptCount_;
        if (attemptCount_ <= kMaxSends) {
            SendPageRequest();
        } else {
            MsgKey error = MsgProgramError;
            TransferOutcome outcome = TransferOutcome::ProgramFailed;
            if (modeAtStart == TransferMode::Read) {
                error = MsgReadError;
                outcome = TransferOutcome::ReadFailed;
            } else if (modeAtStart == TransferMode::Verify) {
                error = MsgVerifyError;
                outcome = TransferOutcome::VerifyFailed;
                ClearProgramOkPending();
                // Only a Verify keeps the unit's differing pages in the report.
                KeepUnitReplies();
            }
            ShowMessage(messages_[error], Colour::Red);
            messageCountdown_ = kMessageTicks;
            transferMode_ = TransferMode::Idle;
            Finish(outcome);
        }
    }
    // A Read drops any Program OK still waiting, on every tick of the Read.
    if (modeAtStart == TransferMode::Read) {
        ClearProgramOkPending();
    }
}

void LinkController::ShowIdleProgress() {
    if (programOkPending_) {
        // Once stored, "Programing: OK" stays until the message countdown runs out.
        if (storing_ != StoringPhase::None) {
            SuperviseStoring();
        }
        return;
    }
    // The last countdown of a unit that has fallen silent is old news: it must not keep "Saving:"
    // on screen.
    const std::uint16_t saving = monitor_.SavingCountdown();
    if (saving != stalledCountdown_) {
        stalledCountdown_ = 0;
    }
    // Nor may a countdown that stood still cover the warning it caused.
    if (saving > 0 && UnitHeardRecently() && stalledCountdown_ == 0) {
        ShowSavingProgress(saving);
    }
}

void LinkController::ShowSavingProgress(std::uint16_t saving) {
    ShowMessage(messages_[MsgSaving], Colour::ButtonFace);
    messageCountdown_ = kMessageTicks;
    // Integer arithmetic: a countdown at a quarter of kSavingCountdownStart gives three quarters
    // of kGaugeMaximum, and a countdown above the start would go negative, so it is clamped to 0.
    const int progress =
        (kSavingCountdownStart - static_cast<int>(saving)) * kGaugeMaximum / kSavingCountdownStart;
    status_.GaugeValue = std::clamp(progress, 0, kGaugeMaximum);
}

// Runs only while a Program's OK waits. A silent unit ends it at once; otherwise it waits for the
// Reporting phase, then follows the countdown until it reaches 0 or stands still.
void LinkController::SuperviseStoring() {
    if (!UnitHeardRecently()) {
        EndStoring(TransferOutcome::SavingUnitSilent, MsgSavingUnitSilent);
        return;
    }
    if (storing_ != StoringPhase::Reporting) {
        return; // "Verify: OK" stays until the unit has reported on the new data
    }
    const std::uint16_t saving = monitor_.SavingCountdown();
    if (saving > 0) {
        // savingStillTicks_ counts consecutive ticks with an unchanged countdown; at the default
        // 546 ticks the stall ends storing, and stalledCountdown_ stops ShowIdleProgress from
        // redrawing that value.
        if (saving != savingLastSeen_) {
            savingLastSeen_ = saving;
            savingStillTicks_ = 0;
        } else if (++savingStillTicks_ >= savingStallTicks_) {
            EndStoring(TransferOutcome::SavingStalled, MsgSavingStalled);
            stalledCountdown_ = saving;
            return;
        }
        ShowSavingProgress(saving);
        return;
    }
    // A countdown of 0 means storing is done; programOkPending_ stays set, so this OK stays until
    // the message countdown expires.
    status_.MessageText = messages_[MsgProgramming] + ": OK";
    status_.GaugeValue = kGaugeMaximum;
    storing_ = StoringPhase::None;
    if (report_.Kind == TransferKind::Program && report_.Outcome == TransferOutcome::Running) {
        Finish(TransferOutcome::Succeeded);
    }
}

// The set was verified but the unit never said it stored it: a rider must not trust it.
void LinkController::EndStoring(TransferOutcome outcome, MsgKey text) {
    ClearProgramOkPending();
    ShowMessage(messages_[text], Colour::Red);
    messageCountdown_ = kMessageTicks;
    status_.GaugeVisible = false;
    // Only a Program still Running takes the outcome, so an outcome already recorded is kept.
    if (report_.Kind == TransferKind::Program && report_.Outcome == TransferOutcome::Running) {
        Finish(outcome);
    }
}

void LinkController::DrainPort() {
    const std::size_t queued = port_.BytesQueued();
    // Nothing is read until a whole frame is queued; only the first frame is used, and any further
    // bytes read with it are dropped.
    if (queued < kFrameSize) {
        return;
    }
    const std::size_t count = std::min(queued, kReceiveBufferSize);
    const std::size_t received = port_.Read(std::span(receiveBuffer_.data(), count));
    if (received < kFrameSize) {
        return; // the port gave less than it promised: nothing usable, the bytes are gone
    }
    // A copy: a tick that runs inside the version box drains into the same buffer.
    LinkFrame frame{};
    std::copy_n(receiveBuffer_.begin(), kFrameSize, frame.begin());
    ++counters_.FramesDrained;

    if (ClassifyFrame(frame) == FramePath::Monitor) {
        if (monitor_.AcceptMonitorFrame(frame)) {
            silenceTicks_ = 0;
            ++counters_.MonitorFramesAccepted;
            // Recording the version here lets a Verify notice a unit of another format without
            // reading page 0.
            unitVersion_ = monitor_.MonitorRecord()[monitor_byte::UnitVersion];
            // Only a frame drained after SendPoll's poll moves storing to Reporting, and stall
            // tracking restarts from it.
            if (storing_ == StoringPhase::AwaitingFrame) {
                storing_ = StoringPhase::Reporting;
                savingLastSeen_ = 0;
                savingStillTicks_ = 0;
            }
        }
    } else {
        AcceptPageReply(frame);
    }
}

void LinkController::SendPageRequest() {
    // The repeat interval counts from this send.
    sendTicks_ = 0;
    // The fetch of the unit's own bytes asks exactly as a Read does.
    const TransferMode asMode = fetchingUnitBytes_ ? TransferMode::Read : transferMode_;
    port_.Write(BuildPageRequest(requestKind_, image_, asMode));
    ++counters_.RequestsSent;
}

void LinkController::SendPoll() {
    port_.Write(BuildPollFrame());
    // The phase moves only once the poll has left, so the frame that moves it on is drained on a
    // later tick, after the poll.
    port_.WaitUntilSent();
    ++counters_.PollsSent;
    if (storing_ == StoringPhase::AwaitingPoll) {
        storing_ = StoringPhase::AwaitingFrame;
    }
}

void LinkController::AcceptPageReply(const LinkFrame& frame) {
    if (!IsValidFrame(frame)) {
        return;
    }
    // The page comes from the outstanding request; replies that do not answer it, or that arrive
    // while idle, are dropped without resetting silenceTicks_.
    const std::uint8_t page = PageOf(requestKind_);
    if (!AnswersRequest(frame, requestKind_) || transferMode_ == TransferMode::Idle) {
        return;
    }
    silenceTicks_ = 0;
    ++counters_.PageRepliesAccepted;
    switch (transferMode_) {
    case TransferMode::Read:
        AcceptRead(frame, page);
        break;
    case TransferMode::Verify:
        if (fetchingUnitBytes_) {
            AcceptUnitBytes(frame, page);
        } else {
            AcceptVerify(frame, page);
        }
        break;
    case TransferMode::Program:
        if (fetchingUnitBytes_) {
            AcceptUnitBytes(frame, page);
        } else {
            AcceptProgram(frame, page);
        }
        break;
    case TransferMode::Idle:
        break;
    }
}

void LinkController::AcceptRead(const LinkFrame& frame, std::uint8_t page) {
    const auto payload = PayloadOf(frame);
    std::copy(payload.begin(), payload.end(), image_.page(page).begin());
    // The last page completes the Read: the image now holds the unit's bytes, and a Verify of that
    // page follows at once.
    if (page == kLastPage) {
        unitBytesKnown_ = true;
        NormaliseAndShow();
        SwitchToVerify();
        return;
    }
    // Earlier pages carry the identification: a foreign format version or a missing read
    // permission ends the Read, otherwise the next page is requested.
    const std::uint8_t unitVersion = TakeIdentification();
    if (unitVersion != kFormatVersion) {
        transferMode_ = TransferMode::Idle;
        NormaliseAndShow();
        EndWithVersionMismatch(unitVersion);
    } else if (image_[field::ReadPermitted] != 1) {
        ShowMessage(messages_[MsgNoReading], Colour::Red);
        messageCountdown_ = kMessageTicks;
        transferMode_ = TransferMode::Idle;
        NormaliseAndShow();
        Finish(TransferOutcome::ReadNotPermitted);
    } else {
        Advance();
    }
}

void LinkController::AcceptVerify(const LinkFrame& frame, std::uint8_t page) {
    const auto payload = PayloadOf(frame);
    const auto held = image_.page(page);
    // Each reply is kept so that a failed Verify can report what the unit holds. The first
    // differing byte other than the ignored one marks the page and returns without advancing, and
    // the tick repeats the request until kMaxSends runs out.
    std::copy(payload.begin(), payload.end(), unitReplies_.page(page).begin());
    for (std::size_t i = 0; i < kPayloadSize; ++i) {
        if (kPageSize * page + i != kVerifyIgnoredImageByte && payload[i] != held[i]) {
            unitPageDiffered_.at(page) = true;
            return; // the tick repeats the request
        }
    }
    unitPageDiffered_.at(page) = false;
    if (page < kLastPage) {
        Advance();
        return;
    }
    // The bytes matched, but they mean other things to a unit of another format.
    if (report_.Kind == TransferKind::Verify && unitVersion_ != 0 &&
        unitVersion_ != kFormatVersion) {
        transferMode_ = TransferMode::Idle;
        EndWithVersionMismatch(unitVersion_);
        return;
    }
    status_.GaugeValue = kGaugeMaximum;
    ShowMessage(messages_[MsgVerify] + ": OK", Colour::ButtonFace);
    messageCountdown_ = kMessageTicks;
    transferMode_ = TransferMode::Idle;
    PollPromptlyAfterTransfer();
    // After a Program the report stays Running: SuperviseStoring finishes it once a poll has been
    // answered.
    if (programOkPending_) {
        storing_ = StoringPhase::AwaitingPoll;
    } else {
        Finish(TransferOutcome::Succeeded);
    }
}

void LinkController::AcceptProgram(const LinkFrame& frame, std::uint8_t page) {
    const auto payload = PayloadOf(frame);
    if (page == kLastPage) {
        // The unit must echo exactly what it was sent.
        if (!std::equal(payload.begin(), payload.end(), image_.page(page).begin())) {
            return;
        }
        // A correct echo sets the pending OK, and the same page is then read back.
        programOkPending_ = true;
        storing_ = StoringPhase::None;
        unitBytesKnown_ = true; // the unit holds exactly this page now
        SwitchToVerify();
        return;
    }
    // The unit's identification page replaces the tool's.
    std::copy(payload.begin(), payload.end(), image_.page(page).begin());
    const std::uint8_t unitVersion = TakeIdentification();
    NormaliseAndShow();
    if (unitVersion != kFormatVersion) {
        transferMode_ = TransferMode::Idle;
        EndWithVersionMismatch(unitVersion);
        return;
    }
    Advance();
}

void LinkController::AcceptUnitBytes(const LinkFrame& frame, std::uint8_t page) {
    const auto payload = PayloadOf(frame);
    // Page 0 gives identification and read permission. A protected unit leaves the tool's
    // unit-owned bytes in place and unitBytesKnown_ false, so the next Program or Verify fetches
    // again.
    if (page == 0) {
        std::copy(payload.begin(), payload.end(), image_.page(page).begin());
        const std::uint8_t unitVersion = TakeIdentification();
        NormaliseAndShow(); // the unit's identification
        if (unitVersion != kFormatVersion) {
            transferMode_ = TransferMode::Idle;
            fetchingUnitBytes_ = false;
            EndWithVersionMismatch(unitVersion);
        } else if (image_[field::ReadPermitted] != 1) {
            EndFetch(); // the unit keeps its page to itself: the tool's bytes stay as they are
        } else {
            ++requestKind_;
            attemptCount_ = 1;
            SendPageRequest();
        }
        return;
    }
    // Only the unit-owned bytes are taken from the page-1 reply: an image index of kPageSize + 3,
    // say, takes payload[3].
    for (const std::size_t index : field::kUnitOwned) {
        image_[index] = payload[index - kPageSize];
    }
    unitBytesKnown_ = true;
    EndFetch();
}

std::uint8_t LinkController::TakeIdentification() {
    identification_ = DecodeIdentification(image_);
    unitVersion_ = image_[field::FormatVersion];
    return unitVersion_;
}

void LinkController::EndFetch() {
    fetchingUnitBytes_ = false;
    // The transfer proper starts from its first request: a Program writes from page 0, and a
    // Verify reads the last page.
    requestKind_ = transferMode_ == TransferMode::Program ? kFirstWriteRequest : kVerifyRequest;
    attemptCount_ = 1;
    SendPageRequest();
}

void LinkController::EndWithVersionMismatch(std::uint8_t unitVersion) {
    // The outcome is recorded before the modal box opens, because ticks run inside it. Callers
    // already set Idle; the mode and a zero countdown are set again afterwards, so the next tick
    // hides the message.
    Finish(TransferOutcome::VersionMismatch);
    const std::string text = VersionMismatchText(messages_, unitVersion);
    host_.ShowVersionMismatch(text); // ticks may run in here
    transferMode_ = TransferMode::Idle;
    messageCountdown_ = 0;
}

void LinkController::Advance() {
    // The gauge rises by one per accepted page, capped at kGaugeMaximum; attemptCount_ is 1
    // because this send is the page's first.
    status_.GaugeValue = std::min(status_.GaugeValue + 1, kGaugeMaximum);
    ++requestKind_;
    attemptCount_ = 1;
    SendPageRequest();
}

void LinkController::SwitchToVerify() {
    transferMode_ = TransferMode::Verify;
    // The read-back request goes out now rather than waiting for a tick.
    requestKind_ = kVerifyRequest;
    attemptCount_ = 1;
    SendPageRequest();
    ShowMessage(messages_[MsgVerify] + ":", Colour::ButtonFace);
    messageCountdown_ = kMessageTicks;
    status_.MessageVisible = true;
    status_.GaugeValue = 0;
}

void LinkController::ShowHostMessage(std::string text) {
    ShowMessage(std::move(text), Colour::ButtonFace);
    messageCountdown_ = kMessageTicks;
    status_.MessageVisible = true;
    status_.GaugeVisible = false;
}

void LinkController::StartRead() {
    host_.ForgetFileName();
    Start(TransferMode::Read, TransferKind::Read, kFirstReadRequest, MsgRead, true);
}

void LinkController::StartVerify() {
    Prepare();
    ClearProgramOkPending();
    // Start clears fetchingUnitBytes_ and sets requestKind_, so the fetch check must follow it.
    Start(TransferMode::Verify, TransferKind::Verify, kVerifyRequest, MsgVerify, true);
    FetchUnitBytesFirstWhenUnknown();
}

void LinkController::StartProgram() {
    Prepare();
    StartProgramTransfer(true);
}

void LinkController::StartProgramNow() {
    StartProgramTransfer(false);
}

void LinkController::StartProgramTransfer(bool withColon) {
    ClearProgramOkPending();
    Start(TransferMode::Program, TransferKind::Program, kFirstWriteRequest, MsgProgramming,
          withColon);
    FetchUnitBytesFirstWhenUnknown();
}

void LinkController::FetchUnitBytesFirstWhenUnknown() {
    if (!unitBytesKnown_) {
        fetchingUnitBytes_ = true;
        requestKind_ = kFirstReadRequest;
    }
}

void LinkController::ForgetUnit() {
    unitBytesKnown_ = false;
    unitVersion_ = 0;
}

void LinkController::Start(TransferMode mode, TransferKind kind, std::uint8_t requestKind,
                           MsgKey text, bool withColon) {
    transferMode_ = mode;
    fetchingUnitBytes_ = false;
    requestKind_ = requestKind;
    // With attemptCount_ at 0, the tick's first send counts as attempt 1.
    attemptCount_ = 0;
    if (promptTiming_) {
        sendTicks_ = kRepeatTicks - 1; // the next tick counts it to kRepeatTicks and sends
    }
    ShowMessage(withColon ? messages_[text] + ":" : messages_[text], Colour::ButtonFace);
    messageCountdown_ = kMessageTicks;
    status_.MessageVisible = true;
    status_.GaugeValue = 0;
    status_.GaugeVisible = true;
    // The report records the start tick; EndTick stays 0 until Finish.
    report_ = TransferReport{kind, TransferOutcome::Running, counters_.Ticks, 0};
    unitPageDiffered_ = {};
}

void LinkController::Prepare() {
    host_.GatherControls();
    NormaliseAndShow();
}

void LinkController::NormaliseAndShow() {
    NormaliseParameterSet(image_, session_);
    host_.ShowParameterSet();
}

void LinkController::ClearProgramOkPending() {
    programOkPending_ = false;
    storing_ = StoringPhase::None;
}

void LinkController::ShowMessage(std::string text, Colour colour) {
    status_.MessageText = std::move(text);
    status_.MessageColour = colour;
}

void LinkController::KeepUnitReplies() {
    report_.UnitSetKnown = false;
    // The unit set starts as the image, and only pages that differed take the unit's last reply;
    // UnitSetKnown is true only if some page did.
    report_.UnitSet = image_;
    for (std::size_t page = 0; page < kPageCount; ++page) {
        if (unitPageDiffered_.at(page)) {
            const auto unit = unitReplies_.page(page);
            std::copy(unit.begin(), unit.end(), report_.UnitSet.page(page).begin());
            report_.UnitSetKnown = true;
        }
    }
}

void LinkController::Finish(TransferOutcome outcome) {
    report_.Outcome = outcome;
    report_.EndTick = counters_.Ticks;
    PollPromptlyAfterTransfer();
}

void LinkController::PollPromptlyAfterTransfer() {
    if (promptTiming_) {
        sendTicks_ = pollTicks_ - 1; // the next idle step counts it to pollTicks_ and polls
    }
}

} // namespace trivox::link
