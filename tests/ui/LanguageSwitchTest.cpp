// Switching the language from the Language menu: what follows the switch, what keeps its value,
// and Qt's own texts.

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QTemporaryDir>

#include "WindowFixture.h"
#include "ui/QtTranslations.h"
#include "ui/RadioGroup.h"

namespace trivox::test {

using namespace trivox::params;
using namespace trivox::ui;

namespace {

// The object names of the four language actions, in the order of the indices the tests pass to
// Choose. The cases below pair index 0 with English, 1 with German, 2 with French and 3 with
// Czech.
const QStringList kLanguageItems = {"MenuEnglish", "MenuGerman", "MenuFrench", "MenuCzech"};

// The fixture picks languages by triggering the menu actions. Each switch therefore takes the same
// path as a click on the Language menu.
class LanguageSwitchTest : public WindowTest {
  protected:
    // The language must be 0 to 3, because QStringList::at on any other index is undefined
    // behaviour.
    void Choose(int language) { Find<QAction>(kLanguageItems.at(language))->trigger(); }

    // Collects, in menu order, every language action that reports itself checked, so a test can
    // demand exactly one mark. An empty list means no item is checked, and two entries mean the
    // marks are not exclusive.
    QStringList CheckedLanguageItems() const {
        QStringList checked;
        for (const QString& item : kLanguageItems) {
            if (Find<QAction>(item)->isChecked()) {
                checked << item;
            }
        }
        return checked;
    }

