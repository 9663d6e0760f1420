#include "lang/Messages.h"

namespace trivox {

namespace {

constexpr std::size_t kLanguages = 4;
using Row = std::array<std::string_view, kLanguages>;

// One row per key, in key order: English, German, French, Czech. Blanks at either end belong to
// the texts.
constexpr std::array<Row, MsgKeyCount> kRows{{
    {"manual_trivox_en.pdf", "manual_trivox_de.pdf", "manual_trivox_fr.pdf",
     "manual_trivox_cz.pdf"}, // MsgManualFile
    {"Program error!", "Programmierfehler!", "Erreur de programmation!",
     "Chyba programování"}, // MsgProgramError
    {"Verify error!", "Vergleichsfehler", "Verifier erreur!",
     "Chyba verifikace!"},                                         // MsgVerifyError
    {"Read error!", "Lesefehler", "Lire erreur!", "Chyba čtení!"}, // MsgReadError
    {"Programing", "Programmieren", "Programmer", "Programování"}, // MsgProgramming
    {"Verify", "Vergleichen", "Vérifier", "Verifikace"},           // MsgVerify
    {"Read", "Lesen", "Lire", "Čtení"},                            // MsgRead
    {"Saving:", "Speichern:", "Mémorisation", "Ukládání:"},        // MsgSaving
    {"Unmatched version of PC and Ignition programs!",
     "Programm der Zündung ist nicht kompatibel mit dem Programm am PC!",
     "Programme du boitier d´alumage non compatible avec programme PC!",
     "Neshodné verze proramu v PC a zapalování!"}, // MsgVersionMismatch
    {"Unmatched version of *.ign file!", "Datei *.ign ist nicht kompatiebel!",
     "Programme du fichier non compatible avec programme PC!",
     "Neshodná verze souboru *.ign!"}, // MsgFileVersionMismatch
    {"Date and time of printing:  ", "Zeitpunkt des Ausdruckes   ",
     "Date et heur de l´imprimé:   ", "Datum a čas tisku:  "},                    // MsgPrintTime
    {"Polarity of CKPS", "Polarität des CKPS", "Polarité CKPS", "Polarita CKPS"}, // MsgPolarity
    {"Positive", "Positiv", "Positif", "Kladná"},                                 // MsgPositive
    {"Negative", "Negativ", "Négatif", "Záporná"},                                // MsgNegative
    {"Com opening error!", "Falscher COM-Anschlußes!", "Erreur connections PC!",
     "Chyba při otevírání portu Com!"}, // MsgComOpenError
    // MsgOpenFileError is composed below.
    {"", "", "", ""},
    {"Do you want default setting?", "Wollen Sie Standardeinstellungen öffnen?",
     "Voulez vous la programation de base?",
     "Chcete nastavit základní hodnoty?"},                                // MsgDefaultQuestion
    {"No reading!", "Lesen verboten!", "Pas axessible!", "Zákaz čtení!"}, // MsgNoReading
    // MsgManualOpenError is composed below.
    {"", "", "", ""},
    {"Advance", "Vorzündung", "Avance", "Předstih"}, // MsgAdvance
    {"Start limiter", "Startbegrenzer", "Limitateur départ",
     "Startovací omezovač"},                            // MsgStartLimiter
    {"Limiter", "Begrenzer", "Limitateur", "Omezovač"}, // MsgLimiter
    {"Gear shift light", "Schaltblitz", "Retard à l´allumage", "Kontrolka řazení"}, // MsgShiftLight
    {"Clutch master", "Schaltautomat", "Clutch master", "Clutch master"}, // MsgClutchMaster
    {"Retard", "Spätzündung", "Retard d´allumage", "Snížení předstihu"},  // MsgRetard
    {"Motor off", "Motor off", "Blocage", "Blokování"},                   // MsgMotorOff
    {"Number of Programing= ", "Programmierungsanzahl= ", "Nombre de programmations= ",
     "Počet programování= "},                                         // MsgProgramCount
    {"Yes", "Ja", "Oui", "Ano"},                                      // MsgYes
    {"No", "Nein", "Non", "Ne"},                                      // MsgNo
    {"Pick-up (CPS)", "Geber(CPS)", "Capteur(CPS)", "Snímač (CPS)"},  // MsgPickup
    {" is running", " läuft", " fonctionne", " pracuje"},             // MsgRunning
    {" no signal", " kein Signal", " pas de signal", " bez signálu"}, // MsgNoSignal
    {"Input", "Eingang", "Entrée", "Vstup"},                          // MsgInput
    {"Basic", "Grund", "De base", "Základní"},                        // MsgBasic
}};

constexpr Row kOpenFileErrorBase = {"Open file error", "Fehler beim öffnen der Datei",
                                    "Erreur ouvertur fichier", "Chyba při otevírání souboru"};

std::size_t Clamp(std::uint8_t languageIndex) {
    return languageIndex < kLanguages ? languageIndex : 0;
}

} // namespace

std::string MessageText(MsgKey key, std::uint8_t languageIndex) {
    const std::size_t language = Clamp(languageIndex);
    switch (key) {
    case MsgOpenFileError:
        return std::string(kOpenFileErrorBase.at(language)) + "!";
    case MsgManualOpenError:
        return std::string(kOpenFileErrorBase.at(language)) + " " +
               std::string(kRows.at(MsgManualFile).at(language)) + " !";
    default:
        return std::string(kRows.at(key).at(language));
    }
}

void MessageTable::Apply(std::uint8_t languageIndex) {
    language_ = static_cast<std::uint8_t>(Clamp(languageIndex));
    for (std::size_t key = 0; key < MsgKeyCount; ++key) {
        texts_.at(key) = MessageText(static_cast<MsgKey>(key), language_);
    }
}

} // namespace trivox
