/*
 * Tests the advice for a serial device the user cannot open. AdviseDeviceAccess picks one of three
 * advices from DeviceAccessFacts, and DeviceAccessHint turns the same facts into a text in the
 * chosen language that names the device. Each case pairs the expected advice with words the hint
 * must hold and words it must not hold.
 */
#include <gtest/gtest.h>

#include "lang/Messages.h"
#include "platform/DeviceAccess.h"

namespace trivox::test {

using namespace trivox::lang;
using namespace trivox::platform;

namespace {

constexpr std::uint8_t kEnglish = 0;
const QString kDevice = QStringLiteral("/dev/ttyUSB0");

TEST(DeviceAccess, AdvisesJoiningOnlyAGroupThatCanGiveAccess) {
    struct Case {
        const char* name;
        DeviceAccessFacts facts;
        DeviceAccessAdvice advice;
        const char* hintHas;
        const char* hintLacks;
    };
    // hintLacks holds what a wrong advice would show: usermod when the device is busy, "-aG root"
    // or "-aG wheel" for group 0, "-aG rider" for a group already joined, and "\"\"" where no
    // group name is known.
    const Case cases[] = {
        {"device in use",
         {true, 20u, "dialout", false},
         DeviceAccessAdvice::CloseOtherProgram,
         "in use by another program",
         "usermod"},
        {"group dialout",
         {false, 20u, "dialout", false},
         DeviceAccessAdvice::JoinOwningGroup,
         "usermod -aG dialout",
         "udev"},
        {"group root",
         {false, 0u, "root", false},
         DeviceAccessAdvice::UsualGroupOrRule,
         "udev",
         "-aG root"},
        {"group 0 under another name",
         {false, 0u, "wheel", false},
         DeviceAccessAdvice::UsualGroupOrRule,
         "udev",
         "-aG wheel"},
        {"unknown gid",
         {false, 4711u, "", false},
         DeviceAccessAdvice::UsualGroupOrRule,
         "udev",
         "\"\""},
        {"our own group already",
         {false, 1000u, "rider", true},
         DeviceAccessAdvice::UsualGroupOrRule,
         "udev",
         "-aG rider"},
        {"device not looked at",
         {false, std::nullopt, "", false},
         DeviceAccessAdvice::UsualGroupOrRule,
         "dialout",
         "\"\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AdviseDeviceAccess(c.facts), c.advice);
        const std::string hint = DeviceAccessHint(kDevice, c.facts, kEnglish).toStdString();
        EXPECT_NE(hint.find(c.hintHas), std::string::npos) << hint;
        EXPECT_EQ(hint.find(c.hintLacks), std::string::npos) << hint;
        // Every hint must name the device and keep no %1, so each placeholder was filled.
        EXPECT_NE(hint.find(kDevice.toStdString()), std::string::npos) << hint;
        EXPECT_EQ(hint.find("%1"), std::string::npos) << hint;
    }
}

TEST(DeviceAccess, HintTakesTheLanguageOfTheMessageTable) {
    const DeviceAccessFacts dialout{false, 20u, "dialout", false};
    // For each of the four languages, the hint must begin with the port-not-allowed text for the
    // device and end with the join-group text for dialout, both taken from that language's message
    // table.
    for (std::uint8_t language = 0; language < 4; ++language) {
        SCOPED_TRACE(int{language});
        const QString hint = DeviceAccessHint(kDevice, dialout, language);
        EXPECT_TRUE(hint.startsWith(
            QString::fromStdString(MessageText(MsgPortNotAllowed, language)).arg(kDevice)))
            << hint.toStdString();
        EXPECT_TRUE(hint.endsWith(
            QString::fromStdString(MessageText(MsgPortJoinGroup, language)).arg("dialout")))
            << hint.toStdString();
    }
}

} // namespace
} // namespace trivox::test
