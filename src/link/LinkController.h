#pragma once
// The timer-driven link controller: polls the unit while idle, runs the Read, Verify and Program
// transfers page by page with repeats, and keeps the status message, the progress gauge and the
// connection indicator up to date. Everything happens inside the 55 ms tick and the start
// operations; the host applies Status() to its widgets after each of them.

#include <array>
#include <cstdint>

#include "lang/Messages.h"
#include "link/LinkHost.h"
#include "link/LinkStatus.h"
#include "monitor/Monitor.h"
#include "params/DeviceImage.h"
#include "params/Identification.h"
#include "params/ParameterFields.h"
#include "params/Session.h"
#include "protocol/LinkFrame.h"
#include "protocol/LinkTiming.h"
#include "protocol/SerialPort.h"

namespace trivox::link {

inline constexpr std::uint8_t kMessageTicks = 200;
inline constexpr std::uint8_t kSilenceLimit = 18;
inline constexpr std::uint8_t kRepeatTicks = 4;
inline constexpr std::uint8_t kPollTicks = 6;
inline constexpr std::uint8_t kMaxSends = 5;
// A saving countdown that shows the same value this long (30 s) means the unit stopped storing.
inline constexpr std::uint32_t kDefaultSavingStallTicks = 546;

// Verify compares every byte of a page but this one: the read protection the unit may hold
// itself.
inline constexpr std::size_t kVerifyIgnoredImageByte = params::field::ZakazCteni;

class LinkController {
  public:
    LinkController(protocol::SerialPort& port, params::DeviceImage& image, params::Session& session,
                   const lang::MessageTable& messages, monitor::Monitor& monitor, LinkHost& host);

    // The 55 ms tick. Safe to re-enter from inside the version-mismatch box.
    void Timer1Timer();

    // None of them sends anything; a running transfer is abandoned. The first request goes out
    // from a later tick: see SetPromptTiming.
    void StartRead();
    void StartVerify();  // gathers, normalises and shows the parameter set first
    void StartProgram(); // the same preparation
    void StartProgramNow();

    // The port now leads to a unit the tool knows nothing of (another port was opened): the next
    // Program or Verify first fetches the bytes the unit owns.
    void ForgetUnit();
    // Whether the image holds the unit-owned bytes of page 1 as received from the unit.
    bool UnitBytesKnown() const { return unitBytesKnown_; }
    StoringPhase Storing() const { return storing_; }
    void SetSavingStallTicks(std::uint32_t ticks) { savingStallTicks_ = ticks; }
    // Polls the monitor every `ticks` ticks (1 to kPollTicks) while idle; the window keeps
    // kPollTicks, trivox-cli may log finer.
    void SetPollTicks(std::uint8_t ticks) { pollTicks_ = ticks; }
    // Off (the window's timing), a start's first request waits until SendTicks, counting on from
    // its idle value, reaches kRepeatTicks: 1 to kRepeatTicks ticks after the start; and the first
    // poll after a transfer waits out the poll interval. On, the first tick after the start sends
    // the request, and the tick that ends a transfer polls: trivox-cli starts a transfer the moment
    // it runs and wants the unit's next monitor frame (its stored-data flag, its saving) at once.
    // Repeats keep their rules either way.
    void SetPromptTiming(bool on) { promptTiming_ = on; }

    const LinkStatus& Status() const { return status_; }
    const params::IdentificationTexts& Identification() const { return identification_; }
    const TransferReport& LastTransfer() const { return report_; }
    const LinkCounters& Counters() const { return counters_; }

    // Set while the window is printed: the message label and the indicator stay hidden.
    void SetPrinting(bool printing) { printing_ = printing; }
    bool Printing() const { return printing_; }

    protocol::TransferMode Mode() const { return transferMode_; }
    std::uint8_t RequestKind() const { return requestKind_; }
    std::uint8_t SendTicks() const { return sendTicks_; }
    std::uint8_t AttemptCount() const { return attemptCount_; }
    std::uint8_t MessageCountdown() const { return messageCountdown_; }
    // Printing arms the countdown so that the message is hidden once the sheet is done.
    void SetMessageCountdown(std::uint8_t ticks) { messageCountdown_ = ticks; }
    // A message of the host's own (the print command's time stamp) in the message label, on the
    // button face, the gauge hidden, kept for kMessageTicks like a transfer's message.
    void ShowHostMessage(std::string text);
    std::uint8_t SilenceTicks() const { return silenceTicks_; }
    bool ProgramOkPending() const { return programOkPending_; }

