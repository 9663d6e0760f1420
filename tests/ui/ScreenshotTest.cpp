// Pictures of the window for a person to look at; nothing is compared pixel by pixel.

#include <QDir>

#include "WindowFixture.h"

namespace trivox::test {
namespace {

TEST_F(WindowTest, SavesScreenshotsAtStartUpAndWithLiveData) {
    MakeWindow();
    const QString folder = TRIVOX_SCREENSHOT_DIR;
    const QString idle = QDir(folder).filePath("window-startup.png");
    EXPECT_TRUE(window->grab().save(idle)) << idle.toStdString();

    window->Image()[field::Input1] = 4;
    window->Image()[field::Input2] = 2;
    window->Image()[field::PocetBodu] = 12;
    window->ShowParameterSet();
    ASSERT_TRUE(TickUntil([&] { return window->LiveMonitor().FramesAccepted() > 2; }));
    const QString live = QDir(folder).filePath("window-live.png");
    EXPECT_TRUE(window->grab().save(live)) << live.toStdString();
}

} // namespace
} // namespace trivox::test
