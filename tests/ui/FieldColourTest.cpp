// A field whose colour follows the engine is drawn with one palette a colour, however often it is
// recoloured: the style keeps its drawings under the palette's identity, and a new identity at
// every recolouring filled its cache by a few hundred kilobytes a minute.

#include <QStyleOptionSpinBox>
#include <gtest/gtest.h>

#include "ui/StepSpinBox.h"
#include "ui/WidgetStyle.h"

namespace {

using trivox::params::Colour;
using namespace trivox::ui;

class DrawnField : public StepSpinBox {
  public:
    DrawnField() : StepSpinBox("UpDownProbe", "EditProbe", {0, 60, 1, 10, false}) {}

    qint64 DrawnPaletteKey() const {
        QStyleOptionSpinBox option;
        initStyleOption(&option);
        return option.palette.cacheKey();
    }
};

TEST(FieldColourTest, RecolouringBackAndForthDrawsWithOnePaletteAColour) {
    DrawnField field;
    std::map<Colour, qint64> keys;
    for (int round = 0; round < 3; ++round) {
        for (const Colour colour : {Colour::Green, Colour::Window, Colour::Yellow}) {
            SCOPED_TRACE(static_cast<int>(colour));
            SetFieldColour(&field, colour);
            ASSERT_EQ(field.palette().color(QPalette::Base), ToQColor(colour));
            const qint64 key = field.DrawnPaletteKey();
            if (round == 0) {
                keys[colour] = key;
            }
            EXPECT_EQ(key, keys[colour]);
        }
    }
    EXPECT_NE(keys[Colour::Green], keys[Colour::Yellow]);
    EXPECT_NE(keys[Colour::Green], keys[Colour::Window]);
}

} // namespace
