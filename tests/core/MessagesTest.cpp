/*
 * Checks the message table. Texts are empty until a language is applied, and every key has text in
 * each of languages 0 to 3. Exact strings are compared, including blanks and per-language
 * punctuation, and an unknown language index falls back to English. Each text is fetched both
 * through the applied table and through the free MessageText lookup, and the two must agree.
 */
#include <gtest/gtest.h>

#include "lang/Messages.h"

namespace trivox::test {

using namespace trivox::lang;

namespace {

TEST(MessageTable, EmptyUntilAppliedThenEveryKeyHasTextInEveryLanguage) {
    MessageTable table;
    // Before any Apply, a lookup returns an empty string.
    EXPECT_EQ(table.Text(MsgRead), "");
    // Languages 0 to 3 are the four the table is expected to fill for every key.
    for (std::uint8_t language = 0; language < 4; ++language) {
        table.Apply(language);
        for (int key = 0; key < MsgKeyCount; ++key) {
            EXPECT_FALSE(table.Text(static_cast<MsgKey>(key)).empty())
                << "key " << key << " language " << int(language);
        }
    }
}

TEST(MessageTable, TextsWithTheirBlanksAndComposedRows) {
    struct Case {
        std::uint8_t language;
        MsgKey key;
        const char* text;
    };
    // Strings are compared exactly, so leading and trailing blanks such as " läuft" and the padded
    // print-time labels are part of the expected text.
    const Case cases[] = {
        {0, MsgProgramError, "Program error!"},
        {3, MsgProgramError, "Chyba programování"}, // no "!" in Czech
        {0, MsgPrintTime, "Date and time of printing:  "},
        {1, MsgPrintTime, "Zeitpunkt des Ausdruckes   "},
        {2, MsgPrintTime, "Date et heur de l´imprimé:   "},
        {3, MsgPrintTime, "Datum a čas tisku:  "},
        {0, MsgProgramCount, "Number of Programing= "},
        {1, MsgRunning, " läuft"},
        {0, MsgNoSignal, " no signal"},
        {0, MsgSaving, "Saving:"},
        {2, MsgSaving, "Mémorisation"},
        {0, MsgVersionMismatch, "Unmatched version of PC and Ignition programs!"},
        {0, MsgComOpenError, "Com opening error!"},
        {1, MsgComOpenError, "Falscher COM-Anschlußes!"},
        {0, MsgOpenFileError, "Open file error!"},
        {1, MsgOpenFileError, "Fehler beim öffnen der Datei!"},
        {0, MsgManualOpenError, "Open file error manual_trivox_en.pdf !"},
        {3, MsgManualOpenError, "Chyba při otevírání souboru manual_trivox_cz.pdf !"},
        {2, MsgManualFile, "manual_trivox_fr.pdf"},
        {0, MsgFileVersionMismatch, "Unmatched version of *.ign file!"},
        {3, MsgBasic, "Základní"},
        // The shift light is no retard in French either.
        {2, MsgShiftLight, "Témoin de changement de rapport"},
        {2, MsgRetard, "Retard d´allumage"},
        {1, MsgSavingUnconfirmed, "Speichern nicht bestätigt: Zündung vor der Fahrt prüfen"},
        {3, MsgComNoDevice, "Com %1 nemá na tomto počítači žádné zařízení."},
    };
    MessageTable table;
    for (const Case& c : cases) {
        // The language is applied per row, so the same table switches languages between cases.
        table.Apply(c.language);
        EXPECT_EQ(table[c.key], c.text) << int(c.language) << " " << int(c.key);
        EXPECT_EQ(MessageText(c.key, c.language), c.text);
    }
}

TEST(MessageTable, IndexOutOfRangeFallsBackToEnglish) {
    MessageTable table;
    // 7 lies beyond languages 0 to 3, and the table then reports index 0.
    table.Apply(7);
    EXPECT_EQ(table.LanguageIndex(), 0);
    EXPECT_EQ(table[MsgRead], "Read");
}

} // namespace
} // namespace trivox::test
