// Pictures of the window for a person to look at; nothing is compared pixel by pixel.

#include <QDir>

#include "WindowFixture.h"

namespace trivox::test {

using namespace trivox::params;

namespace {

TEST_F(WindowTest, SavesScreenshotsAtStartUpAndWithLiveData) {
    MakeWindow();
    const QString folder = TRIVOX_SCREENSHOT_DIR;
    const QString idle = QDir(folder).filePath("window-startup.png");
    EXPECT_TRUE(window->grab().save(idle)) << idle.toStdString();

    ASSERT_TRUE(TickUntil([&] { return window->LiveMonitor().FramesAccepted() > 2; }));
    // With a status message, the gauge and the unit's identification on show.
    ports.unit.Unit().Image()[field::Input1] = 4;
    ports.unit.Unit().Image()[field::Input2] = 2;
    ports.unit.Unit().Image()[field::PocetBodu] = 12;
    window->MenuReadClick();
    ASSERT_TRUE(TickUntil([&] { return Text("LabelHlaseni") == "Verify: OK"; }));
    QApplication::processEvents(); // the layout follows the new texts, as between real ticks
    const QString live = QDir(folder).filePath("window-live.png");
    EXPECT_TRUE(window->grab().save(live)) << live.toStdString();

    // The unit falls silent: the last readouts stay, greyed, beside the connection indicator.
    ports.unit.Unit().Faults().silent = true;
    ASSERT_TRUE(TickUntil([&] { return Shown("LabelSpojeni"); }));
    QApplication::processEvents();
    const QString silent = QDir(folder).filePath("window-silent.png");
    EXPECT_TRUE(window->grab().save(silent)) << silent.toStdString();
}

} // namespace
} // namespace trivox::test
