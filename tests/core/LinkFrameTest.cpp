/*
 * Checks the link frame helpers by their raw bytes: kind at byte 0, payload at bytes 1 to 50 and
 * check at byte 51. The cases cover how poll, read, verify and program requests fill those bytes,
 * how frames are validated, how an answer is matched to its request and routed, and how monitor
 * payload words are read. Each test builds frames through the protocol builders, so the expected
 * numbers also record the wire layout.
 */
#include <gtest/gtest.h>

#include "protocol/LinkFrame.h"

namespace trivox::test {

using namespace trivox::params;
using namespace trivox::protocol;

namespace {

// Gives a frame with every byte set to value, used to show that uniform frames fail validation.
LinkFrame Filled(std::uint8_t value) {
    LinkFrame frame;
    frame.fill(value);
    return frame;
}

TEST(LinkFrame, RequestsOnTheLine) {
    DeviceImage image;
    // image[i] = i + 1 puts 1..50 in page 0 and 51..100 in page 1, so a case can tell which page a
    // payload carries from its first and last bytes.
    for (std::size_t i = 0; i < kImageSize; ++i) {
        image[i] = static_cast<std::uint8_t>(i + 1);
    }
    struct Case {
        const char* name;
        LinkFrame frame;
        std::uint8_t kind;
        std::uint8_t firstPayload; // payload byte 1
        std::uint8_t lastPayload;  // payload byte 50
        std::uint8_t check;
    };
    // Read requests carry a zero payload, while verify and program carry the page. All expected
    // check bytes fit one rule: the kind, the 50 payload bytes and the check XOR to 0xFF. For
    // verify page 1, bytes 51..100 XOR to 0x57, the kind 0x41 turns that into 0x16, and 0x16 ^
    // 0xE9 = 0xFF. For read page 0 only the kind counts, so 0x40 needs 0xBF.
    const Case cases[] = {
        {"poll", BuildPollFrame(), 0x30, 0, 0, 0xCF},
        {"read page 0 while reading", BuildPageRequest(0x40, image, TransferMode::Read), 0x40, 0, 0,
         0xBF},
        {"read page 1 while reading", BuildPageRequest(0x41, image, TransferMode::Read), 0x41, 0, 0,
         0xBE},
        {"read page 1 while verifying carries page 1",
         BuildPageRequest(0x41, image, TransferMode::Verify), 0x41, 51, 100, 0xE9},
        {"write page 0 carries page 0", BuildPageRequest(0x00, image, TransferMode::Program), 0x00,
         1, 50, 0xCC},
        {"write page 1 carries page 1", BuildPageRequest(0x01, image, TransferMode::Program), 0x01,
         51, 100, 0xA9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.frame[0], c.kind);
        EXPECT_EQ(c.frame[1], c.firstPayload);
        EXPECT_EQ(c.frame[50], c.lastPayload);
        EXPECT_EQ(c.frame[51], c.check);
        EXPECT_TRUE(IsValidFrame(c.frame));
    }
    // A poll carries nothing, so every payload byte must be zero, not just the first and last
    // checked above.
    const LinkFrame poll = BuildPollFrame();
    for (std::size_t i = 1; i <= 50; ++i) {
        EXPECT_EQ(poll[i], 0);
    }
}

TEST(LinkFrame, WritePageOneOfZerosHasCheckFE) {
    DeviceImage zeros;
    // Worked case of the same rule: a zero payload leaves only kind 0x01, and 0x01 ^ 0xFE = 0xFF.
    EXPECT_EQ(BuildPageRequest(0x01, zeros, TransferMode::Program)[51], 0xFE);
}

TEST(LinkFrame, Validation) {
    // An all-zero frame XORs to 0. An all-0xFF frame has an even number of bytes, so it also XORs
    // to 0, and neither reaches 0xFF.
    EXPECT_FALSE(IsValidFrame(Filled(0x00)));
    EXPECT_FALSE(IsValidFrame(Filled(0xFF)));
    LinkFrame frame = BuildPollFrame();
    EXPECT_TRUE(IsValidFrame(frame));
    // A single flipped bit in the payload must be caught.
    frame[20] ^= 0x01;
    EXPECT_FALSE(IsValidFrame(frame));
    // Undoes the payload change first, so only the flipped top bit of the check byte makes the
    // next frame invalid.
    frame[20] ^= 0x01;
    frame[51] ^= 0x80;
    EXPECT_FALSE(IsValidFrame(frame));
}

TEST(LinkFrame, PairingAndClassification) {
    std::array<std::uint8_t, kPayloadSize> payload{};
    const LinkFrame answer = BuildFrame(0xC1, payload);
    // In these cases an answer's kind is the request kind plus 0x80: 0xC1 pairs only with 0x41,
    // and 0x80 pairs with 0x00.
    EXPECT_TRUE(AnswersRequest(answer, 0x41));
    EXPECT_FALSE(AnswersRequest(answer, 0x40)); // late answer to the earlier request
    EXPECT_FALSE(AnswersRequest(answer, 0x01));
    EXPECT_TRUE(AnswersRequest(BuildFrame(0x80, payload), 0x00));

    // Among these kinds only 0xB0 is routed to Monitor, while 0xB1 and the page answer 0xC1 go to
    // PageReply. IsMonitorKind accepts 0xB0 and 0xBF and rejects the neighbouring 0xA0 and 0xC0.
    EXPECT_EQ(ClassifyFrame(BuildFrame(0xB0, payload)), FramePath::Monitor);
    EXPECT_EQ(ClassifyFrame(BuildFrame(0xB1, payload)), FramePath::PageReply);
    EXPECT_EQ(ClassifyFrame(answer), FramePath::PageReply);
    EXPECT_TRUE(IsMonitorKind(0xB0));
    EXPECT_TRUE(IsMonitorKind(0xBF));
    EXPECT_FALSE(IsMonitorKind(0xC0));
    EXPECT_FALSE(IsMonitorKind(0xA0));
}

// Payload index i is frame byte i + 1, and Word reads the low byte first: 0x34 then 0x12 gives
// 0x1234. By these bytes EngineSpeed sits at frame byte 1 and SavingCountdown at byte 47.
TEST(LinkFrame, MonitorPayloadWordsAreLittleEndian) {
    std::array<std::uint8_t, kPayloadSize> payload{};
    payload[0] = 0x34; // frame byte 1
    payload[1] = 0x12;
    payload[46] = 0xFF; // frame bytes 47..48
    payload[47] = 0xFF;
    payload[28] = 3; // frame byte 29
    const LinkFrame frame = BuildFrame(KindMonitor, payload);
    const MonitorPayload view(frame);
    EXPECT_EQ(view.Word(monitor_byte::EngineSpeed), 0x1234);
    EXPECT_EQ(view.Word(monitor_byte::SavingCountdown), 0xFFFF);
    EXPECT_TRUE(view.Flag(monitor_byte::Input1Active));
    EXPECT_FALSE(view.Flag(monitor_byte::Input2Active));
    EXPECT_EQ(view.Byte(200), 0); // outside the frame reads as 0
}

} // namespace
} // namespace trivox::test
