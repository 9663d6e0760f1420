// Whole transfers of the link controller against the virtual unit in memory.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "LinkTestSupport.h"

namespace trivox::test {

using namespace trivox::params;
using namespace trivox::lang;
using namespace trivox::monitor;
using namespace trivox::sim;
using namespace trivox::link;

namespace {

// Names the three start operations, so case tables can choose one.
enum class Command { Read, Verify, Program };

void Start(LinkController& link, Command command) {
    switch (command) {
    case Command::Read:
        link.StartRead();
        break;
    case Command::Verify:
        link.StartVerify();
        break;
    case Command::Program:
        link.StartProgram();
        break;
    }
}

TEST(LinkTransfer, EachTransferAgainstTheVirtualUnit) {
    struct Case {
        const char* name;
        Command command;
        std::vector<std::uint8_t> requests;
        std::vector<int> gauges; // each change of the gauge, in order
        const char* finalText;
    };
    const Case cases[] = {
        {"read", Command::Read, {0x40, 0x41, 0x41}, {0, 1, 0, 3}, "Verify: OK"},
        // The first Verify or Program fetches the bytes the unit owns.
        {"verify", Command::Verify, {0x40, 0x41, 0x41}, {0, 3}, "Verify: OK"},
        {"program",
         Command::Program,
         {0x40, 0x41, 0x00, 0x01, 0x41},
         {0, 1, 0, 3, 0, 1, 2, 3},
         "Programing: OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimRig sim;
        // Ten ticks (550 ms of unit time) of polling let the link settle before a transfer starts.
        sim.Tick(10);
        if (c.command == Command::Verify) {
            sim.rig.image.bytes = sim.Unit().Image().bytes; // the tool and the unit agree
            for (const std::size_t index : field::kUnitOwned) {
                sim.rig.image[index] = 0; // except where the tool cannot know
            }
        }
        // Program uses 17 so the unit's copy visibly changes. The other commands use 10.
        sim.rig.image[field::BaseAdv] = c.command == Command::Program ? 17 : 10;
        // Only frames sent by this transfer are compared.
        sim.port.written.clear();
        Start(sim.rig.controller, c.command);
        // The gauge list starts with the value right after the start and then records changes
        // only. For a read, {0, 1, 0, 3} means the gauge rose, fell back to 0 and ended at 3.
        std::vector<int> gauges{sim.rig.controller.Status().GaugeValue};
        std::vector<std::string> texts;
        // Bounded at 400 ticks (22 s of unit time), so a transfer that never finishes fails the
        // case instead of hanging.
        for (int t = 0; t < 400 && !IsFinished(sim.rig.controller.LastTransfer().Outcome); ++t) {
            sim.Tick();
            const LinkStatus& status = sim.rig.controller.Status();
            if (status.GaugeValue != gauges.back()) {
                gauges.push_back(status.GaugeValue);
            }
            if (texts.empty() || texts.back() != status.MessageText) {
                texts.push_back(status.MessageText);
            }
        }
        EXPECT_EQ(sim.rig.controller.LastTransfer().Outcome, TransferOutcome::Succeeded);
        // Read fetches pages 0 and 1 and then reads page 1 again to verify. Program fetches both
        // pages, writes 0x00 and 0x01, and then verifies with 0x41.
        EXPECT_EQ(RequestKindsOf(sim.port.written), c.requests);
        EXPECT_EQ(gauges, c.gauges);
        EXPECT_EQ(sim.rig.controller.Status().MessageText, c.finalText);
        EXPECT_EQ(sim.rig.image.page(1)[2], sim.Unit().Image().page(1)[2]);
        if (c.command == Command::Program) {
            EXPECT_EQ(sim.Unit().Image()[field::BaseAdv], 17);
            EXPECT_EQ(sim.Unit().ProgramCount(), 1);
            // The tool never had them; the unit keeps its own.
            EXPECT_EQ(sim.Unit().Image()[57], 3);
            EXPECT_EQ(sim.Unit().Image()[58], 9);
            EXPECT_EQ(sim.Unit().Image()[69], 1);
            // Bytes 57, 58 and 69 lie in page 1, so a match across the whole page also shows the
            // tool's copy took the unit's values for them.
            EXPECT_EQ(sim.rig.image.page(1).size(), 50U);
            EXPECT_TRUE(std::equal(sim.rig.image.page(1).begin(), sim.rig.image.page(1).end(),
                                   sim.Unit().Image().page(1).begin()));
            // The unit's saving phase must be shown as a status text at some tick.
            EXPECT_NE(std::find(texts.begin(), texts.end(), "Saving:"), texts.end());
        }
        if (c.command == Command::Read) {
            EXPECT_EQ(sim.rig.controller.Identification().VersionText, "TRX12");
        }
    }
}

// The ticks from the start operation to "Verify: OK" against a unit that answers within a tick.
// The window's first request waits for SendTicks to count on from its idle value to 4; these
// cases start right after an idle poll, the longest wait. With the first request on the first
// tick the count is the least the link allows, whenever the start comes.
TEST(LinkTransfer, TicksToVerifyOkInBothTimings) {
    struct Case {
        const char* name;
        bool promptTiming;
        Command command;
        bool unitBytesKnown;
        int ticks;
        std::vector<std::uint8_t> requests;
    };
    const std::vector<std::uint8_t> read{0x40, 0x41, 0x41};
    const std::vector<std::uint8_t> program{0x00, 0x01, 0x41};
    const std::vector<std::uint8_t> fetchThenProgram{0x40, 0x41, 0x00, 0x01, 0x41};
    const Case cases[] = {
        {"window read", false, Command::Read, true, 7, read},
        {"window verify", false, Command::Verify, true, 5, {0x41}},
        {"window verify, unit's bytes fetched first", false, Command::Verify, false, 7, read},
        {"window program", false, Command::Program, true, 7, program},
        {"window program, unit's bytes fetched first", false, Command::Program, false, 9,
         fetchThenProgram},
        {"read", true, Command::Read, true, 4, read},
        {"verify", true, Command::Verify, true, 2, {0x41}},
        {"verify, unit's bytes fetched first", true, Command::Verify, false, 4, read},
        {"program", true, Command::Program, true, 4, program},
        {"program, unit's bytes fetched first", true, Command::Program, false, 6, fetchThenProgram},
    };
    for (const Case& c : cases) {
        // Prompt timing is tried from every SendTicks value 0 to kPollTicks - 1. Window timing is
        // tried from 0 only.
        const int lastIdleCount = c.promptTiming ? kPollTicks - 1 : 0;
        for (int idleCount = 0; idleCount <= lastIdleCount; ++idleCount) {
            SCOPED_TRACE(std::string(c.name) + ", SendTicks " + std::to_string(idleCount));
            SimRig sim;
            LinkController& link = sim.rig.controller;
            link.SetPromptTiming(c.promptTiming);
            sim.Tick(10);
            link.StartRead(); // the image now holds the unit's set: a Verify matches
            ASSERT_TRUE(sim.RunTransfer());
            ASSERT_EQ(link.LastTransfer().Outcome, TransferOutcome::Succeeded);
            if (!c.unitBytesKnown) {
                // Makes the next Verify or Program fetch the unit's bytes again, which shows as
                // the leading 0x40, 0x41.
                link.ForgetUnit();
            }
            if (c.command == Command::Program) {
                // Checks that writing 17 is a real change, so the later check of the unit's value
                // proves the program reached it.
                ASSERT_NE(sim.Unit().Image()[field::BaseAdv], 17);
                sim.rig.image[field::BaseAdv] = 17;
            }
            // Ticks until SendTicks reaches idleCount, bounded at two poll periods. The assert
            // below fails if it never got there.
            for (int t = 0; t < 2 * kPollTicks && link.SendTicks() != idleCount; ++t) {
                sim.Tick();
            }
            ASSERT_EQ(link.SendTicks(), idleCount);
            sim.port.written.clear();

            Start(link, c.command);
            const std::uint64_t start = link.Counters().Ticks;
            std::uint64_t verifiedAt = 0;
            for (int t = 0; t < 400 && !IsFinished(link.LastTransfer().Outcome); ++t) {
                sim.Tick();
                if (verifiedAt == 0 && link.Status().MessageText == "Verify: OK") {
                    verifiedAt = link.Counters().Ticks;
                    // Prompt, the tick that verified also polls: the next frame comes at once.
                    EXPECT_EQ(KindsOf(sim.port.written).back() == protocol::KindPoll,
                              c.promptTiming);
                }
            }
            EXPECT_EQ(link.LastTransfer().Outcome, TransferOutcome::Succeeded);
            // With prompt timing the count is the number of requests plus 1: one request gives 2,
            // three give 4, five give 6. Window timing adds 3 to each, for example 5 for verify
            // and 9 for fetch then program.
            EXPECT_EQ(static_cast<int>(verifiedAt - start), c.ticks);
            EXPECT_EQ(RequestKindsOf(sim.port.written), c.requests);
            if (c.command == Command::Program) {
                // Then the unit stores the set and says so in a monitor frame that answers a poll.
                EXPECT_GT(link.LastTransfer().EndTick, verifiedAt);
                EXPECT_EQ(sim.Unit().Image()[field::BaseAdv], 17);
            } else {
                // Without a saving phase the transfer ends on the tick that verified.
                EXPECT_EQ(link.LastTransfer().EndTick, verifiedAt);
            }
        }
    }
}

TEST(LinkTransfer, FaultsOfTheUnit) {
    struct Case {
        const char* name;
        // Changes the virtual unit's fault flags before any tick runs.
        std::function<void(UnitFaults&)> fault;
        Command command;
        TransferOutcome outcome;
    };
    // Faults the controller can recover from (a split answer, two frames at once, a late answer)
    // still succeed. A foreign format version ends all three commands as VersionMismatch.
    const Case cases[] = {
        {"silent", [](UnitFaults& f) { f.silent = true; }, Command::Read,
         TransferOutcome::ReadFailed},
        {"wrong check byte", [](UnitFaults& f) { f.wrongCheckByte = true; }, Command::Read,
         TransferOutcome::ReadFailed},
        {"foreign answer kind", [](UnitFaults& f) { f.foreignKind = true; }, Command::Program,
         TransferOutcome::ProgramFailed},
        {"answer split across two ticks", [](UnitFaults& f) { f.splitAnswer = true; },
         Command::Read, TransferOutcome::Succeeded},
        {"two frames at once", [](UnitFaults& f) { f.twoFrames = true; }, Command::Program,
         TransferOutcome::Succeeded},
        {"late answer", [](UnitFaults& f) { f.lateAnswer = true; }, Command::Read,
         TransferOutcome::Succeeded},
        {"another format version", [](UnitFaults& f) { f.formatVersion = 45; }, Command::Read,
         TransferOutcome::VersionMismatch},
        {"another format version, verify", [](UnitFaults& f) { f.formatVersion = 45; },
         Command::Verify, TransferOutcome::VersionMismatch},
        {"another format version, program", [](UnitFaults& f) { f.formatVersion = 45; },
         Command::Program, TransferOutcome::VersionMismatch},
        {"read protection", [](UnitFaults& f) { f.readProtected = true; }, Command::Read,
         TransferOutcome::ReadNotPermitted},
        {"read protection does not stop programming", [](UnitFaults& f) { f.readProtected = true; },
         Command::Program, TransferOutcome::Succeeded},
        {"changed echo", [](UnitFaults& f) { f.changedEcho = true; }, Command::Program,
         TransferOutcome::ProgramFailed},
        {"verify differs in byte 65 only",
         [](UnitFaults& f) { f.verifyDifference = VerifyDifference::ReadProtectionByte; },
         Command::Verify, TransferOutcome::Succeeded},
        {"verify differs in another byte",
         [](UnitFaults& f) { f.verifyDifference = VerifyDifference::OtherByte; }, Command::Program,
         TransferOutcome::VerifyFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimRig sim;
        // The tool starts with the unit's own bytes, so a verify can differ only through the
        // fault.
        sim.rig.image.bytes = sim.Unit().Image().bytes;
        c.fault(sim.Unit().Faults());
        sim.Tick(7); // one poll answered, as in a window that has just started
        Start(sim.rig.controller, c.command);
        // ASSERT stops the case if no outcome came within the limit, before the outcome is
        // compared.
        ASSERT_TRUE(sim.RunTransfer());
        EXPECT_EQ(sim.rig.controller.LastTransfer().Outcome, c.outcome);
        // Exactly one mismatch box is shown for a version mismatch, and none for any other
        // outcome.
        EXPECT_EQ(sim.rig.host.boxes.size(),
                  c.outcome == TransferOutcome::VersionMismatch ? 1U : 0U);
    }
}

TEST(LinkTransfer, MonitorShowsTheUnitsEngine) {
    SimRig sim;
    VirtualUnit& unit = sim.Unit();
    DeviceImage& params = unit.Image();
    for (std::size_t k = 0; k < 3; ++k) {
        params[field::Advance(k)] = static_cast<std::uint8_t>(10 * (k + 1)); // 10, 20, 30
    }
    params[field::PocetBodu] = 3;
    // Equal idle and peak speeds keep the engine at a steady 2500 rpm.
    unit.Engine().idleRpm = 2500;
    unit.Engine().peakRpm = 2500;
    unit.Faults().dataError = true;
    // Eight ticks give the monitor frames from the unit time to arrive.
    sim.Tick(8);
    const Monitor& monitor = sim.rig.monitor;
    EXPECT_EQ(monitor.MonitorRpm(), 2500);
    EXPECT_EQ(FindLabel(monitor.Labels(), "LabelMon_Advance")->caption,
              "Advance = 25\xC2\xB0 /max 30\xC2\xB0");
    EXPECT_EQ(FindLabel(monitor.Labels(), "LabelEeDataErr")->visible, true);
    // The indicator stays hidden while frames keep arriving.
    EXPECT_FALSE(sim.rig.controller.Status().ConnectionIndicatorVisible);

    unit.Faults().silent = true;
    // Twenty silent ticks are 1100 ms of unit time without an answer.
    sim.Tick(20);
    EXPECT_TRUE(sim.rig.controller.Status().ConnectionIndicatorVisible);
    EXPECT_EQ(monitor.MonitorRpm(), 2500); // the last frame's values stay
}

} // namespace
} // namespace trivox::test