  private:
    void DrainPort();
    void SendPageRequest();
    void SendPoll();
    void AcceptPageReply(const protocol::LinkFrame& frame);
    void AcceptRead(const protocol::LinkFrame& frame, std::uint8_t page);
    void AcceptVerify(const protocol::LinkFrame& frame, std::uint8_t page);
    void AcceptProgram(const protocol::LinkFrame& frame, std::uint8_t page);
    void AcceptUnitBytes(const protocol::LinkFrame& frame, std::uint8_t page);
    void FetchUnitBytesFirstWhenUnknown();
    // The unit's identification page has just replaced the tool's: decodes it and notes the
    // unit's format version, which it returns.
    std::uint8_t TakeIdentification();
    void EndFetch();
    void SuperviseStoring();
    void EndStoring(TransferOutcome outcome, lang::MsgKey text);
    bool UnitHeardRecently() const { return silenceTicks_ < kSilenceLimit; }

    void RepeatOrFail(protocol::TransferMode modeAtStart);
    void ShowIdleProgress();
    void ShowSavingProgress(std::uint16_t saving);
    void Start(protocol::TransferMode mode, TransferKind kind, std::uint8_t requestKind,
               lang::MsgKey text, bool withColon);
    void StartProgramTransfer(bool withColon);
    void Prepare();
    void Advance();
    void SwitchToVerify();
    void EndWithVersionMismatch(std::uint8_t unitVersion);
    void ClearProgramOkPending();
    void ShowMessage(std::string text, params::Colour colour);
    void Finish(TransferOutcome outcome);
    void PollPromptlyAfterTransfer();
    void KeepUnitReplies();
    void NormaliseAndShow();

    protocol::SerialPort& port_;
    params::DeviceImage& image_;
    params::Session& session_;
    const lang::MessageTable& messages_;
    monitor::Monitor& monitor_;
    LinkHost& host_;

    protocol::TransferMode transferMode_ = protocol::TransferMode::Idle;
    std::uint8_t requestKind_ = 0;
    std::uint8_t sendTicks_ = 0;
    std::uint8_t attemptCount_ = 0;
    std::uint8_t messageCountdown_ = 0;
    std::uint8_t silenceTicks_ = 0;
    bool programOkPending_ = false;
    bool printing_ = false;

    // After a Program transfer is verified, the unit's countdown in monitor frames from before
    // the transfer says nothing about the new data: the final OK waits for a monitor frame that
    // answers a poll sent after the verification.
    StoringPhase storing_ = StoringPhase::None;
    std::uint32_t savingStallTicks_ = kDefaultSavingStallTicks;
    std::uint8_t pollTicks_ = kPollTicks;
    bool promptTiming_ = false;
    std::uint16_t savingLastSeen_ = 0;
    std::uint32_t savingStillTicks_ = 0;
    std::uint16_t stalledCountdown_ = 0; // the countdown that stood still, while it still stands

    // A Program sends the whole page 1 and a Verify compares it, the unit's own bytes included:
    // until the image holds them as received from this unit, both first read them
    // (fetchingUnitBytes_), so that neither overwrites nor blames bytes no control shows.
    bool unitBytesKnown_ = false;
    bool fetchingUnitBytes_ = false;
    // The format version the unit reported last (page 0 or a monitor frame); 0 when unknown.
    std::uint8_t unitVersion_ = 0;

    LinkStatus status_;
    params::IdentificationTexts identification_;
    TransferReport report_;
    // The pages of the unit's latest verify replies, and which pages differed from the image.
    params::DeviceImage unitReplies_{};
    std::array<bool, params::kPageCount> unitPageDiffered_{};
    LinkCounters counters_;
    std::array<std::uint8_t, protocol::kReceiveBufferSize> receiveBuffer_{};
};

} // namespace trivox::link
