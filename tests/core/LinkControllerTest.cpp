/*
 * Drives LinkController through ScriptedPort, which records written frames and replays queued
 * answers, and LinkRig, which ticks the controller with a host, an image and messages. A reply
 * kind is the request kind with its top bit flipped: 0x40/0x41 read pages 0/1, 0x00/0x01 program
 * them, and a 0xC1 answer to a repeated 0x41 serves as the verification. The tests cover retries,
 * timing, version and read-protection checks, verification, the unit's storing countdown after
 * Program, frame draining and the connection indicator. Most tests first run ReadFromUnit or
 * ProgramUntilVerified, because a Program sends at once only when the unit's own bytes are known.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "LinkTestSupport.h"

namespace trivox::test {

using namespace trivox::params;
using namespace trivox::protocol;
using namespace trivox::lang;
using namespace trivox::link;

namespace {

// Each test gets a fresh port, a rig built on it, and the default unit image.
class LinkControllerTest : public ::testing::Test {
  protected:
    LinkController& link() { return rig.controller; }
    const LinkStatus& status() { return rig.controller.Status(); }
    void Tick(int count = 1) { rig.Tick(count); }
    // Ticks until a frame of that kind has been written; returns the ticks taken.
    int TickUntilSent(std::uint8_t kind, int limit = 40) {
        // Only frames written after the call are searched, so earlier frames of the same kind do
        // not count.
        const std::size_t before = port.written.size();
        for (int t = 1; t <= limit; ++t) {
            Tick();
            for (std::size_t i = before; i < port.written.size(); ++i) {
                // Byte 0 of every frame is its kind.
                if (port.written[i][0] == kind) {
                    return t;
                }
            }
        }
        return -1;
    }
    // A whole Read, so that the image holds the unit's own bytes and a Program writes at once.
    void ReadFromUnit() {
        link().StartRead();
        ASSERT_GT(TickUntilSent(0x40), 0);
        // Answers page 0, then page 1, then the verification request for page 1.
        for (const std::uint8_t answer : {0xC0, 0xC1, 0xC1}) {
            port.Queue(PageAnswer(answer, unit));
            Tick();
        }
        ASSERT_EQ(link().LastTransfer().Outcome, TransferOutcome::Succeeded);
        ASSERT_TRUE(link().UnitBytesKnown());
        // Clearing the log lets callers count only the frames of the next transfer.
        port.written.clear();
    }
    // Runs a Program transfer up to its verification; the unit echoes and reads back faithfully.
    void ProgramUntilVerified() {
        ReadFromUnit();
        link().StartProgram();
        ASSERT_GT(TickUntilSent(0x00), 0);
        // The unit's answer to page 0 makes the controller send page 1.
        port.Queue(PageAnswer(0x80, unit));
        Tick(); // takes page 0, sends page 1
        // Echoes the tool's page 1 unchanged, so the echo compares equal.
        port.Queue(BuildFrame(0x81, rig.image.page(1)));
        Tick(); // echo equal: verification request goes out
        port.Queue(BuildFrame(0xC1, rig.image.page(1)));
        Tick();
        ASSERT_EQ(status().MessageText, "Verify: OK");
    }

    // The port must be declared before the rig, because members are built in declaration order and
    // the rig takes the port by reference.
    ScriptedPort port;
    LinkRig rig{port};
    DeviceImage unit = UnitImage();
};

TEST_F(LinkControllerTest, SilentUnitFailsAfterFiveSendsFourTicksApart) {
    // By the window's timing the first send waits until SendTicks, counting on from its idle
    // value, reaches 4: the failure comes 21 to 24 ticks after the start. With the first request
    // on the first tick it comes at tick 21 whatever the idle count.
    struct Case {
        const char* name;
        bool promptTiming;
        std::array<int, kPollTicks> failTickByIdleTicks;
    };
    const Case cases[] = {
        {"window", false, {24, 23, 22, 21, 21, 21}},
        {"first request on the first tick", true, {21, 21, 21, 21, 21, 21}},
    };
    for (const Case& c : cases) {
        for (int idle = 0; idle < kPollTicks; ++idle) {
            SCOPED_TRACE(std::string(c.name) + ", idle ticks " + std::to_string(idle));
            // A separate rig per case keeps the idle ticks of one case from affecting the next.
            ScriptedPort silentPort;
            LinkRig silent(silentPort);
            silent.controller.SetPromptTiming(c.promptTiming);
            // Idle ticks before the start shift where the send counter stands. In the window case
            // each idle tick moves the failure one tick earlier, down to 21.
            silent.Tick(idle);
            // Drops the idle polls, so only frames written after the start are counted.
            silentPort.written.clear();
            silent.controller.StartRead();
            int failedAt = -1;
            std::vector<int> sendTicks;
            for (int t = 1; t <= 30 && failedAt < 0; ++t) {
                const std::size_t before = silentPort.written.size();
                silent.Tick();
                if (silentPort.written.size() > before) {
                    sendTicks.push_back(t);
                }
                if (silent.controller.LastTransfer().Outcome == TransferOutcome::ReadFailed) {
                    failedAt = t;
                }
            }
            EXPECT_EQ(failedAt, c.failTickByIdleTicks.at(static_cast<std::size_t>(idle)));
            ASSERT_EQ(sendTicks.size(), 5U);
            // Five sends four ticks apart span 16 ticks, and the failure follows 4 ticks after the
            // fifth send. With idle 0 in the window case the sends fall at 4, 8, 12, 16 and 20,
            // and the failure comes at 24.
            EXPECT_EQ(sendTicks.front(), failedAt - 20);
            for (std::size_t i = 1; i < sendTicks.size(); ++i) {
                EXPECT_EQ(sendTicks[i] - sendTicks[i - 1], 4); // repeated at the fourth tick
            }
            EXPECT_EQ(RequestKindsOf(silentPort.written), std::vector<std::uint8_t>(5, 0x40));
            EXPECT_EQ(silent.controller.Status().MessageText, "Read error!");
            EXPECT_EQ(silent.controller.Status().MessageColour, Colour::Red);
            EXPECT_EQ(silent.controller.Mode(), TransferMode::Idle);
        }
    }
}

TEST_F(LinkControllerTest, IdlePollsComeEverySixthTickOrAsOftenAsAsked) {
    for (const std::uint8_t every : {std::uint8_t{6}, std::uint8_t{2}, std::uint8_t{1}}) {
        SCOPED_TRACE(int{every});
        ScriptedPort p;
        LinkRig r(p);
        // Six is the default interval, so it is left unset.
        if (every != kPollTicks) {
            r.controller.SetPollTicks(every);
        }
        for (int t = 0; t < 12; ++t) {
            r.Tick();
        }
        // In 12 ticks an interval of 6, 2 or 1 gives 2, 6 or 12 polls.
        EXPECT_EQ(r.controller.Counters().PollsSent, 12U / every);
    }
}

TEST_F(LinkControllerTest, RequestSentFromTheDrainIsRepeatedAtTheThirdTick) {
    for (const bool promptTiming : {false, true}) {
        SCOPED_TRACE(promptTiming);
        port.written.clear();
        link().SetPromptTiming(promptTiming);
        link().StartRead();
        // On a fresh fixture, prompt timing sends on the first tick and the window timing on the
        // fourth.
        ASSERT_EQ(TickUntilSent(0x40), promptTiming ? 1 : 4);
        port.Queue(PageAnswer(0xC0, unit));
        // The same tick that takes the page-0 answer writes the 0x41 request.
        Tick(); // the drain sends 0x41
        ASSERT_EQ(port.written.back()[0], 0x41);
        // The unanswered 0x41 repeats three ticks later, which makes it the second attempt.
        EXPECT_EQ(TickUntilSent(0x41), 3);
        EXPECT_EQ(link().AttemptCount(), 2);
    }
}

TEST_F(LinkControllerTest, OnlyReadTellsTheHostToForgetTheFileName) {
    link().StartVerify();
    link().StartProgram();
    link().StartProgramNow();
    // Verify, Program and ProgramNow leave the host's file name alone.
    EXPECT_EQ(rig.host.fileNamesForgotten, 0);
    link().StartRead();
    EXPECT_EQ(rig.host.fileNamesForgotten, 1);
}

TEST_F(LinkControllerTest, ReadTakesBothPagesThenVerifies) {
    link().StartRead();
    EXPECT_EQ(status().MessageText, "Read:");
    EXPECT_TRUE(status().GaugeVisible);
    TickUntilSent(0x40);
    port.Queue(PageAnswer(0xC0, unit));
    Tick();
    EXPECT_EQ(status().GaugeValue, 1);
    // The page-0 answer is decoded right away, before page 1 arrives.
    EXPECT_EQ(link().Identification().VersionText, "TRX12");
    EXPECT_EQ(link().Identification().DateText, " 5. 3.2024");
    // Changing the unit's page 1 before it is sent shows that the answer is copied into the tool's
    // image.
    unit[field::BaseAdv] = 33;
    port.Queue(PageAnswer(0xC1, unit));
    Tick();
    EXPECT_EQ(rig.image[field::BaseAdv], 33);
    EXPECT_EQ(link().Mode(), TransferMode::Verify);
    EXPECT_EQ(status().MessageText, "Verify:");
    EXPECT_EQ(status().GaugeValue, 0);
    // The verification request carries the tool's page 1, not zeros.
    EXPECT_EQ(port.written.back()[0], 0x41);
    // Payload byte k sits at frame index 1 + k, after the kind byte.
    EXPECT_EQ(port.written.back()[1 + 2], 33);
    port.Queue(PageAnswer(0xC1, unit));
    Tick();
    EXPECT_EQ(status().MessageText, "Verify: OK");
    EXPECT_EQ(status().GaugeValue, kGaugeMaximum);
    EXPECT_EQ(link().LastTransfer().Kind, TransferKind::Read);
    EXPECT_EQ(link().LastTransfer().Outcome, TransferOutcome::Succeeded);
    EXPECT_EQ(RequestKindsOf(port.written), (std::vector<std::uint8_t>{0x40, 0x41, 0x41}));
}

TEST_F(LinkControllerTest, UnitOfAnotherVersionGetsOneBoxAndNoErrorMessage) {
    int modeNotIdleInsideBox = 0;
    // The box callback ticks the controller while the box is open, to show that the transfer has
    // already ended by then.
    rig.host.insideBox = [&] {
        for (int i = 0; i < 8; ++i) { // ticks go on while the box is open
            Tick();
            modeNotIdleInsideBox += link().Mode() != TransferMode::Idle;
        }
    };
    link().StartRead();
    TickUntilSent(0x40);
    // A unit image built with version 45 gives the IGN number in the box text.
    port.Queue(PageAnswer(0xC0, UnitImage(45)));
    Tick();
    ASSERT_EQ(rig.host.boxes.size(), 1U);
    EXPECT_EQ(rig.host.boxes[0], "Unmatched version of PC and Ignition programs!  PC-46, IGN-45");
    EXPECT_EQ(modeNotIdleInsideBox, 0);
    EXPECT_EQ(link().Mode(), TransferMode::Idle);
    EXPECT_FALSE(status().MessageVisible);
    EXPECT_FALSE(status().GaugeVisible);
    EXPECT_EQ(link().LastTransfer().Outcome, TransferOutcome::VersionMismatch);
    // Forty more ticks bring no retry, no second box and no message.
    Tick(40);
    EXPECT_FALSE(status().MessageVisible);
    EXPECT_EQ(rig.host.boxes.size(), 1U);
    EXPECT_EQ(RequestKindsOf(port.written), std::vector<std::uint8_t>{0x40});
}

TEST_F(LinkControllerTest, ProgramAgainstAnotherVersionStopsAfterPageZero) {
    ReadFromUnit();
    link().StartProgram();
    TickUntilSent(0x00);
    // The page-0 echo carries another version, so page 1 is never sent.
    port.Queue(PageAnswer(0x80, UnitImage(47)));
    Tick(30);
    ASSERT_EQ(rig.host.boxes.size(), 1U);
    EXPECT_EQ(rig.host.boxes[0], "Unmatched version of PC and Ignition programs!  PC-46, IGN-47");
    EXPECT_EQ(RequestKindsOf(port.written), std::vector<std::uint8_t>{0x00});
    EXPECT_FALSE(status().MessageVisible);
}

TEST_F(LinkControllerTest, ReadStopsWhenTheUnitForbidsReading) {
    rig.image[field::BaseAdv] = 21;
    link().StartRead();
    TickUntilSent(0x40);
    // The second argument builds a unit that forbids reading.
    port.Queue(PageAnswer(0xC0, UnitImage(kFormatVersion, 0)));
    Tick(30);
    EXPECT_EQ(status().MessageText, "No reading!");
    EXPECT_EQ(status().MessageColour, Colour::Red);
    EXPECT_EQ(link().LastTransfer().Outcome, TransferOutcome::ReadNotPermitted);
    // Page 1 is never requested, so the tool's page 1 keeps the value set above.
    EXPECT_EQ(rig.image[field::BaseAdv], 21); // page 1 left as it was
    EXPECT_EQ(RequestKindsOf(port.written), std::vector<std::uint8_t>{0x40});
}

TEST_F(LinkControllerTest, VerifyIgnoresOnlyTheReadProtectionByte) {
    struct Case {
        const char* name;
        std::size_t changedImageByte;
        TransferOutcome outcome;
        std::size_t requests;
    };
    const Case cases[] = {
        // Two requests first fetch the unit's own bytes.
        {"read protection byte", field::ZakazCteni, TransferOutcome::Succeeded, 2 + 1},
        {"base advance", field::BaseAdv, TransferOutcome::VerifyFailed, 2 + 5},
        {"last curve advance", field::Advance(14), TransferOutcome::VerifyFailed, 2 + 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPort p;
        LinkRig r(p);
        r.controller.StartVerify();
        // Starting a Verify gathers the window's values into the image exactly once.
        EXPECT_EQ(r.host.gathers, 1);
        DeviceImage answer = UnitImage();
        // Flipping the lowest bit makes the chosen byte differ by one.
        answer[c.changedImageByte] ^= 0x01;
        std::size_t answered = 0;
        for (int t = 0; t < 40 && !IsFinished(r.controller.LastTransfer().Outcome); ++t) {
            r.Tick();
            for (; answered < p.written.size(); ++answered) {
                // Every frame written since the last pass is answered once, with the reply kind of
                // its request.
                p.Queue(PageAnswer(p.written[answered][0] ^ 0x80, answer));
            }
        }
        EXPECT_EQ(r.controller.LastTransfer().Outcome, c.outcome);
        // A mismatch repeats the verification five times before failing.
        EXPECT_EQ(RequestKindsOf(p.written).size(), c.requests);
        // A failed Verify keeps what the unit answered, for showing what differs.
        const TransferReport& report = r.controller.LastTransfer();
        EXPECT_EQ(report.UnitSetKnown, c.outcome == TransferOutcome::VerifyFailed);
        if (c.outcome == TransferOutcome::VerifyFailed) {
            EXPECT_EQ(r.controller.Status().MessageText, "Verify error!");
            // The unit's page 1 holds its own answer. Page 0, which matched, is filled from the
            // tool's image.
            EXPECT_TRUE(std::ranges::equal(report.UnitSet.page(1), answer.page(1)));
            EXPECT_TRUE(std::ranges::equal(report.UnitSet.page(0), r.image.page(0)))
                << "a page that matched is the image's";
        }
    }
}

TEST_F(LinkControllerTest, ChangedEchoOfPageOneIsAProgramError) {
    ReadFromUnit();
    link().StartProgram();
    TickUntilSent(0x00);
    port.Queue(PageAnswer(0x80, unit));
    Tick();
    DeviceImage echoed = rig.image;
    // Flipping bit 2 of the Retard byte makes every echo of page 1 differ.
    echoed[field::Retard] ^= 0x04;
    // Starts answering at the page-1 frame that was just written, so page 0 is not answered again.
    std::size_t answered = port.written.size() - 1; // page 1 has just gone out
    for (int t = 0; t < 40 && !IsFinished(link().LastTransfer().Outcome); ++t) {
        for (; answered < port.written.size(); ++answered) {
            port.Queue(PageAnswer(0x81, echoed));
        }
        Tick();
    }
    EXPECT_EQ(link().LastTransfer().Outcome, TransferOutcome::ProgramFailed);
    EXPECT_EQ(status().MessageText, "Program error!");
    // One page-0 send, then five page-1 sends, each met by the changed echo.
    EXPECT_EQ(RequestKindsOf(port.written),
              (std::vector<std::uint8_t>{0x00, 0x01, 0x01, 0x01, 0x01, 0x01}));
    EXPECT_FALSE(link().ProgramOkPending());
}

TEST_F(LinkControllerTest, SavingProgressAndTheFinalOkWaitForTheUnitsReport) {
    // A monitor frame from before the transfer says the unit is not saving.
    port.Queue(SavingFrame(0));
    Tick();
    ProgramUntilVerified();
    EXPECT_TRUE(link().ProgramOkPending());
    // Until a poll after the verification is answered, nothing is known about the storing.
    const int pollAt = TickUntilSent(KindPoll, 10);
    ASSERT_GT(pollAt, 0);
    EXPECT_EQ(status().MessageText, "Verify: OK");
    EXPECT_EQ(link().LastTransfer().Outcome, TransferOutcome::Running);

    struct Step {
        std::uint16_t countdown;
        const char* text;
        int gauge;
    };
    const Step steps[] = {
        {53, "Saving:", 0}, {35, "Saving:", 1}, {17, "Saving:", 2}, {0, "Programing: OK", 3}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.countdown);
        port.Queue(SavingFrame(s.countdown));
        Tick();
        EXPECT_EQ(status().MessageText, s.text);
        EXPECT_EQ(status().GaugeValue, s.gauge);
        EXPECT_TRUE(status().MessageVisible);
    }
    EXPECT_EQ(link().LastTransfer().Outcome, TransferOutcome::Succeeded);
    // The OK stays until the message countdown runs out, which ends the pending state.
    Tick(kMessageTicks);
    EXPECT_FALSE(status().MessageVisible);
    EXPECT_FALSE(link().ProgramOkPending());
}

TEST_F(LinkControllerTest, MonitorFrameBeforeThePollDoesNotConfirmTheSaving) {
    ProgramUntilVerified();
    // No poll has been sent since the verification, so this frame cannot confirm storing.
    port.Queue(SavingFrame(0)); // answer to a poll sent before the transfer, arriving late
    Tick();
    EXPECT_EQ(status().MessageText, "Verify: OK");
    EXPECT_EQ(link().LastTransfer().Outcome, TransferOutcome::Running);
}

TEST_F(LinkControllerTest, StoringEndsWithAnOutcomeWhateverTheUnitDoes) {
    struct Case {
        const char* name;
        std::vector<std::uint16_t> countdowns; // one answered poll each, then the unit is silent
        bool keepsAnswering;                   // the last countdown goes on being reported
        TransferOutcome outcome;
        const char* text;
    };
    const Case cases[] = {
        {"silent after the verification",
         {},
         false,
         TransferOutcome::SavingUnitSilent,
         "Unit silent while saving: check the unit before riding"},
        {"silent in the middle of saving",
         {53, 40},
         false,
         TransferOutcome::SavingUnitSilent,
         "Unit silent while saving: check the unit before riding"},
        {"countdown standing still",
         {53, 40},
         true,
         TransferOutcome::SavingStalled,
         "Saving stopped: check the unit before riding"},
        {"stored", {53, 20, 0}, false, TransferOutcome::Succeeded, "Programing: OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPort p;
        LinkRig r(p);
        // A stall limit of 30 ticks makes a standing countdown fail within the 400-tick loop.
        r.controller.SetSavingStallTicks(30);
        r.controller.StartRead();
        std::vector<std::uint16_t> countdowns = c.countdowns;
        bool programmed = false;
        std::size_t answered = 0;
        std::vector<std::string> textsAfterOutcome;
        // The loop stops 60 ticks after an outcome, or after 400 ticks.
        for (int t = 0; t < 400 && textsAfterOutcome.size() < 60; ++t) {
            r.Tick();
            for (; answered < p.written.size(); ++answered) {
                const std::uint8_t kind = p.written[answered][0];
                // Polls before the Program starts go unanswered.
                if (kind == KindPoll) {
                    if (!programmed) {
                        continue;
                    }
                    // Each countdown answers one poll. With keepsAnswering the last countdown is
                    // repeated for every later poll instead of being used up.
                    if (countdowns.size() > 1 || (!countdowns.empty() && !c.keepsAnswering)) {
                        p.Queue(SavingFrame(countdowns.front()));
                        countdowns.erase(countdowns.begin());
                    } else if (!countdowns.empty()) {
                        p.Queue(SavingFrame(countdowns.front()));
                    }
                } else if (kind == 0x00 || kind == 0x40) {
                    p.Queue(PageAnswer(kind ^ 0x80, unit));
                } else {
                    // Echoes and read-backs return the tool's page 1 unchanged, so programming and
                    // verification pass.
                    p.Queue(BuildFrame(kind ^ 0x80, r.image.page(1))); // echo or read back
                }
            }
            // The Program is started once the Read has succeeded, which makes the unit's bytes
            // known.
            if (r.controller.Mode() == TransferMode::Idle && !programmed &&
                r.controller.LastTransfer().Outcome == TransferOutcome::Succeeded) {
                programmed = true;
                r.controller.StartProgram();
            }
            if (programmed && IsFinished(r.controller.LastTransfer().Outcome)) {
                textsAfterOutcome.push_back(r.controller.Status().MessageText);
            }
        }
        ASSERT_TRUE(programmed);
        EXPECT_EQ(r.controller.LastTransfer().Kind, TransferKind::Program);
        EXPECT_EQ(r.controller.LastTransfer().Outcome, c.outcome);
        EXPECT_EQ(r.controller.Status().MessageText, c.text);
        EXPECT_EQ(r.controller.Status().MessageColour,
                  c.outcome == TransferOutcome::Succeeded ? Colour::ButtonFace : Colour::Red);
        // The pending final OK may remain only when the outcome is a success.
        EXPECT_FALSE(r.controller.ProgramOkPending() && c.outcome != TransferOutcome::Succeeded);
        EXPECT_EQ(r.controller.Storing(), StoringPhase::None);
        // An old countdown never brings "Saving:" back once the outcome is out.
        EXPECT_EQ(std::count(textsAfterOutcome.begin(), textsAfterOutcome.end(), "Saving:"), 0);
    }
}

TEST_F(LinkControllerTest, SilentUnitsLastCountdownDoesNotKeepSavingOnScreen) {
    // A storing countdown seen with no transfer running still shows "Saving:".
    port.Queue(SavingFrame(30)); // a unit that was storing when the tool started
    Tick();
    EXPECT_EQ(status().MessageText, "Saving:");
    // Once the unit has been silent past the limit and the message countdown has run out, the
    // message goes.
    Tick(kSilenceLimit + kMessageTicks);
    EXPECT_FALSE(status().MessageVisible);
}

TEST_F(LinkControllerTest, FailedVerificationAfterProgramClearsThePendingFinalOk) {
    ReadFromUnit();
    link().StartProgram();
    ASSERT_GT(TickUntilSent(0x00), 0);
    port.Queue(PageAnswer(0x80, unit));
    Tick();
    // The echo matches, so the verification request is sent and the final OK becomes pending.
    port.Queue(BuildFrame(0x81, rig.image.page(1)));
    Tick();
    ASSERT_TRUE(link().ProgramOkPending());
    Tick(30); // the verification is never answered
    EXPECT_EQ(link().LastTransfer().Outcome, TransferOutcome::VerifyFailed);
    EXPECT_FALSE(link().ProgramOkPending());
    // A countdown 0 after the failure must not replace the error with the OK.
    port.Queue(SavingFrame(0));
    Tick();
    EXPECT_EQ(status().MessageText, "Verify error!");
}

TEST_F(LinkControllerTest, FirstProgramOrVerifyFetchesTheBytesTheUnitOwns) {
    struct Case {
        const char* name;
        bool program;
        std::uint8_t readPermitted;
        std::vector<std::uint8_t> requests;
        std::array<std::uint8_t, 3> sent; // bytes 57, 58, 69 of the last page 1 sent
        TransferOutcome outcome;
    };
    const Case cases[] = {
        {"program, unit lets the tool read",
         true,
         1,
         {0x40, 0x41, 0x00, 0x01, 0x41},
         {3, 9, 1},
         TransferOutcome::Running}, // verified, waiting for the unit to store
        {"program, read-protected unit takes the tool's bytes",
         true,
         0,
         {0x40, 0x00, 0x01, 0x41},
         {7, 7, 7},
         TransferOutcome::Running},
        {"verify, unit lets the tool read",
         false,
         1,
         {0x40, 0x41, 0x41},
         {3, 9, 1},
         TransferOutcome::Succeeded},
        // The tool cannot know the bytes of a unit that hides them: they differ, as they do.
        {"verify, read-protected unit",
         false,
         0,
         {0x40, 0x41, 0x41, 0x41, 0x41, 0x41},
         {7, 7, 7},
         TransferOutcome::VerifyFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPort p;
        LinkRig r(p);
        // This unit keeps what is programmed into it, so the later read-back returns what was
        // sent.
        DeviceImage u = UnitImage(kFormatVersion, c.readPermitted); // a unit that stores writes
        u[57] = 3;
        u[58] = 9;
        u[69] = 1;
        // Marks the unit-owned bytes with 7 in the tool's image, to tell them apart from the
        // unit's 3, 9 and 1.
        for (const std::size_t index : field::kUnitOwned) {
            r.image[index] = 7;
        }
        EXPECT_FALSE(r.controller.UnitBytesKnown());
        c.program ? r.controller.StartProgramNow() : r.controller.StartVerify();
        std::size_t answered = 0;
        for (int t = 0; t < 40 && r.controller.Mode() != TransferMode::Idle; ++t) {
            r.Tick();
            for (; answered < p.written.size(); ++answered) {
                const LinkFrame& request = p.written[answered];
                // A program request for page 1 stores its payload into the unit's page 1.
                if (request[0] == 0x01) {
                    std::copy_n(request.begin() + 1, kPayloadSize, u.page(1).begin());
                }
                if (request[0] != KindPoll) {
                    p.Queue(PageAnswer(request[0] ^ 0x80, u));
                }
            }
        }
        EXPECT_EQ(RequestKindsOf(p.written), c.requests);
        EXPECT_EQ(r.controller.LastTransfer().Outcome, c.outcome);
        const LinkFrame& last = p.written.back();
        // Page 1 starts at image byte 50, so image bytes 57, 58 and 69 are payload bytes 7, 8 and
        // 19.
        EXPECT_EQ((std::array<std::uint8_t, 3>{last[1 + 7], last[1 + 8], last[1 + 19]}), c.sent);
        // The fetch asks as a Read does: zeros, not the tool's page.
        EXPECT_EQ(p.written[0], BuildPageRequest(0x40, DeviceImage{}, TransferMode::Read));
        // After a Program the bytes are known even from a protected unit, because the tool wrote
        // them itself.
        EXPECT_EQ(r.controller.UnitBytesKnown(), c.program || c.readPermitted == 1);
        // Another port may lead to another unit.
        r.controller.ForgetUnit();
        EXPECT_FALSE(r.controller.UnitBytesKnown());
    }
}

TEST_F(LinkControllerTest, UnitFallingSilentMayComeBackAsAnotherUnit) {
    ReadFromUnit();
    // Silence past the limit shows the indicator and forgets the unit's bytes.
    Tick(kSilenceLimit + 1);
    EXPECT_TRUE(status().ConnectionIndicatorVisible);
    EXPECT_FALSE(link().UnitBytesKnown());
}

TEST_F(LinkControllerTest, VerifyOfAUnitOfAnotherVersionEndsWithTheVersionBox) {
    ReadFromUnit();
    // A monitor frame reporting version 45 arrives after the Read.
    port.Queue(MonitorFrameWith({{monitor_byte::UnitVersion, 45}}));
    Tick();
    link().StartVerify();
    ASSERT_GT(TickUntilSent(0x41), 0);
    port.Queue(BuildFrame(0xC1, rig.image.page(1))); // the bytes match, their meaning does not
    Tick();
    EXPECT_EQ(link().LastTransfer().Outcome, TransferOutcome::VersionMismatch);
    ASSERT_EQ(rig.host.boxes.size(), 1U);
    EXPECT_EQ(rig.host.boxes[0], "Unmatched version of PC and Ignition programs!  PC-46, IGN-45");
    Tick();
    EXPECT_FALSE(status().MessageVisible);
}

TEST_F(LinkControllerTest, TransfersPutTheNormalisedSetOnTheLine) {
    // Curve points out of order and a start limiter above the limiter: normalisation mends both.
    const auto disorder = [](DeviceImage& image) {
        image[field::Omez1] = 200;
        image[field::RpmAdv(0)] = 90;
        image[field::RpmAdv(1)] = 20;
    };
    DeviceImage normalised = rig.image;
    disorder(normalised);
    Session session;
    NormaliseParameterSet(normalised, session);
    // The asserts fix the normalisation: the second point is raised to one above the first, 91,
    // and the limiter value 200 is lowered to 150.
    ASSERT_EQ(normalised[field::RpmAdv(1)], 91);
    ASSERT_EQ(normalised[field::Omez1], 150);

    // Verify and Program send the normalised page.
    for (const bool program : {false, true}) {
        SCOPED_TRACE(program ? "program" : "verify");
        ScriptedPort p;
        LinkRig r(p);
        disorder(r.image);
        // Starting the transfer normalises the image and shows it in the window before any tick.
        program ? r.controller.StartProgram() : r.controller.StartVerify();
        EXPECT_EQ(r.image, normalised);
        EXPECT_EQ(r.host.shows, 1);
    }
    // Read normalises page 1 before its verification asks for it again.
    DeviceImage u = UnitImage();
    disorder(u);
    link().StartRead();
    TickUntilSent(0x40);
    port.Queue(PageAnswer(0xC0, u));
    Tick();
    port.Queue(PageAnswer(0xC1, u));
    Tick();
    // The verification request is built from the normalised image.
    EXPECT_EQ(port.written.back(), BuildPageRequest(0x41, rig.image, TransferMode::Verify));
    EXPECT_EQ(rig.image[field::RpmAdv(1)], 91);
    port.Queue(PageAnswer(0xC1, u)); // the unit still holds the disorder
    Tick(30);
    EXPECT_EQ(link().LastTransfer().Outcome, TransferOutcome::VerifyFailed);
}

TEST_F(LinkControllerTest, ReadClearsAPendingFinalOkAtTheNextTick) {
    ProgramUntilVerified();
    link().StartRead();
    // The pending OK is cleared on the next tick, not at the start.
    EXPECT_TRUE(link().ProgramOkPending()); // a start leaves it to the tick
    Tick();
    EXPECT_FALSE(link().ProgramOkPending());
}

TEST_F(LinkControllerTest, ProgramStartedDuringReadDropsTheReadsLateAnswer) {
    ReadFromUnit();
    link().StartRead();
    TickUntilSent(0x40);
    const DeviceImage before = rig.image;
    link().StartProgram();
    EXPECT_EQ(link().Mode(), TransferMode::Program);
    // Program replaces Read at once, so the controller now waits for 0x80, not 0xC0.
    EXPECT_EQ(link().RequestKind(), 0x00);
    const std::uint64_t accepted = link().Counters().PageRepliesAccepted;
    // The late Read answer carries a mismatched version, yet it must not be taken, shown in a box
    // or copied.
    port.Queue(PageAnswer(0xC0, UnitImage(45)));
    Tick();
    EXPECT_EQ(link().Counters().PageRepliesAccepted, accepted);
    EXPECT_EQ(rig.image, before);
    EXPECT_TRUE(rig.host.boxes.empty());
    EXPECT_EQ(link().Mode(), TransferMode::Program);
}

TEST_F(LinkControllerTest, DrainTakesWholeFramesOnly) {
    const LinkFrame frame = MonitorFrameWith({{monitor_byte::EngineSpeed, 0x10}});
    // 51 bytes stay queued.
    port.incoming.insert(port.incoming.end(), frame.begin(), frame.end() - 1);
    Tick();
    EXPECT_EQ(port.incoming.size(), 51U);
    EXPECT_EQ(link().Counters().FramesDrained, 0U);
    // With the 52nd byte the next tick reads the frame.
    port.incoming.push_back(frame.back());
    Tick();
    EXPECT_TRUE(port.incoming.empty());
    EXPECT_EQ(link().Counters().MonitorFramesAccepted, 1U);
    // Two frames at once: both read, only the first handled.
    port.Queue(frame);
    port.Queue(frame);
    Tick();
    EXPECT_TRUE(port.incoming.empty());
    EXPECT_EQ(link().Counters().FramesDrained, 2U);
    // The first frame was accepted earlier, so 2 means only one of the two new frames was handled.
    EXPECT_EQ(link().Counters().MonitorFramesAccepted, 2U);
}

TEST_F(LinkControllerTest, DrainReadsAtMostTheReceiveBuffer) {
    // A tick reads kReceiveBufferSize bytes and leaves the 100 extra ones queued.
    port.QueueBytes(kReceiveBufferSize + 100, 0x00);
    Tick();
    EXPECT_EQ(port.incoming.size(), 100U);
}

TEST_F(LinkControllerTest, ConnectionIndicatorShowsFromTheNineteenthSilentTick) {
    for (int t = 1; t <= 18; ++t) {
        Tick();
        ASSERT_FALSE(status().ConnectionIndicatorVisible) << t;
    }
    Tick();
    EXPECT_TRUE(status().ConnectionIndicatorVisible);
    EXPECT_TRUE(status().VersionLabelForcedHidden);
    port.Queue(MonitorFrameWith({}));
    Tick();
    EXPECT_FALSE(status().ConnectionIndicatorVisible);
    // After the valid frame, 17 silent ticks keep the indicator off and the 18th brings it back.
    Tick(17);
    EXPECT_FALSE(status().ConnectionIndicatorVisible);
    Tick();
    EXPECT_TRUE(status().ConnectionIndicatorVisible);
    // A frame with a broken check byte is not a sign of life.
    LinkFrame broken = MonitorFrameWith({});
    // Flips one bit of the check byte, so the frame no longer passes its check.
    broken[kCheckByteIndex] ^= 0x01;
    port.Queue(broken);
    Tick();
    EXPECT_TRUE(status().ConnectionIndicatorVisible);
}

TEST_F(LinkControllerTest, PrintingHidesTheMessageAndTheIndicator) {
    link().StartRead();
    rig.controller.SetPrinting(true);
    // Twenty ticks are enough to show the indicator on screen, yet printing keeps it and the
    // message hidden.
    Tick(20);
    EXPECT_FALSE(status().MessageVisible);
    EXPECT_FALSE(status().ConnectionIndicatorVisible);
    rig.controller.SetPrinting(false);
    Tick();
    // Both come back on the first tick after printing ends.
    EXPECT_TRUE(status().ConnectionIndicatorVisible);
    EXPECT_TRUE(status().MessageVisible);
}

TEST_F(LinkControllerTest, PollsEverySixthTickWhileIdle) {
    Tick(18);
    // 18 ticks at the six-tick interval give three polls.
    EXPECT_EQ(KindsOf(port.written), std::vector<std::uint8_t>(3, KindPoll));
    EXPECT_EQ(port.written[0], BuildPollFrame());
}

TEST_F(LinkControllerTest, MessagesComeInTheLanguageCurrentWhenShown) {
    link().StartProgramNow();
    EXPECT_EQ(status().MessageText, "Programing");
    // ProgramNow skips gathering the window's values into the image.
    EXPECT_EQ(rig.host.gathers, 0);
    rig.messages.Apply(static_cast<std::uint8_t>(Language::German));
    // Twenty-four ticks let the unanswered Program fail, and the failure message is taken in the
    // language set after the start.
    Tick(24);
    EXPECT_EQ(status().MessageText, "Programmierfehler!");
}

} // namespace
} // namespace trivox::test
