// Choice bytes that no list item or radio button stands for: shown with nothing selected, and
// kept by the next gathering instead of being replaced by whatever was selected before.

#include <QComboBox>
#include <QRadioButton>
#include <QTest>

#include "WindowFixture.h"
#include "params/ParameterFields.h"
#include "ui/RadioGroup.h"

namespace trivox::test {

using namespace trivox::params;
using namespace trivox::ui;

namespace {

constexpr int kHondaItem = 1; // code 4: polarity and ignitions fixed to Selfsearch and 1

// On the circle: a button wider than its text takes no click at its centre.
void ClickIndicator(QRadioButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

QList<QRadioButton*> CheckedButtons(const RadioGroup* group) {
    QList<QRadioButton*> checked;
    for (QRadioButton* button : group->findChildren<QRadioButton*>()) {
        if (button->isChecked()) {
            checked << button;
        }
    }
    return checked;
}

TEST_F(WindowTest, KeyingCodeDecidesPolarityAndIgnitionsWhetherOrNotItHasAnItem) {
    struct Case {
        std::uint8_t code;
        int shownItem; // -1: no item stands for the code
        std::uint8_t polarity;
        std::uint8_t ignitions;
    };
    // Before each case the set holds Negative (1) and camshaft (0), and Honda is selected.
    const Case cases[] = {
        {1, 2, 0, 1}, {2, 4, 0, 1},  {3, -1, 0, 1}, {4, 1, 2, 1},
        {5, 3, 2, 1}, {6, -1, 1, 0}, {7, -1, 1, 0}, {255, -1, 1, 0},
    };
    MakeWindow();
    auto* bike = Find<QComboBox>("ComboBoxBike");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << int{c.code});
        bike->setCurrentIndex(kHondaItem);
        window->GatherControls();
        ASSERT_EQ(window->Image()[field::Bike], 4);

        DeviceImage& image = window->Image();
        image[field::Bike] = c.code;
        image[field::Polarita] = 1;
        image[field::PocPalcu] = 0;
        window->ShowParameterSet();
        EXPECT_EQ(bike->currentIndex(), c.shownItem);

        window->GatherControls();
        EXPECT_EQ(image[field::Bike], c.code);
        EXPECT_EQ(image[field::Polarita], c.polarity);
        EXPECT_EQ(image[field::PocPalcu], c.ignitions);
    }
}

TEST_F(WindowTest, IgnitionsCodeWithoutAnItemIsShownUnselectedAndKept) {
    MakeWindow();
    auto* ignitions = Find<QComboBox>("ComboBoxPocPalcu");
    DeviceImage& image = window->Image();
    image[field::Bike] = 0; // the user's choice, not the keying's
    for (const std::uint8_t code : {4, 5, 255}) {
        SCOPED_TRACE(int{code});
        ignitions->setCurrentIndex(2);
        image[field::PocPalcu] = code;
        window->ShowParameterSet();
        EXPECT_EQ(ignitions->currentIndex(), -1);
        window->GatherControls();
        EXPECT_EQ(image[field::PocPalcu], code);
    }
    image[field::PocPalcu] = 0; // camshaft: an item of its own
    window->ShowParameterSet();
    EXPECT_EQ(ignitions->currentIndex(), 3);
}

TEST_F(WindowTest, ChoiceByteOutsideItsGroupIsShownUncheckedAndKept) {
    struct Case {
        const char* group;
        std::size_t field;
        std::uint8_t value;
    };
    const Case cases[] = {
        {"RadioGroupInput1", field::Input1, 7},
        {"RadioGroupInput1", field::Input1, 5},
        {"RadioGroupInput2", field::Input2, 255},
        {"RadioGroupPolarita", field::Polarita, 3}, // keying Standard: the polarity is the user's
    };
    MakeWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        auto* group = Find<RadioGroup>(c.group);
        // Start from a checked item other than the first, as a real set would leave it.
        window->Image()[c.field] = 2;
        window->ShowParameterSet();
        ASSERT_EQ(group->ItemIndex(), 2);

        window->Image()[c.field] = c.value;
        window->ShowParameterSet();
        EXPECT_EQ(group->ItemIndex(), -1);
        EXPECT_TRUE(CheckedButtons(group).isEmpty());

        window->GatherControls();
        EXPECT_EQ(window->Image()[c.field], c.value);

        // A language switch replaces the texts and still checks nothing.
        window->ApplyLanguage();
        EXPECT_EQ(group->ItemIndex(), -1);

        // The user's choice still checks exactly one button.
        const QList<QRadioButton*> buttons = group->findChildren<QRadioButton*>();
        ClickIndicator(buttons.at(2));
        ClickIndicator(buttons.at(1));
        EXPECT_EQ(group->ItemIndex(), 1);
        EXPECT_EQ(CheckedButtons(group), QList<QRadioButton*>{buttons.at(1)});
    }
}

} // namespace
} // namespace trivox::test
