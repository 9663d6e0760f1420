// The monitor column while the unit is silent: the texts of the last frame stay, but nothing of
// it may look current beside "No connection with PC".

#include <QImage>
#include <cstdlib>

#include "WindowFixture.h"
#include "monitor/Monitor.h"
#include "ui/LevelBar.h"
#include "ui/WidgetStyle.h"

namespace trivox::test {

using namespace trivox::params;
using namespace trivox::monitor;
using namespace trivox::ui;

namespace {

// Pixels close to that colour in the widget as it is drawn (the style shades a bar's colour).
int PixelsNear(QWidget* widget, const QColor& colour) {
    // A pixel counts when each of red, green and blue is within 48 of the colour. For (0,128,0), a
    // pixel (30,160,10) counts and (0,200,0) does not.
    constexpr int kTolerance = 48;
    // grab renders the widget as it is drawn now, with the style's shading, rather than reading a
    // palette entry.
    const QImage image = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            count += std::abs(pixel.red() - colour.red()) <= kTolerance &&
                             std::abs(pixel.green() - colour.green()) <= kTolerance &&
                             std::abs(pixel.blue() - colour.blue()) <= kTolerance
                         ? 1
                         : 0;
        }
    }
    return count;
}

class StaleReadoutsTest : public WindowTest {
  protected:
    // Gives the texts of the monitor labels in the order Labels() lists them. Each objectName is a
    // view with an explicit size, so it is converted with that size.
    QStringList ReadoutTexts() const {
        QStringList texts;
        for (const LabelView& view : window->LiveMonitor().Labels()) {
            texts << Text(QString::fromUtf8(view.objectName.data(), view.objectName.size()));
        }
        return texts;
    }

    // Every readout on its monitor colour in normal text, or all of them grey on the normal
    // background.
    void ExpectReadoutsGreyed(bool greyed) const {
        // For each label, the background must be ButtonFace and the active text colour
        // GreyedColour when greyed; otherwise it is the label's own monitor colour and any text
        // colour but the grey one.
        for (const LabelView& view : window->LiveMonitor().Labels()) {
            SCOPED_TRACE(view.objectName);
            const QPalette palette =
                Find(QString::fromUtf8(view.objectName.data(), view.objectName.size()))->palette();
            EXPECT_EQ(palette.color(QPalette::Window),
                      ToQColor(greyed ? Colour::ButtonFace : view.colour));
            EXPECT_EQ(palette.color(QPalette::Active, QPalette::WindowText) == GreyedColour(),
                      greyed);
        }
        // The speed bar is greyed through its Highlight colour, which the test compares the same
        // way.
        const QColor bar = Find("CGaugeRpm")->palette().color(QPalette::Highlight);
        EXPECT_EQ(bar, greyed ? GreyedColour() : ToQColor(TFormHlav::kRpmBarColour));
    }
};

TEST_F(StaleReadoutsTest, SilentUnitGreysTheReadoutsAndTheSpeedBarKeepingTheirTexts) {
    // With idle and peak equal, the speed stays at 6411, so the readout can be compared exactly.
    ports.unit.Unit().Engine().idleRpm = 6411;
    ports.unit.Unit().Engine().peakRpm = 6411;
    MakeWindow();
    ASSERT_TRUE(TickUntil([&] { return window->LiveMonitor().FramesAccepted() > 0; }));
    Ticks(1);
    ASSERT_FALSE(Shown("LabelSpojeni"));
    ASSERT_EQ(Text("LabelRpm").trimmed(), "RPM = 6411");
    ExpectReadoutsGreyed(false);
    // LabelSnimac shows green pixels while the unit answers, and none once it is greyed.
    auto* snimac = Find("LabelSnimac");
    auto* bar = Find<LevelBar>("CGaugeRpm");
    EXPECT_GT(PixelsNear(snimac, ToQColor(Colour::Green)), 0);
    EXPECT_GT(PixelsNear(bar, ToQColor(TFormHlav::kRpmBarColour)), 0);
    const QStringList texts = ReadoutTexts();
    const int barValue = bar->value();

    // The unit stops answering. Once the connection indicator shows, the texts and the bar value
    // must be those of the last frame.
    ports.unit.Unit().Faults().silent = true;
    ASSERT_TRUE(TickUntil([&] { return Shown("LabelSpojeni"); }));
    EXPECT_EQ(ReadoutTexts(), texts);
    EXPECT_EQ(bar->value(), barValue);
    ExpectReadoutsGreyed(true);
    EXPECT_EQ(PixelsNear(snimac, ToQColor(Colour::Green)), 0);
    EXPECT_EQ(PixelsNear(bar, ToQColor(TFormHlav::kRpmBarColour)), 0);
    // With no frames arriving, the greying must hold over further ticks.
    Ticks(10);
    ExpectReadoutsGreyed(true);

    // Once the unit answers again and the indicator hides, the monitor colours and the green
    // pixels return.
    ports.unit.Unit().Faults().silent = false;
    ASSERT_TRUE(TickUntil([&] { return !Shown("LabelSpojeni"); }));
    ExpectReadoutsGreyed(false);
    EXPECT_GT(PixelsNear(snimac, ToQColor(Colour::Green)), 0);
}

} // namespace
} // namespace trivox::test
