#include "link/LinkController.h"

#include <algorithm>

#include "lang/TextFormat.h"
#include "params/ParameterFields.h"
#include "params/ParameterSet.h"

namespace trivox {

namespace {

constexpr std::uint8_t kFirstReadRequest = kReadFlag | 0;
constexpr std::uint8_t kFirstWriteRequest = 0;
constexpr std::uint8_t kVerifyRequest = kReadFlag | kLastPage;

// Verification leaves out the read-protection byte: the unit reports it in its own way.
constexpr std::size_t kVerifyIgnoredImageByte = field::ZakazCteni;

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

    const TransferMode modeAtStep2 = transferMode_;
    if (modeAtStep2 == TransferMode::Idle) {
        ++sendTicks_;
        if (sendTicks_ >= kPollTicks) {
            sendTicks_ = 0;
            SendPoll();
        }
        ShowIdleProgress();
    } else {
        RepeatOrFail(modeAtStep2);
    }

    if (messageCountdown_ > 0) {
        --messageCountdown_;
        status_.MessageVisible = !printing_;
    } else {
        status_.MessageVisible = false;
        status_.GaugeVisible = false;
        if (programOkPending_) {
            ClearProgramOkPending();
            if (report_.Kind == TransferKind::Program &&
                report_.Outcome == TransferOutcome::Running) {
                Finish(TransferOutcome::SavingUnconfirmed);
            }
        }
    }

    if (silenceTicks_ < kSilenceLimit) {
        ++silenceTicks_;
        status_.ConnectionIndicatorVisible = false;
    } else {
        status_.ConnectionIndicatorVisible = !printing_;
    }
    status_.VersionLabelForcedHidden = status_.ConnectionIndicatorVisible;

    monitor_.MarkCurvePoint();
}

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
            }
            ShowMessage(messages_[error], Colour::Red);
            messageCountdown_ = kMessageTicks;
            transferMode_ = TransferMode::Idle;
            Finish(outcome);
        }
    }
    if (modeAtStart == TransferMode::Read) {
        ClearProgramOkPending();
    }
}

void LinkController::ShowIdleProgress() {
    if (programOkPending_ && saveReport_ != SaveReport::Received) {
        return; // "Verify: OK" stays until the unit has reported on the new data
    }
    const std::uint16_t saving = monitor_.SavingCountdown();
    if (saving > 0) {
        ShowMessage(messages_[MsgSaving], Colour::ButtonFace);
        messageCountdown_ = kMessageTicks;
        const int progress =
            (kSavingSteps - static_cast<int>(saving)) * kGaugeMaximum / kSavingSteps;
        status_.GaugeValue = std::clamp(progress, 0, kGaugeMaximum);
    } else if (programOkPending_) {
        status_.MessageText = messages_[MsgProgramming] + ": OK";
        status_.GaugeValue = kGaugeMaximum;
        if (report_.Kind == TransferKind::Program && report_.Outcome == TransferOutcome::Running) {
            Finish(TransferOutcome::Succeeded);
        }
    }
}

void LinkController::DrainPort() {
    const std::size_t queued = port_.BytesQueued();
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
            if (saveReport_ == SaveReport::AwaitingFrame) {
                saveReport_ = SaveReport::Received;
            }
        }
    } else {
        AcceptPageReply(frame);
    }
}

void LinkController::SendPageRequest() {
    sendTicks_ = 0;
    port_.Write(BuildPageRequest(requestKind_, image_, transferMode_));
    ++counters_.RequestsSent;
}

void LinkController::SendPoll() {
    port_.Write(BuildPollFrame());
    port_.WaitUntilSent();
    ++counters_.PollsSent;
    if (saveReport_ == SaveReport::AwaitingPoll) {
        saveReport_ = SaveReport::AwaitingFrame;
    }
}

void LinkController::AcceptPageReply(const LinkFrame& frame) {
    if (!IsValidFrame(frame)) {
        return;
    }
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
        AcceptVerify(frame, page);
        break;
    case TransferMode::Program:
        AcceptProgram(frame, page);
        break;
    case TransferMode::Idle:
        break;
    }
}

