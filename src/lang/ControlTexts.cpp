/*
 * Builds, for one language, the list of texts to set on the main window's objects, from the static
 * table kRows. Each Row names up to two target objects and a property (caption, hint, list items
 * or one item). It supplies either four fixed translations or a Compose rule that builds the text
 * from a message, the product name or a suffix. ControlTexts evaluates each row through RowText in
 * table order. It expands the port and test-readout rows into numbered entries. FindControlText
 * looks up one resulting entry, and SplitHint divides a hint at '|'.
 */
#include "lang/ControlTexts.h"

#include <array>

#include "lang/Messages.h"
#include "params/Session.h"

namespace trivox::lang {

using namespace trivox::params;

namespace {

using Texts = std::array<std::string_view, kLanguageCount>; // English, German, French, Czech

// Chooses how RowText builds a row's text. None, PortItems and TestReadouts all take
// texts[language] as given. ControlTexts further expands the latter two into several entries with
// their own target names.
enum class Compose : std::uint8_t {
    None,
    WindowTitle,   // "Programming of " + product + " unit" and its translations
    FileLabel,     // the File menu's caption + ":"
    Mnemonic,      // "&" + message
    MessageSuffix, // message + suffix (the suffix is texts[0])
    PortItems,     // one hint per port item: text + " " + number
    TestReadouts   // one caption per test readout: "Test" + number + text
};

// One table entry. Unused target slots stay empty and produce no output, so a row can address one
// or two objects.
struct Row {
    std::array<std::string_view, 2> targets;
    TextProperty property;
    // The item index, used by Item rows to address one entry of a list. It is 0 for all other
    // rows.
    int item;
    // The per-language texts. Mnemonic rows leave them unused, and MessageSuffix rows use only
    // texts[0], as a suffix for every language.
    Texts texts;
    Compose compose = Compose::None;
    // MsgKeyCount marks a row with no message. Only Mnemonic and MessageSuffix rows read this
    // field.
    MsgKey message = MsgKeyCount;
    // Copied into every entry the row produces. For example, the LabelMonInput rows set it, so
    // their " 1: ---" placeholders are tagged while-disconnected.
    bool onlyWhileDisconnected = false;
    // Copied into each produced entry. The monitor readouts and the test readouts set it.
    bool onlyAtStartUp = false;
};

// Short aliases that keep the table rows readable.
constexpr TextProperty kCaption = TextProperty::Caption;
constexpr TextProperty kHint = TextProperty::Hint;
constexpr TextProperty kItems = TextProperty::Items;
constexpr TextProperty kItem = TextProperty::Item;

// Repeats one text for all four languages, for rows whose wording is the same everywhere.
constexpr Texts Same(std::string_view text) {
    return {text, text, text, text};
}

// Shared by the MenuFile row and by FileLabel composition, so the label always follows the menu
// caption's wording, ampersand included. For example, "&File" gives "&File:".
constexpr Texts kFileMenu = {"&File", "&Datei", "&Fichier", "&Soubor"};

// In the order they are applied. Trailing and doubled blanks belong to the texts.
const std::array kRows = std::to_array<Row>({
    {{"FormHlav"}, kCaption, 0, {}, Compose::WindowTitle},
    {{"LabelSpojeni"},
     kCaption,
     0,
     {"No connection with PC", "Keine Verbindung zum PC", "Pas de connection acec pc",
      "Není spojení s PC"}},
    {{"MenuFile"}, kCaption, 0, kFileMenu},
    {{"LabelFile1"}, kCaption, 0, {}, Compose::FileLabel},
    {{"MenuNew"}, kCaption, 0, {"&New", "&Neu", "&Nouveau", "&Nový"}},
    {{"MenuOpen"}, kCaption, 0, {"&Open", "Ö&ffnen", "&Ouvrir", "&Otevřít"}},
    {{"MenuOpenBackup"},
     kCaption,
     0,
     {"Open &backup...", "Sic&herung öffnen...", "Ouvrir une sauve&garde...",
      "Otevřít &zálohu..."}},
    {{"MenuCompare"},
     kCaption,
     0,
     {"&Compare with file...", "Mit Datei &vergleichen...", "&Comparer avec un fichier...",
      "&Porovnat se souborem..."}},
    {{"MenuSave"}, kCaption, 0, {"&Save", "&Speichern", "&Mèmoriser", "&Uložit"}},
    {{"MenuPrint"}, kCaption, 0, {"&Print", "&Drucken", "&Imprimer", "&Tisk"}},
    {{"MenuRecordLog"},
     kCaption,
     0,
     {"Record &log...", "&Protokoll aufzeichnen...", "&Enregistrer un journal...",
      "Zaznamenávat &jízdu..."}},
    {{"MenuRecordLog", "SpeedButtonLog"},
     kHint,
     0,
     {"Record every monitor frame in a CSV file", "Jeden Monitorwert in eine CSV-Datei schreiben",
      "Enregistrer chaque trame du moniteur dans un fichier CSV",
      "Zapisovat každý snímek monitoru do souboru CSV"}},
    {{"MenuExit"}, kCaption, 0, {"E&xit", "&Beenden", "&Quitter", "&Konec"}},
    {{"MenuCom"}, kCaption, 0, Same("&Com")},
    {{"MenuDevice"}, kCaption, 0, {"&Ignition", "&Zündung", "&Allumage", "&Zapalování"}},
    {{"MenuRead", "ButtonRead"}, kCaption, 0, {}, Compose::Mnemonic, MsgRead},
    {{"MenuVerify", "ButtonVerify"}, kCaption, 0, {}, Compose::Mnemonic, MsgVerify},
    {{"MenuProgram", "ButtonProgram"}, kCaption, 0, {}, Compose::Mnemonic, MsgProgramming},
    {{"MenuTools"}, kCaption, 0, {"Tools", "Werkzeuge", "Outillage", "Pomůcky"}},
    {{"MenuAdvanceMinus"}, kCaption, 0, {" -"}, Compose::MessageSuffix, MsgAdvance},
    {{"MenuAdvancePlus"}, kCaption, 0, {" +"}, Compose::MessageSuffix, MsgAdvance},
    {{"MenuLanguage"}, kCaption, 0, {"&Language", "&Sprache", "&Langue", "&Jazyk"}},
    {{"MenuEnglish"}, kCaption, 0, {"&English", "&Englisch", "&Englais", "&Anglicky"}},
    {{"MenuGerman"}, kCaption, 0, {"&German", "&Deutsch", "&Allemand", "&Německy"}},
    {{"MenuFrench"}, kCaption, 0, {"&French", "&Französisch", "&Francais", "Francouzky"}},
    {{"MenuCzech"}, kCaption, 0, {"&Czech", "&Tschechisch", "&Tchèque", "Če&sky"}},
    {{"MenuHelp"}, kCaption, 0, {"&Help", "&Hilfe", "&Aide", "Nápověda"}},
    {{"MenuContens"}, kCaption, 0, {"&Contents...", "&Inhalt...", "&Contenu", "Obsah"}},
    {{"MenuAbout"},
     kCaption,
     0,
     {"&About...", "&Über Programm...", "&Contenu du programme", "&O programu..."}},
    {{"CheckBoxIgnAll"}, kCaption, 0, {"All", "Alle", "Tous", "Vše"}},
    {{"CheckBoxProgHned"},
     kCaption,
     0,
     {"Programming after change", "Programmieren nach Änderung", "Programmer après modification",
      "Programovat po změně"}},
    {{"CheckBoxZakazCteni"},
     kCaption,
     0,
     {"No Reading", "Lesen verboten", "Lecture interdite", "Zákaz čtení"}},
    {{"LabelAdvance1", "LabelAdvance2"},
     kCaption,
     0,
     {"Advance [°]", "Vorzündung [°]", "Avance [°]", "Předstih [°]"}},
    {{"LabelOmez1"},
     kCaption,
     0,
     {"Start limiter [rpm]", "Startbegrenzer [U/min]", "Limitateur départ [tr/min]",
      "Startovací omezovač [ot/min]"}},
    {{"LabelOmez2"},
     kCaption,
     0,
     {"Limiter [rpm]", "Begrenzer [U/min]", "Limitateur [tr/min]", "Omezovač [ot/min]"}},
    {{"LabelBaseAdv"},
     kCaption,
     0,
     {"Base advance [°]", "Grundvorzündung [°]", "Avance de base [°]", "Základní předstih [°]"}},
    {{"LabelPocetBodu"},
     kCaption,
     0,
     {"Number of items", "Anzahl der Punkte", "Nombre de points", "Počet bodů"}},
    {{"ComboBoxPocPalcu"},
     kItem,
     0,
     {"1 ignition per revolution", "1 Zündung pro Umdrehung", "1 ignition per revolution",
      "1 zápal za otáčku"}},
    {{"ComboBoxPocPalcu"},
     kItem,
     1,
     {"2 ignitions per revolution", "2 Zündungen pro Umdrehung", "2 ignitions per revolution",
      "2 zápaly za otáčku"}},
    {{"ComboBoxPocPalcu"},
     kItem,
     2,
     {"3 ignitions per revolution", "3 Zündungen pro Umdrehung", "3 ignitions per revolution",
      "3 zápaly za otáčku"}},
    {{"ComboBoxPocPalcu"},
     kItem,
     3,
     {"1 ignition per 2 revolutions (camshaft)", "1 Zündung pro 2 Umdrehungen (Nockenwelle)",
      "1 ignition per 2 revolutions (camshaft)", "1 zápal za 2 otáčky (vačkový hřídel)"}},
    {{"LabelRetard"},
     kCaption,
     0,
     {"Retard [°]", "Spätzündung [°]", "Retard [°]", "Snížení předstihu [°]"}},
    {{"LabelLedRazeni"},
     kCaption,
     0,
     {"Gear shift light [rpm]", "Schaltblitz [U/min]", "Voyant de passage [tr/min]",
      "Kontrolka řazení [ot/min]"}},
    {{"CheckBoxRevOutLedRazeni"},
     kCaption,
     0,
     {"Reverse otput polarity", "Umgekehrte Ausgangpolarität", "Reverse otput polarity",
      "Opačná polarita výstupu"}},
    {{"RadioGroupPolarita"},
     kCaption,
     0,
     {"Polarity of CPS:", "Polarität des CPS:", "Polarité CPS:", "Polarita CPS:"}},
    {{"RadioGroupPolarita"},
     kItems,
     0,
     {"Positive\nNegative\nSelfsearch", "Positiv\nNegativ\nAutomatisch",
      "Positif\nNégatif\nAutomatique", "Kladná\nZáporná\nSamohledání"}},
    {{"RadioGroupInput1"}, kCaption, 0, {" 1"}, Compose::MessageSuffix, MsgInput},
    {{"RadioGroupInput2"}, kCaption, 0, {" 2"}, Compose::MessageSuffix, MsgInput},
    {{"LabelMonInput1In"}, kCaption, 0, {" 1: ---"}, Compose::MessageSuffix, MsgInput, true},
    {{"LabelMonInput2In"}, kCaption, 0, {" 2: ---"}, Compose::MessageSuffix, MsgInput, true},
    {{"RadioGroupInput1"},
     kItems,
     0,
     {"Off\nKill switch\nClutch master\nRetard\nStart Limiter",
      "Aus\nNot Aus\nSchaltautomat\nSpätzündung\nStartbegrenzer",
      "Off\nInterrupteur de sécurité\npar embeillage\nRetard à l´allumage\nLimitateur départ",
      "Vypnut\nKill switch\nClutch master\nSnížení předstihu\nStartovací omezovač"}},
    {{"RadioGroupInput2"},
     kItems,
     0,
     {"Off\nBlocking\nClutch master\nRetard\nStart Limiter",
      "Aus\nBlockierung\nSchaltautomat\nSpätzündung\nStartbegrenzer",
      "Off\nBlocage\npar embeillage\nRetard à l´allumage\nLimitateur départ",
      "Vypnut\nBlokování\nClutch master\nSnížení předstihu\nStartovací omezovač"}},
    {{"GroupBoxRpm"},
     kCaption,
     0,
     {"Tachometer output", "Drehzählerausgang", "Tachometer output", "Výstup pro otáčkoměr"}},
    {{"LabelRpmPulsu"},
     kCaption,
     0,
     {"Pulses per revolution", "Pulse pro Umdrehung", "Pulses per revolution",
      "Počet pulsů za otáčku"}},
    {{"LabelRpmKorekce"},
     kCaption,
     0,
     {"Correction [%]", "Korrektion [%]", "Correction [%]", "Korekce [%]"}},
    {{"GroupBoxMonInput"},
     kCaption,
     0,
     {"Input to ground", "Eingang an Masse", "Entrée à la masse", "Vstup na kostru"}},
    {{"LabelRpm1", "LabelRpm2"},
     kHint,
     0,
     {"Round per Minute|Speed - Round per Minute", "Umdrehungen pro Minute", "Tours minute",
      "Otáčky za minutu|Rychlost - Otáčky za minutu"}},
    {{"LabelVerze1"},
     kHint,
     0,
     {"Version of program in ignition", "Programmversion in der Zündung",
      "Version du programme du boitier", "Verze programu v zapalování"}},
    {{"LabelVerze2"},
     kHint,
     0,
     {"Date of program in ignition", "Programmdatum in der Zündung", "Date du programme du boitier",
      "Datum programu v zapalování"}},
    {{"LabelVerze3"},
     kHint,
     0,
     {"Time of program in ignition", "Programmzeit in der Zündung", "Heure du programme du boitier",
      "Čas programu v zapalování"}},
    {{"SpeedButton5", "MenuOpen"},
     kHint,
     0,
     {"Open file with parametrs", "Datei mit Parametern öffnen", "Ouvrir fichier de paramètres",
      "Otevřít soubor s parametry"}},
    {{"SpeedButton6", "MenuNew"},
     kHint,
     0,
     {"Set default parametrs", "Standardparameter einstellen", "Paramètres de base",
      "Nastavit základní parametry"}},
    {{"SpeedButton7", "MenuSave"},
     kHint,
     0,
     {"Save parametrs to file", "Parameter in Datei speichern", "Mémoriser paramètres dans fichier",
      "Uložit parametry do souboru"}},
    {{"SpeedButtonPrint", "MenuPrint"},
     kHint,
     0,
     {"Print parametrs", "Parameter drucken", "Imprimer paramètres", "Tisk parametrů"}},
    {{"ButtonProgram", "MenuProgram"},
     kHint,
     0,
     {"Programing  set parametrs to ignition",
      "Eingestellte Parameter in die Zündung programmieren",
      "Programmer les paramètres dans le boitier",
      "Naprogramování nastavených parametrů do zapalování"}},
    {{"ButtonVerify", "MenuVerify"},
     kHint,
     0,
     {"Compare set parametrs  with parametrs of ignition",
      "Eingestellte Parameter mit der Zündung vergleichen",
      "Comparer les paramètres avec le boitier",
      "Porovnání nastavených parametrů s parametry zapalování"}},
    {{"BitBtnAdvMinus"},
     kHint,
     0,
     {"Take off 1 degree of Advance", "Vorzündung um 1 Grad verringern", "Enlever 1 degré d´avance",
      "Ubrat 1 stupeň předstihu"}},
    {{"BitBtnAdvPlus"},
     kHint,
     0,
     {"Add 1 degree of Advance", "Vorzündung um 1 Grad erhöhen", "Ajouter 1 degré d´avance",
      "Přidat 1 stupeň předstihu"}},
    {{"ButtonRead", "MenuRead"},
     kHint,
     0,
     {"Reading parametrs from ignition", "Parameter aus der Zündung lesen",
      "Lire les paramètres du boitier", "Čtení parametrů ze zapalování"}},
    {{"MenuExit"},
     kHint,
     0,
     {"End of program", "Programm beenden", "Fin du programme", "Konec programu"}},
    {{"MenuLanguage"},
     kHint,
     0,
     {"Set English or German or French or Czech ",
      "wählen sie Englisch, Deutsch, Französisch oder Tschechisch ",
      "installer lange; Englais,Allemand , Francais ou Czech",
      "Nastavení jazyka na angličtinu, němčinu, francozštinu nebo češtinu "}},
    {{"MenuEnglish"}, kHint, 0, Same("Set English menu")},
    {{"MenuGerman"}, kHint, 0, Same("Deutsches Menü")},
    {{"MenuFrench"}, kHint, 0, Same("Installer en Francais ")},
    {{"MenuCzech"}, kHint, 0, Same("Nastavit české menu")},
    {{"CheckBoxProgHned"},
     kHint,
     0,
     {"Programing at once after change", "Sofort nach Änderung programmieren",
      "Programmer dès modification", "Programovat ihned po změně"}},
    {{"MenuCom"},
     kHint,
     0,
     {"Set number of com", "Com-Anschluß festlegen", "installer nombre de com",
      "Nastavení čísla serivého portu (Com) "}},
    {{},
     kHint,
     0,
     {"Set com", "Com-Anschluß auswahl", "installer com", "Nastavení komunikace na port com"},
     Compose::PortItems},
    {{"LabelRpm1", "LabelRpm2"}, kCaption, 0, Same("RPM")},
    {{"LabelClutch1"}, kCaption, 0, Same("Clutch master time [ms]")},
    {{"LabelClutch2"}, kCaption, 0, Same("Clutch master pause [ms]")},
    {{"ComboBoxBike", "ComboBoxPocPalcu"}, kHint, 0, Same("Type of keying")},
    {{"LabelRpm"}, kCaption, 0, Same("RPM = ---"), Compose::None, MsgKeyCount, false, true},
    {{"LabelNapeti"}, kCaption, 0, Same("U = --- [V]"), Compose::None, MsgKeyCount, false, true},
    {{"LabelKillSwitch"},
     kCaption,
     0,
     Same("Kill switch = ---"),
     Compose::None,
     MsgKeyCount,
     false,
     true},
    {{"LabelEeDataErr"},
     kCaption,
     0,
     Same("Programmed data error"),
     Compose::None,
     MsgKeyCount,
     false,
     true},
    {{}, kCaption, 0, Same(" = ---"), Compose::TestReadouts, MsgKeyCount, false, true},
    {{"MenuZpet"}, kCaption, 0, {"Undo", "Zurück", "Undo", "Zpět"}},
    {{"MenuZnovu"}, kCaption, 0, {"Redo", "Wieder", "Redo", "Znovu"}},
});

// The port items' object names, kept alive for the string_views handed out.
constexpr std::array<std::string_view, 10> kPortItems = {
    "MenuCom1", "MenuCom2", "MenuCom3", "MenuCom4", "MenuCom5",
    "MenuCom6", "MenuCom7", "MenuCom8", "MenuCom9", "MenuCom10"};

// Names for the TestReadouts row. Each name receives its own numbered caption.
constexpr std::array<std::string_view, 8> kTestReadouts = {"LabelTest1", "LabelTest2", "LabelTest3",
                                                           "LabelTest4", "LabelTest5", "LabelTest6",
                                                           "LabelTest7", "LabelTest8"};

// The texts placed around kProductName in the window title. English gives "Programming of " +
// product + " unit". The Czech closing text is empty, so the Czech title ends with the product
// name.
constexpr Texts kWindowTitleBefore = {"Programming of ", "Programmierung der ", "Programation de ",
                                      "Programování jednotky "};
constexpr Texts kWindowTitleAfter = {" unit", " Zündbox", " unité", ""};

// Builds the text of one row for an already clamped language index. Composed kinds return early,
// and every other kind falls through to the row's own translation.
std::string RowText(const Row& row, std::size_t language) {
    switch (row.compose) {
    case Compose::WindowTitle:
        // .at throws std::out_of_range for an index of kLanguageCount or more, which is why
        // ControlTexts passes its index through ClampLanguage first.
        return std::string(kWindowTitleBefore.at(language)) + std::string(kProductName) +
               std::string(kWindowTitleAfter.at(language));
    case Compose::FileLabel:
        return std::string(kFileMenu.at(language)) + ":";
    case Compose::Mnemonic:
        // Menu item and button rows that use this rule share the message's wording, with '&' put
        // in front. For example, one row gives MenuRead and ButtonRead the same caption.
        return "&" + MessageText(row.message, static_cast<std::uint8_t>(language));
    case Compose::MessageSuffix:
        // The suffix is texts[0] in every language. For example, RadioGroupInput1 gets MsgInput's
        // text in the chosen language followed by " 1".
        return MessageText(row.message, static_cast<std::uint8_t>(language)) +
               std::string(row.texts[0]);
    case Compose::None:
    case Compose::PortItems:
    case Compose::TestReadouts:
        break;
    }
    // Reached by None, PortItems and TestReadouts. For TestReadouts, Same(" = ---") makes this " =
    // ---" in every language.
    return std::string(row.texts.at(language));
}

} // namespace

std::vector<ControlText> ControlTexts(std::uint8_t languageIndex) {
    // Every per-language lookup below indexes with this value.
    const std::size_t language = ClampLanguage(languageIndex);
    std::vector<ControlText> texts;
    for (const Row& row : kRows) {
        // Computed once per row, even when the row expands into several entries. The port and test
        // expansions only add a number around it.
        const std::string text = RowText(row, language);
        if (row.compose == Compose::PortItems) {
            // Ports are numbered from 1. For example, English gives the hint "Set com 1" on
            // MenuCom1 and "Set com 10" on MenuCom10. These entries are not marked
            // while-disconnected.
            for (std::size_t port = 1; port <= kPortItems.size(); ++port) {
                texts.push_back(
                    {kPortItems.at(port - 1), kHint, 0, text + " " + std::to_string(port), false});
            }
            continue;
        }
        if (row.compose == Compose::TestReadouts) {
            for (std::size_t test = 1; test <= kTestReadouts.size(); ++test) {
                // The number goes between "Test" and the row text, so LabelTest3 gets "Test3 =
                // ---". Each entry is marked start-up only.
                texts.push_back({kTestReadouts.at(test - 1), kCaption, 0,
                                 "Test" + std::to_string(test) + text, false, true});
            }
            continue;
        }
        // Gives one entry per non-empty target with identical text. Entries come out in table
        // order, then in target order within a row, which is the order the table's comment says
        // they are applied.
        for (std::string_view target : row.targets) {
            if (!target.empty()) {
                texts.push_back({target, row.property, row.item, text, row.onlyWhileDisconnected,
                                 row.onlyAtStartUp});
            }
        }
    }
    return texts;
}

const std::string* FindControlText(const std::vector<ControlText>& texts, std::string_view target,
                                   TextProperty property, int item) {
    // A linear search that returns the first match. If a target, property and item appeared twice,
    // the earlier row's text would win.
    for (const ControlText& text : texts) {
        if (text.target == target && text.property == property && text.item == item) {
            // The pointer refers into `texts`. It stays valid only while that vector lives and is
            // not resized.
            return &text.text;
        }
    }
    // nullptr means no entry matches. The caller decides what to do with the object's property
    // then.
    return nullptr;
}

// Splits at the first '|'. "Round per Minute|Speed - Round per Minute" gives "Round per Minute"
// and "Speed - Round per Minute". Any later '|' stays in the second part.
Hint SplitHint(std::string_view hint) {
    const std::size_t bar = hint.find('|');
    if (bar == std::string_view::npos) {
        // With no bar, both parts get the whole hint.
        return {std::string(hint), std::string(hint)};
    }
    return {std::string(hint.substr(0, bar)), std::string(hint.substr(bar + 1))};
}

} // namespace trivox::lang
