/*
 * Checks the per-language tables of control texts. Each of the languages 0 to 3 must give a list
 * that matches language 0 entry by entry, and any other index falls back to language 0's list.
 * Single entries are looked up by target name, property and item index through FindControlText.
 * The tests also pin down which entries carry the onlyWhileDisconnected and onlyAtStartUp flags,
 * and how SplitHint divides a hint at its first bar.
 */
#include <gtest/gtest.h>
#include <set>

#include "lang/ControlTexts.h"

namespace trivox::test {

using namespace trivox::lang;

namespace {

// Looks up one entry in one language's table. A missing entry becomes the marker "<missing>"
// instead of a failure, so a wrong expectation shows up as a readable mismatch. The string is
// copied out while texts is still alive.
std::string TextOf(std::uint8_t language, std::string_view target,
                   TextProperty property = TextProperty::Caption, int item = 0) {
    const auto texts = ControlTexts(language);
    const std::string* found = FindControlText(texts, target, property, item);
    return found ? *found : "<missing>";
}

// Language 0 is the reference. The other languages must match it in target, property and item at
// every index, so index i means the same control in every language. Only the text may differ, and
// it must never be empty.
TEST(ControlTexts, EveryLanguageSetsTheSameTargetsInTheSameOrderWithText) {
    const auto english = ControlTexts(0);
    for (std::uint8_t language = 1; language < 4; ++language) {
        const auto other = ControlTexts(language);
        ASSERT_EQ(other.size(), english.size());
        for (std::size_t i = 0; i < english.size(); ++i) {
            EXPECT_EQ(other[i].target, english[i].target);
            EXPECT_EQ(other[i].property, english[i].property);
            EXPECT_EQ(other[i].item, english[i].item);
            EXPECT_FALSE(other[i].text.empty()) << other[i].target;
        }
    }
}

// Index 7 lies beyond the four languages 0 to 3, so its whole list must equal language 0's, entry
// for entry.
TEST(ControlTexts, UnknownLanguageIsEnglish) {
    EXPECT_EQ(ControlTexts(7), ControlTexts(0));
}

// Spot checks of single entries. Items holds the whole list of a choice joined by newlines, while
// Item with an index gives one entry, here entry 3 of the combo box. A hint may hold a bar that
// separates its short part from its long part.
TEST(ControlTexts, ComposedAndParticularTexts) {
    struct Case {
        std::uint8_t language;
        std::string_view target;
        TextProperty property;
        int item;
        std::string_view text;
    };
    using P = TextProperty;
    const Case cases[] = {
        {0, "FormHlav", P::Caption, 0, "Programming of TRIVOX unit"},
        {1, "FormHlav", P::Caption, 0, "Programmierung der TRIVOX Zündbox"},
        {3, "FormHlav", P::Caption, 0, "Programování jednotky TRIVOX"}, // nothing after the name
        {0, "LabelFile1", P::Caption, 0, "&File:"},
        {1, "LabelFile1", P::Caption, 0, "&Datei:"},
        {0, "MenuRead", P::Caption, 0, "&Read"},
        {0, "ButtonRead", P::Caption, 0, "&Read"},
        {1, "ButtonVerify", P::Caption, 0, "&Vergleichen"},
        {0, "MenuProgram", P::Caption, 0, "&Programing"},
        {0, "MenuAdvancePlus", P::Caption, 0, "Advance +"},
        {1, "MenuAdvanceMinus", P::Caption, 0, "Vorzündung -"},
        {0, "RadioGroupInput2", P::Caption, 0, "Input 2"},
        {0, "LabelMonInput1In", P::Caption, 0, "Input 1: ---"},
        {2, "LabelMonInput2In", P::Caption, 0, "Entrée 2: ---"},
        {2, "MenuSave", P::Caption, 0, "&Mèmoriser"},
        {2, "CheckBoxRevOutLedRazeni", P::Caption, 0, "Reverse otput polarity"},
        {2, "ComboBoxPocPalcu", P::Item, 3, "1 ignition per 2 revolutions (camshaft)"},
        {0, "RadioGroupPolarita", P::Items, 0, "Positive\nNegative\nSelfsearch"},
        {0, "ButtonVerify", P::Hint, 0, "Compare set parametrs  with parametrs of ignition"},
        {0, "MenuLanguage", P::Hint, 0, "Set English or German or French or Czech "},
        {0, "MenuCom1", P::Hint, 0, "Set com 1"},
        {0, "MenuCom10", P::Hint, 0, "Set com 10"},
        {1, "MenuCom3", P::Hint, 0, "Com-Anschluß auswahl 3"},
        {0, "LabelRpm2", P::Hint, 0, "Round per Minute|Speed - Round per Minute"},
        {3, "MenuZnovu", P::Caption, 0, "Znovu"},
        {1, "LabelRpm2", P::Caption, 0, "RPM"},
        {3, "LabelClutch2", P::Caption, 0, "Clutch master pause [ms]"},
        {2, "ComboBoxPocPalcu", P::Hint, 0, "Type of keying"},
        {1, "LabelNapeti", P::Caption, 0, "U = --- [V]"},
        {0, "LabelTest1", P::Caption, 0, "Test1 = ---"},
        {3, "LabelTest8", P::Caption, 0, "Test8 = ---"},
    };
    // The message names the target and the language. The language is cast to int so that the
    // uint8_t prints as a number and not as a character.
    for (const Case& c : cases) {
        EXPECT_EQ(TextOf(c.language, c.target, c.property, c.item), c.text)
            << c.target << " in language " << int(c.language);
    }
}

// Each of languages 1 to 3 must give the same hint as language 0 for the four menu items that pick
// a language.
TEST(ControlTexts, LanguageItemHintsAreTheSameInEveryLanguage) {
    for (std::string_view item : {"MenuEnglish", "MenuGerman", "MenuFrench", "MenuCzech"}) {
        for (std::uint8_t language = 1; language < 4; ++language) {
            EXPECT_EQ(TextOf(language, item, TextProperty::Hint),
                      TextOf(0, item, TextProperty::Hint))
                << item;
        }
    }
}

// In the English list, onlyWhileDisconnected must be set on the two input readouts and on no other
// entry.
TEST(ControlTexts, OnlyTheInputReadoutsWaitForSilence) {
    for (const ControlText& text : ControlTexts(0)) {
        EXPECT_EQ(text.onlyWhileDisconnected,
                  text.target == "LabelMonInput1In" || text.target == "LabelMonInput2In")
            << text.target;
    }
}

// The per-entry check catches a flag set on the wrong entry. Comparing seen with the set
// afterwards catches a name in the set that never appears in the table.
TEST(ControlTexts, OnlyTheReadoutsTheMonitorFillsInEveryLanguageAlikeWaitForStartUp) {
    const std::set<std::string_view> startUpOnly = {
        "LabelRpm",   "LabelNapeti", "LabelKillSwitch", "LabelEeDataErr",
        "LabelTest1", "LabelTest2",  "LabelTest3",      "LabelTest4",
        "LabelTest5", "LabelTest6",  "LabelTest7",      "LabelTest8"};
    std::set<std::string_view> seen;
    for (const ControlText& text : ControlTexts(0)) {
        EXPECT_EQ(text.onlyAtStartUp, startUpOnly.contains(text.target)) << text.target;
        if (text.onlyAtStartUp) {
            seen.insert(text.target);
        }
    }
    EXPECT_EQ(seen, startUpOnly);
}

// Only the first bar splits, so "a|b|c" gives "a" and "b|c". A leading bar leaves the short part
// empty, and a text without a bar fills both parts.
TEST(SplitHint, ShortPartBeforeTheBarLongPartAfterAndATextWithoutBarIsBoth) {
    struct Case {
        std::string_view hint, shortPart, longPart;
    };
    const Case cases[] = {
        {"Round per Minute|Speed - Round per Minute", "Round per Minute",
         "Speed - Round per Minute"},
        {"Type of keying", "Type of keying", "Type of keying"},
        {"", "", ""},
        {"|only long", "", "only long"},
        {"a|b|c", "a", "b|c"},
    };
    for (const Case& c : cases) {
        const Hint hint = SplitHint(c.hint);
        EXPECT_EQ(hint.shortPart, c.shortPart) << c.hint;
        EXPECT_EQ(hint.longPart, c.longPart) << c.hint;
    }
}

} // namespace
} // namespace trivox::test