    // The text of the Yes button of a confirmation box, as Qt draws it.
    static QString YesButtonText() {
        // A fresh box is built on each call, so the caption comes from the translators installed
        // at that moment and not from a box made before a switch.
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        return box.button(QMessageBox::Yes)->text();
    }
};

TEST_F(LanguageSwitchTest, EachLanguageFromTheMenuWhileTheUnitIsSilent) {
    // One row per language: the index passed to Choose, and the texts that must appear after
    // switching to it while no frame from the unit has arrived.
    struct Case {
        int language;
        const char* caption;
        const char* advancePlaceholder;
        const char* startLimiterPlaceholder;
        const char* input1Placeholder;
        const char* programCount;
        const char* ignitionMenu;
        const char* polarityItem3;
    };
    // Four rows give sixteen from-to pairs below, including each language to itself, which checks
    // that choosing the active item again changes nothing.
    const Case cases[] = {
        {0, "Programming of TRIVOX unit", "Advance= --- [°]", "Start limiter: ---", "Input 1: ---",
         "Number of Programing=  ---", "&Ignition", "Selfsearch"},
        {1, "Programmierung der TRIVOX Zündbox", "Vorzündung= --- [°]", "Startbegrenzer: ---",
         "Eingang 1: ---", "Programmierungsanzahl=  ---", "&Zündung", "Automatisch"},
        {2, "Programation de TRIVOX unité", "Avance= --- [°]", "Limitateur départ: ---",
         "Entrée 1: ---", "Nombre de programmations=  ---", "&Allumage", "Automatique"},
        // Nothing after the product's name in Czech.
        {3, "Programování jednotky TRIVOX", "Předstih= --- [°]", "Startovací omezovač: ---",
         "Vstup 1: ---", "Počet programování=  ---", "&Zapalování", "Samohledání"},
    };
    MakeWindow(); // no tick yet: "No connection with PC" stands
    // The placeholders below hold only while this indicator is up. Once frames arrive, those
    // labels carry readouts instead.
    ASSERT_TRUE(Shown("LabelSpojeni"));
    // From each language to each other one, and to itself.
    for (const Case& from : cases) {
        for (const Case& c : cases) {
            // Labels each failure with its pair, for example "2 to 1" when French to German fails.
            SCOPED_TRACE(testing::Message() << from.language << " to " << c.language);
            // Switching to the from language first gives every pair a known starting language,
            // whatever the previous iteration left.
            Choose(from.language);
            Choose(c.language);
            EXPECT_EQ(window->windowTitle(), c.caption);
            EXPECT_EQ(Text("LabelMon_Advance"), c.advancePlaceholder);
            EXPECT_EQ(Text("LabelMonStartLimiterOut"), c.startLimiterPlaceholder);
            EXPECT_EQ(Text("LabelMonInput1In"), c.input1Placeholder);
            EXPECT_EQ(Text("LabelPocetProgramovani"), c.programCount);
            EXPECT_EQ(Find<QMenu>("MenuDevice")->title(), c.ignitionMenu);
            // Index 2 is the third polarity item. value() returns an empty string when the group
            // holds fewer items, so a short list fails the comparison instead of crashing.
            EXPECT_EQ(Find<RadioGroup>("RadioGroupPolarita")->Items().value(2), c.polarityItem3);
            // Exactly one item, the chosen one, may carry the check mark.
            EXPECT_EQ(CheckedLanguageItems(), QStringList{kLanguageItems.at(c.language)});
        }
    }
}

// French has no translation for these rows, so they keep the English source texts. The Input 1
// group beside them is translated, which shows the switch itself took place.
TEST_F(LanguageSwitchTest, FrenchKeepsTheEnglishRowsItHasNoTranslationFor) {
    MakeWindow();
    Choose(2);
    EXPECT_EQ(Find<QAbstractButton>("CheckBoxRevOutLedRazeni")->text(), "Reverse otput polarity");
    EXPECT_EQ(Find<QGroupBox>("GroupBoxRpm")->title(), "Tachometer output");
    EXPECT_EQ(Text("LabelRpmPulsu"), "Pulses per revolution");
    const auto* ignitions = Find<QComboBox>("ComboBoxPocPalcu");
    // ASSERT, not EXPECT, because itemText(3) only means something when the combo holds four
    // items.
    ASSERT_EQ(ignitions->count(), 4);
    EXPECT_EQ(ignitions->itemText(0), "1 ignition per revolution");
    EXPECT_EQ(ignitions->itemText(3), "1 ignition per 2 revolutions (camshaft)");
    EXPECT_EQ(Find<QGroupBox>("RadioGroupInput1")->title(), "Entrée 1");
}

// Each status tip is written in its own language and stays fixed whatever language is active. The
// French tip keeps its trailing space, since the comparison is exact.
TEST_F(LanguageSwitchTest, TheLanguageItemsHintsAreTheSameInEveryLanguage) {
    MakeWindow();
    const QStringList expected = {"Set English menu", "Deutsches Menü", "Installer en Francais ",
                                  "Nastavit české menu"};
    // Four languages times four items: 16 comparisons.
    for (int language = 0; language < 4; ++language) {
        Choose(language);
        for (int item = 0; item < 4; ++item) {
            EXPECT_EQ(Find<QAction>(kLanguageItems.at(item))->statusTip(), expected.at(item))
                << "language " << language << ", item " << item;
        }
    }
}

// Choices are kept by index, so every switch that rebuilds the item lists must restore each index.
// Gathering the controls back into the image then shows the set itself was not altered.
TEST_F(LanguageSwitchTest, TheChosenItemsOfTheListsSurviveEverySwitch) {
    MakeWindow();
    DeviceImage& image = window->Image();
    image[field::Input1] = 1;   // kill switch: the second item
    image[field::PocPalcu] = 0; // camshaft: the fourth item
    // Pushes the two new field values into the controls. Without this call the window would still
    // show its earlier choices.
    window->ShowParameterSet();
    auto* input1 = Find<RadioGroup>("RadioGroupInput1");
    auto* ignitions = Find<QComboBox>("ComboBoxPocPalcu");
    // PocPalcu 0 appears as combo index 3, so field values and item indices are separate mappings
    // and both sides are checked.
    ASSERT_EQ(input1->ItemIndex(), 1);
    ASSERT_EQ(ignitions->currentIndex(), 3);

    // German, French, Czech, then English last, so the check after the loop compares the English
    // item text.
    for (int language : {1, 2, 3, 0}) {
        SCOPED_TRACE(language);
        Choose(language);
        EXPECT_EQ(input1->ItemIndex(), 1);
        // The group must still hold five items. A duplicated or dropped item would shift the kept
        // index.
        EXPECT_EQ(input1->Items().size(), 5);
        EXPECT_EQ(ignitions->currentIndex(), 3);
        window->GatherControls(); // what the window shows is still the set
        // Had a switch reset a control to its first item, gathering would write that item back and
        // these values would differ.
        EXPECT_EQ(image[field::Input1], 1);
        EXPECT_EQ(image[field::PocPalcu], 0);
    }
    EXPECT_EQ(input1->Items().value(1), "Kill switch");

    // A switch ends by showing the set: a choice the set holds and the window did not show yet
    // appears with the new items.
    image[field::Input2] = 3;
    Choose(3);
    EXPECT_EQ(Find<RadioGroup>("RadioGroupInput2")->ItemIndex(), 3);
}

TEST_F(LanguageSwitchTest, ReadoutsOfTheUnitKeepTheirTextUntilTheNextFrame) {
    MakeWindow();
    // Waits for at least one accepted frame, so the labels hold readouts rather than placeholders.
    ASSERT_TRUE(TickUntil([&] { return window->LiveMonitor().FramesAccepted() > 0; }));
    ASSERT_FALSE(Shown("LabelSpojeni"));
    const QStringList readouts = {"LabelMon_Advance", "LabelMonHardLimiter", "LabelSnimac",
                                  "LabelMonInput1In", "LabelPocetProgramovani"};
    QStringList before;
    for (const QString& name : readouts) {
        before << Text(name);
    }
    // Confirms the labels are English before the switch to German, so text left unchanged
    // afterwards cannot already be German.
    ASSERT_TRUE(before.at(0).startsWith("Advance")) << before.at(0).toStdString();

    Choose(1);
    QStringList after;
    for (const QString& name : readouts) {
        after << Text(name);
    }
    EXPECT_EQ(after, before); // a value of the unit, not a placeholder

    // Frames are counted from here, so the wait below ends only on a frame that arrived after the
    // switch.
    const std::uint64_t frames = window->LiveMonitor().FramesAccepted();
    ASSERT_TRUE(TickUntil([&] { return window->LiveMonitor().FramesAccepted() > frames; }));
    // The German prefixes show that the new frame was formatted in the new language.
    EXPECT_TRUE(Text("LabelMon_Advance").startsWith("Vorzündung"))
        << Text("LabelMon_Advance").toStdString();
    EXPECT_TRUE(Text("LabelSnimac").startsWith("Geber(CPS)")) << Text("LabelSnimac").toStdString();
    EXPECT_TRUE(Text("LabelMonInput1In").startsWith("Eingang 1"))
        << Text("LabelMonInput1In").toStdString();
}

TEST_F(LanguageSwitchTest, ASwitchDuringATransferLetsItEndInTheNewLanguage) {
    MakeWindow();
    // A read is started and given three ticks, so the switch lands while the transfer runs. The
    // language items must still be enabled at that point.
    window->MenuReadClick();
    Ticks(3);
    ASSERT_TRUE(Find<QAction>("MenuCzech")->isEnabled());
    Choose(3);
    ASSERT_TRUE(TickUntil([&] { return Text("LabelHlaseni").contains("OK"); }))
        << Text("LabelHlaseni").toStdString();
    // The closing message and the button caption are both Czech, so the transfer's final text is
    // built after the switch.
    EXPECT_EQ(Text("LabelHlaseni"), "Verifikace: OK");
    EXPECT_EQ(Find<QAbstractButton>("ButtonRead")->text(), "&Čtení");
}

TEST_F(LanguageSwitchTest, QtsOwnButtonsFollowTheLanguage) {
    MakeWindow();
    const char* expected[] = {"&Yes", "&Ja", "&Oui", "&Ano"};
    // German, French, Czech, English, then French again. Each language is installed over a
    // different one, and English is checked after Qt's texts were already replaced.
    for (int language : {1, 2, 3, 0, 2}) {
        SCOPED_TRACE(language);
        Choose(language);
        // expected is indexed by the language number, in the order of kLanguageItems.
        EXPECT_EQ(YesButtonText(), expected[language]);
    }
}

TEST_F(LanguageSwitchTest, MissingQtTranslationsLeaveQtsTextsInEnglish) {
    const QTemporaryDir empty;
    // An empty temporary folder holds no Qt translation files, so asking for German from it must
    // leave Qt's buttons in English.
    QtTranslations translations(empty.path());
    translations.Use(1);
    EXPECT_EQ(YesButtonText(), "&Yes");
    // A language index no language has: Qt's own texts, nothing loaded.
    QtTranslations installed;
    // 9 is past the four languages, and Use must leave the English captions.
    installed.Use(9);
    EXPECT_EQ(YesButtonText(), "&Yes");
}

} // namespace
} // namespace trivox::test