void LinkController::AcceptRead(const LinkFrame& frame, std::uint8_t page) {
    const auto payload = PayloadOf(frame);
    std::copy(payload.begin(), payload.end(), image_.page(page).begin());
    if (page == kLastPage) {
        NormaliseAndShow();
        SwitchToVerify();
        return;
    }
    identification_ = DecodeIdentification(image_);
    const std::uint8_t unitVersion = image_[field::FormatVersion];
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
    for (std::size_t i = 0; i < kPayloadSize; ++i) {
        if (kPageSize * page + i != kVerifyIgnoredImageByte && payload[i] != held[i]) {
            return; // the tick repeats the request
        }
    }
    if (page < kLastPage) {
        Advance();
        return;
    }
    status_.GaugeValue = kGaugeMaximum;
    ShowMessage(messages_[MsgVerify] + ": OK", Colour::ButtonFace);
    messageCountdown_ = kMessageTicks;
    transferMode_ = TransferMode::Idle;
    if (programOkPending_) {
        saveReport_ = SaveReport::AwaitingPoll;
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
        programOkPending_ = true;
        saveReport_ = SaveReport::NotAwaited;
        SwitchToVerify();
        return;
    }
    // The unit's identification page replaces the tool's.
    std::copy(payload.begin(), payload.end(), image_.page(page).begin());
    identification_ = DecodeIdentification(image_);
    NormaliseAndShow();
    const std::uint8_t unitVersion = image_[field::FormatVersion];
    if (unitVersion != kFormatVersion) {
        transferMode_ = TransferMode::Idle;
        EndWithVersionMismatch(unitVersion);
        return;
    }
    Advance();
}

void LinkController::EndWithVersionMismatch(std::uint8_t unitVersion) {
    Finish(TransferOutcome::VersionMismatch);
    const std::string text = VersionMismatchText(messages_, unitVersion);
    host_.ShowVersionMismatch(text); // ticks may run in here
    transferMode_ = TransferMode::Idle;
    messageCountdown_ = 0;
}

void LinkController::Advance() {
    status_.GaugeValue = std::min(status_.GaugeValue + 1, kGaugeMaximum);
    ++requestKind_;
    attemptCount_ = 1;
    SendPageRequest();
}

void LinkController::SwitchToVerify() {
    transferMode_ = TransferMode::Verify;
    requestKind_ = kVerifyRequest;
    attemptCount_ = 1;
    SendPageRequest();
    ShowMessage(messages_[MsgVerify] + ":", Colour::ButtonFace);
    messageCountdown_ = kMessageTicks;
    status_.MessageVisible = true;
    status_.GaugeValue = 0;
}

void LinkController::StartRead() {
    Start(TransferMode::Read, TransferKind::Read, kFirstReadRequest, MsgRead, true);
}

void LinkController::StartVerify() {
    Prepare();
    ClearProgramOkPending();
    Start(TransferMode::Verify, TransferKind::Verify, kVerifyRequest, MsgVerify, true);
}

void LinkController::StartProgram() {
    Prepare();
    ClearProgramOkPending();
    Start(TransferMode::Program, TransferKind::Program, kFirstWriteRequest, MsgProgramming, true);
}

void LinkController::StartProgramNow() {
    ClearProgramOkPending();
    Start(TransferMode::Program, TransferKind::Program, kFirstWriteRequest, MsgProgramming, false);
}

void LinkController::Start(TransferMode mode, TransferKind kind, std::uint8_t requestKind,
                           MsgKey text, bool withColon) {
    transferMode_ = mode;
    requestKind_ = requestKind;
    attemptCount_ = 0;
    ShowMessage(withColon ? messages_[text] + ":" : messages_[text], Colour::ButtonFace);
    messageCountdown_ = kMessageTicks;
    status_.MessageVisible = true;
    status_.GaugeValue = 0;
    status_.GaugeVisible = true;
    report_ = TransferReport{kind, TransferOutcome::Running, counters_.Ticks, 0};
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
    saveReport_ = SaveReport::NotAwaited;
}

void LinkController::ShowMessage(std::string text, Colour colour) {
    status_.MessageText = std::move(text);
    status_.MessageColour = colour;
}

void LinkController::Finish(TransferOutcome outcome) {
    report_.Outcome = outcome;
    report_.EndTick = counters_.Ticks;
}

} // namespace trivox
