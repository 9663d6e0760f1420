// Readouts change with every frame: a new text that fits must not lay out the window, a text
// that no longer fits must get its room.

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "ui/ReadoutColumn.h"

namespace {

using trivox::ui::ReadoutColumn;

// Counts the LayoutRequest events that reach the watched object. It never consumes an event: each
// one goes on to the base filter, so the window behaves as it would without the counter.
class LayoutRequestCounter : public QObject {
  public:
    int count = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        count += event->type() == QEvent::LayoutRequest ? 1 : 0;
        return QObject::eventFilter(watched, event);
    }
};

// A shown window holding a ReadoutColumn with two label rows, each row added through AddRow. The
// counter is installed only after the window is exposed and its pending events are processed, so
// the layout requests of the first show are left out and the count starts at zero.
struct ColumnInAWindow {
    QWidget window;
    // The gap of 2 passed here is the spacing between rows that the first test checks.
    ReadoutColumn* column = new ReadoutColumn(QMargins(8, 6, 0, 0), 2, &window);
    QLabel* speed = new QLabel("RPM = 1000");
    QLabel* state = new QLabel("Limiter - No");
    LayoutRequestCounter layouts;

    ColumnInAWindow() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(column);
        column->AddRow(speed);
        column->AddRow(state);
        window.resize(300, 100); // room for every speed
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::processEvents();
        window.installEventFilter(&layouts);
    }
};

// The three texts are shorter or longer than the first one, but all fit the 300-pixel window. No
// layout request may reach the window, and the speed label must keep its geometry.
TEST(ReadoutColumnTest, ATextThatFitsLeavesTheWindowsLayoutAlone) {
    ColumnInAWindow shown;
    const QRect speedAt = shown.speed->geometry();
    for (const char* text : {"RPM = 12000", "RPM = 7", "RPM = 8000"}) {
        shown.speed->setText(text);
        QApplication::processEvents();
    }
    EXPECT_EQ(shown.layouts.count, 0);
    EXPECT_EQ(shown.speed->geometry(), speedAt);
    // The second row starts right under the first, after the gap of 2: a speed label ending at y
    // 25 puts the state label at 28.
    EXPECT_EQ(shown.state->y(), speedAt.bottom() + 1 + 2);
}

TEST(ReadoutColumnTest, ATextTooWideGetsItsRoom) {
    ColumnInAWindow shown;
    const QString wide(QStringLiteral("Kill switch - No, and a much longer text than before"));
    // Precondition: the new text is really wider than the label's present width, or the test would
    // prove nothing.
    ASSERT_GT(shown.state->fontMetrics().horizontalAdvance(wide), shown.state->width());
    shown.state->setText(wide);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_GT(shown.layouts.count, 0);
    EXPECT_GE(shown.state->width(), shown.state->fontMetrics().horizontalAdvance(wide));
}

} // namespace
