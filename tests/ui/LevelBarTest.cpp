// The speed bar repaints only the strip a new value moved: what reaches the screen, not what a
// fresh render of the widget would show, must follow the value up and down.

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "ui/LevelBar.h"

namespace {

using trivox::ui::LevelBar;

// Filled pixels along the bar's middle row, as the screen holds them.
int FilledPixelsOnScreen(const LevelBar& bar) {
    const QImage shown = bar.screen()->grabWindow(bar.winId()).toImage();
    const QColor fill = bar.palette().color(QPalette::Highlight);
    int filled = 0;
    for (int x = 0; x < shown.width(); ++x) {
        filled += shown.pixelColor(x, shown.height() / 2) == fill ? 1 : 0;
    }
    return filled;
}

TEST(LevelBarTest, TheScreenFollowsTheValueUpAndDown) {
    LevelBar bar(100, nullptr);
    bar.resize(202, 16); // 200 pixels inside the frame: 2 a step
    QPalette palette = bar.palette();
    palette.setColor(QPalette::Highlight, Qt::magenta);
    bar.setPalette(palette);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));

    const struct {
        int value;
        int filled;
    } steps[] = {{50, 100}, {20, 40}, {100, 200}, {0, 0}, {150, 200}, {-5, 0}, {37, 74}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.value);
        bar.SetValue(step.value);
        QApplication::processEvents();
        EXPECT_EQ(FilledPixelsOnScreen(bar), step.filled);
        EXPECT_EQ(bar.value(), std::clamp(step.value, 0, 100));
    }
}

} // namespace
