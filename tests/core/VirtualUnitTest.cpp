/*
 * Drives a VirtualUnit through a ManualClock. Receive feeds requests in, time moves only when the
 * test advances it, and BytesReady and Take collect the answers. This lets the answer delay, the
 * resync gap and the saving countdown be checked without waiting. The EngineModel tests call
 * SampleEngine directly on a default image.
 */
#include <gtest/gtest.h>

#include "params/ParameterCodes.h"
#include "params/ParameterFields.h"
#include "params/ParameterSet.h"
#include "protocol/LinkFrame.h"
#include "sim/EngineModel.h"
#include "sim/VirtualUnit.h"

namespace trivox::test {

using namespace trivox::params;
using namespace trivox::protocol;
using namespace trivox::sim;

namespace {

namespace mb = monitor_byte;

class VirtualUnitTest : public ::testing::Test {
  protected:
    // Sizes the buffer to what the unit reports ready, then shrinks it to the count Take copied.
    std::vector<std::uint8_t> TakeAll() {
        std::vector<std::uint8_t> bytes(unit.BytesReady());
        bytes.resize(unit.Take(bytes));
        return bytes;
    }

    ManualClock clock;
    VirtualUnit unit{clock};
};

TEST_F(VirtualUnitTest, AnswersRequestsThatArriveInPieces) {
    const LinkFrame poll = BuildPollFrame();
    // The two parts arrive 5 ms apart and still form one request, and no answer exists until
    // answerDelayMs has passed.
    unit.Receive(std::span(poll).first(20));
    clock.Advance(5);
    unit.Receive(std::span(poll).subspan(20));
    EXPECT_EQ(unit.BytesReady(), 0U); // still on the line
    clock.Advance(unit.Timing().answerDelayMs);
    const std::vector<std::uint8_t> answer = TakeAll();
    ASSERT_EQ(answer.size(), kFrameSize);
    EXPECT_EQ(answer[0], KindMonitor);
    EXPECT_TRUE(IsValidFrame(std::span<const std::uint8_t, kFrameSize>(answer.data(), kFrameSize)));
}

TEST_F(VirtualUnitTest, DropsAHalfFrameAfterAPauseAndIgnoresBrokenRequests) {
    const LinkFrame poll = BuildPollFrame();
    unit.Receive(std::span(poll).first(30));
    // After more than resyncGapMs the unit drops the 30 bytes it holds, so the next full poll is
    // read from its first byte.
    clock.Advance(unit.Timing().resyncGapMs + 1);
    unit.Receive(poll);
    LinkFrame broken = poll;
    // With one byte changed, the request gets no answer, leaving exactly one frame and one
    // answered request.
    broken[5] = 1;
    unit.Receive(broken);
    clock.Advance(100);
    EXPECT_EQ(TakeAll().size(), kFrameSize);
    EXPECT_EQ(unit.RequestsAnswered(), 1U);
}

TEST_F(VirtualUnitTest, StoresPageOneAndCountsDownWhileSaving) {
    DeviceImage written = unit.Image();
    written[field::BaseAdv] = 25;
    unit.Receive(BuildPageRequest(0x01, written, TransferMode::Program));
    clock.Advance(20);
    const std::vector<std::uint8_t> echo = TakeAll();
    ASSERT_EQ(echo.size(), kFrameSize);
    EXPECT_EQ(echo[0], 0x81);
    // The echo carries the written BaseAdv value at byte 3, and the unit's image and program count
    // change too.
    EXPECT_EQ(echo[1 + 2], 25);
    EXPECT_EQ(unit.Image()[field::BaseAdv], 25);
    EXPECT_EQ(unit.ProgramCount(), 1);
    // Starting one above kSavingCountdownStart lets the first sample pass. Sampling every 100 ms
    // across savingMs checks that the countdown never rises and ends at 0.
    std::uint16_t previous = kSavingCountdownStart + 1;
    for (std::uint64_t t = 0; t <= unit.Timing().savingMs; t += 100) {
        const LinkFrame frame = unit.MonitorFrame();
        const MonitorPayload monitor(frame);
        const std::uint16_t countdown = monitor.Word(mb::SavingCountdown);
        EXPECT_LE(countdown, previous);
        EXPECT_LE(countdown, kSavingCountdownStart);
        previous = countdown;
        clock.Advance(100);
    }
    EXPECT_EQ(unit.SavingCountdown(), 0);
    EXPECT_EQ(MonitorPayload(unit.MonitorFrame()).Word(mb::ProgramCount), 1);
}

TEST(EngineModel, FollowsTheUnitsParameters) {
    DeviceImage image;
    LoadDefaults(image); // two points in use, 1000 and 2000 rpm; limiter 15000
    image[field::Advance(1)] = 30;
    image[field::Input1] = InputKillOrBlocking;
    image[field::Input2] = InputRetard;
    struct Case {
        const char* name;
        EngineBehaviour engine;
        std::uint16_t rpm;
        int advance;
        bool basic, limiter, killed, retard, shiftLight;
    };
    const auto steady = [](std::uint16_t rpm) {
        EngineBehaviour b;
        b.idleRpm = rpm;
        b.peakRpm = rpm;
        return b;
    };
    EngineBehaviour killed = steady(3000);
    killed.input1Active = true;
    EngineBehaviour retarded = steady(1500);
    retarded.input2Active = true;
    // The points sit at 1000 and 2000 rpm with advance 10 and 30, so 1500 rpm gives 20. The retard
    // input takes Retard 6 off that, giving 14. Below the curve, or when killed, the advance is 10
    // and basicAdvance is set. Above the limiter the speed is held at 15000 with the last point's
    // advance.
    const Case cases[] = {
        {"below the curve", steady(800), 800, 10, true, false, false, false, false},
        {"between points", steady(1500), 1500, 20, false, false, false, false, false},
        {"retard input", retarded, 1500, 14, false, false, false, true, false},
        {"limiter holds the speed", steady(16000), 15000, 30, false, true, false, false, true},
        {"kill switch stops it", killed, 0, 10, true, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Idle and peak are equal, so the time 1234 does not affect the speed.
        const EngineState s = SampleEngine(c.engine, image, 1234);
        EXPECT_EQ(s.rpm, c.rpm);
        EXPECT_EQ(s.advance, c.advance);
        EXPECT_EQ(s.basicAdvance, c.basic);
        EXPECT_EQ(s.limiter, c.limiter);
        EXPECT_EQ(s.killSwitch, c.killed);
        EXPECT_EQ(s.retard, c.retard);
        EXPECT_EQ(s.shiftLight, c.shiftLight);
        EXPECT_EQ(s.turning, c.rpm > 0);
    }
}

TEST(EngineModel, SpeedSwingsBetweenIdleAndPeak) {
    DeviceImage image;
    LoadDefaults(image);
    EngineBehaviour b; // 1200 .. 9000 over 16 s
    EXPECT_EQ(SampleEngine(b, image, 0).rpm, 1200);
    // A quarter of the way through the cycle the speed is midway, (1200 + 9000) / 2 = 5100. It
    // reaches 9000 at half the cycle and is back at 1200 after 16 s.
    EXPECT_EQ(SampleEngine(b, image, 4000).rpm, 5100);
    EXPECT_EQ(SampleEngine(b, image, 8000).rpm, 9000);
    EXPECT_EQ(SampleEngine(b, image, 12000).rpm, 5100);
    EXPECT_EQ(SampleEngine(b, image, 16000).rpm, 1200);
}

} // namespace
} // namespace trivox::test
