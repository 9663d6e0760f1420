/*
 * Holds every message in four languages and hands out one language's texts. kRows keeps one row of
 * four string views per MsgKey, in enum order, so a key indexes its row directly. MessageText
 * picks one text by key and language and builds the two keys whose rows are blank from
 * kOpenFileErrorBase. MessageTable::Apply fills its array with every key's text for one language.
 * Both routes pass the language through Clamp first, and both index with at(), so a key at or past
 * MsgKeyCount throws std::out_of_range instead of reading outside the table.
 */
#include "lang/Messages.h"

#include "params/Session.h"

namespace trivox::lang {

using namespace trivox::params;

namespace {

using Row = std::array<std::string_view, kLanguageCount>;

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
    {"Gear shift light", "Schaltblitz", "Témoin de changement de rapport",
     "Kontrolka řazení"},                                                 // MsgShiftLight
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
    {"Saving not confirmed: check the unit before riding",
     "Speichern nicht bestätigt: Zündung vor der Fahrt prüfen",
     "Mémorisation non confirmée : vérifiez le boîtier avant de rouler",
     "Uložení nepotvrzeno: před jízdou zkontrolujte zapalování"}, // MsgSavingUnconfirmed
    {"Unit silent while saving: check the unit before riding",
     "Zündung antwortet beim Speichern nicht: Zündung vor der Fahrt prüfen",
     "Le boîtier ne répond plus pendant la mémorisation : vérifiez-le avant de rouler",
     "Zapalování při ukládání neodpovídá: před jízdou je zkontrolujte"}, // MsgSavingUnitSilent
    {"Saving stopped: check the unit before riding",
     "Speichern steht still: Zündung vor der Fahrt prüfen",
     "La mémorisation n'avance plus : vérifiez le boîtier avant de rouler",
     "Ukládání se zastavilo: před jízdou zkontrolujte zapalování"}, // MsgSavingStalled
    {"The connection to the port was lost.", "Die Verbindung zum Anschluss wurde unterbrochen.",
     "La connexion au port a été perdue.", "Spojení s portem bylo přerušeno."}, // MsgPortLost
    {"Simulated unit", "Simulierte Zündung", "Boîtier simulé",
     "Simulované zapalování"}, // MsgSimulatedUnit
    {"Connect to the virtual unit built into this tool",
     "Mit der in dieses Programm eingebauten virtuellen Zündung verbinden",
     "Se connecter au boîtier virtuel intégré à ce programme",
     "Připojit k virtuálnímu zapalování vestavěnému v tomto programu"}, // MsgSimulatedUnitHint
    {"Com %1 has no device on this computer.", "Com %1 hat auf diesem Computer kein Gerät.",
     "Com %1 n'a aucun périphérique sur cet ordinateur.",
     "Com %1 nemá na tomto počítači žádné zařízení."},                  // MsgComNoDevice
    {"(not present)", "(nicht vorhanden)", "(absent)", "(nepřítomno)"}, // MsgComDeviceMissing
    {"%1 is in use by another program; close that program and choose the port again.",
     "%1 wird von einem anderen Programm benutzt; schließen Sie es und wählen Sie den Anschluss "
     "erneut.",
     "%1 est utilisé par un autre programme ; fermez-le et choisissez de nouveau le port.",
     "%1 používá jiný program; zavřete jej a zvolte port znovu."}, // MsgPortBusy
    {"You are not allowed to use %1.", "Sie dürfen %1 nicht benutzen.",
     "Vous n'avez pas le droit d'utiliser %1.",
     "Nemáte oprávnění používat %1."}, // MsgPortNotAllowed
    {"Add your user to the group \"%1\" that owns it (sudo usermod -aG %1 $USER) and log in "
     "again.",
     "Fügen Sie Ihren Benutzer der Gruppe \"%1\" hinzu, der es gehört (sudo usermod -aG %1 "
     "$USER), und melden Sie sich neu an.",
     "Ajoutez votre utilisateur au groupe \"%1\" qui le possède (sudo usermod -aG %1 $USER) "
     "puis reconnectez-vous.",
     "Přidejte svého uživatele do skupiny \"%1\", která jej vlastní (sudo usermod -aG %1 "
     "$USER), a znovu se přihlaste."}, // MsgPortJoinGroup
    {"Serial adapters usually belong to the group \"dialout\" (sudo usermod -aG dialout $USER, "
     "then log in again); for a device owned by root, add a udev rule that gives it to that group.",
     "Serielle Adapter gehören meist der Gruppe \"dialout\" (sudo usermod -aG dialout $USER, "
     "dann neu anmelden); für ein Gerät von root legen Sie eine udev-Regel an, die es dieser "
     "Gruppe gibt.",
     "Les adaptateurs série appartiennent d'habitude au groupe \"dialout\" (sudo usermod -aG "
     "dialout $USER, puis reconnectez-vous) ; pour un périphérique de root, ajoutez une règle "
     "udev qui le donne à ce groupe.",
     "Sériové adaptéry obvykle patří skupině \"dialout\" (sudo usermod -aG dialout $USER, pak "
     "se znovu přihlaste); pro zařízení patřící rootovi přidejte pravidlo udev, které jej této "
     "skupině přidělí."}, // MsgPortUdevRule
    {"Unable to write to %1", "Schreiben nicht möglich: %1", "Impossible d'écrire %1",
     "Nelze zapsat do %1"}, // MsgSettingsWriteError
    {"Com %1 now means %2; the saved device %3 was opened.",
     "Com %1 bedeutet jetzt %2; das gespeicherte Gerät %3 wurde geöffnet.",
     "Com %1 désigne maintenant %2 ; le périphérique enregistré %3 a été ouvert.",
     "Com %1 nyní znamená %2; bylo otevřeno uložené zařízení %3."}, // MsgPortDeviceMoved
    {"The saved device %1 of Com %2 is missing; %3 was opened.",
     "Das gespeicherte Gerät %1 von Com %2 fehlt; %3 wurde geöffnet.",
     "Le périphérique enregistré %1 de Com %2 est absent ; %3 a été ouvert.",
     "Uložené zařízení %1 portu Com %2 chybí; bylo otevřeno %3."}, // MsgPortDeviceGone
    {"The file holds values the window had to change:",
     "Die Datei enthält Werte, die das Fenster ändern musste:",
     "Le fichier contient des valeurs que la fenêtre a dû changer :",
     "Soubor obsahuje hodnoty, které okno muselo změnit:"}, // MsgFileFindings
    {"No printer: the sheet was saved as %1", "Kein Drucker: das Blatt wurde als %1 gespeichert",
     "Pas d'imprimante : la feuille a été enregistrée sous %1",
     "Žádná tiskárna: list byl uložen jako %1"}, // MsgPrintedToPdf
    {"Printing failed: %1", "Drucken fehlgeschlagen: %1", "Échec de l'impression : %1",
     "Tisk selhal: %1"},                                                  // MsgPrintError
    {"Point %1", "Punkt %1", "Point %1", "Bod %1"},                       // MsgCurvePoint
    {"Byte %1", "Byte %1", "Octet %1", "Bajt %1"},                        // MsgImageByte
    {"Differences", "Unterschiede", "Différences", "Rozdíly"},            // MsgDifferences
    {"Field", "Feld", "Champ", "Položka"},                                // MsgDiffField
    {"On screen", "Am Bildschirm", "À l'écran", "Na obrazovce"},          // MsgDiffOnScreen
    {"In the unit", "In der Zündung", "Dans le boîtier", "V zapalování"}, // MsgDiffInUnit
    {"In the file", "In der Datei", "Dans le fichier", "V souboru"},      // MsgDiffInFile
    {"These fields differ between the screen and the unit:",
     "Diese Felder sind am Bildschirm und in der Zündung verschieden:",
     "Ces champs diffèrent entre l'écran et le boîtier :",
     "Tyto položky se na obrazovce a v zapalování liší:"}, // MsgVerifyDiffers
    {"The unit's set was not valid. The tool corrected these fields, so the unit still holds "
     "the values on the right until you program it:",
     "Der Parametersatz der Zündung war ungültig. Das Programm hat diese Felder korrigiert; die "
     "Zündung hält die rechten Werte, bis Sie sie programmieren:",
     "Les paramètres du boîtier n'étaient pas valides. Le programme a corrigé ces champs ; le "
     "boîtier garde les valeurs de droite jusqu'à sa programmation :",
     "Parametry v zapalování nebyly platné. Program opravil tyto položky; zapalování drží "
     "hodnoty vpravo, dokud jej nenaprogramujete:"}, // MsgReadCorrected
    {"Click to see what differs", "Klicken Sie, um die Unterschiede zu sehen",
     "Cliquez pour voir les différences",
     "Klikněte pro zobrazení rozdílů"}, // MsgShowDifferencesHint
    {"The set on screen and the file are the same.",
     "Der Parametersatz am Bildschirm und die Datei sind gleich.",
     "Les paramètres à l'écran et le fichier sont identiques.",
     "Parametry na obrazovce a v souboru jsou stejné."}, // MsgNoDifferences
    {"The backup of the unit's set could not be written; transfers go on without it.",
     "Die Sicherung des Parametersatzes der Zündung konnte nicht geschrieben werden; die "
     "Übertragungen gehen ohne sie weiter.",
     "La sauvegarde des paramètres du boîtier n'a pas pu être écrite ; les transferts continuent "
     "sans elle.",
     "Zálohu parametrů zapalování nelze zapsat; přenosy pokračují bez ní."}, // MsgBackupFailed
    {"Recording log %1:%2", "Protokoll läuft %1:%2", "Journal en cours %1:%2",
     "Záznam jízdy %1:%2"}, // MsgRecordingRideLog
    {"The log was stopped: a row could not be written. The rows before it are in the file.",
     "Das Protokoll wurde beendet: eine Zeile konnte nicht geschrieben werden. Die Zeilen davor "
     "stehen in der Datei.",
     "Le journal a été arrêté : une ligne n'a pas pu être écrite. Les lignes précédentes sont "
     "dans le fichier.",
     "Záznam byl ukončen: řádek nelze zapsat. Předchozí řádky jsou v souboru."}, // MsgRideLogStopped
    {"connected", "verbunden", "connecté", "připojeno"},                         // MsgLinkConnected
    {"unit silent", "Zündung antwortet nicht", "le boîtier ne répond pas",
     "zapalování neodpovídá"}, // MsgLinkUnitSilent
    {"port lost, reconnecting", "Anschluss verloren, verbinde erneut",
     "port perdu, reconnexion en cours", "port ztracen, znovu se připojuje"}, // MsgLinkReconnecting
    {"simulated unit", "simulierte Zündung", "boîtier simulé",
     "simulované zapalování"}, // MsgLinkSimulated
    {"no port open", "kein Anschluss geöffnet", "aucun port ouvert",
     "žádný port není otevřen"}, // MsgLinkNoPort
    {"The port is back: %1", "Der Anschluss ist wieder da: %1", "Le port est de retour : %1",
     "Port je opět připojen: %1"}, // MsgPortBack
    {"Found again as %1", "Wiedergefunden als %1", "Retrouvé sous le nom %1",
     "Znovu nalezen jako %1"}, // MsgPortStableName
    {"Last try: %1", "Letzter Versuch: %1", "Dernier essai : %1",
     "Poslední pokus: %1"}, // MsgReconnectProblem
    {"not a regular file (a device or a pipe)",
     "keine gewöhnliche Datei (ein Gerät oder eine Pipe)",
     "pas un fichier ordinaire (un périphérique ou un tube)",
     "není obyčejný soubor (zařízení nebo roura)"}, // MsgNotARegularFile
}};

// The first half of both composed file-error messages, one text per language in row order. It
// lives outside kRows because the rows of MsgOpenFileError and MsgManualOpenError hold only
// blanks, and MessageText never returns those blanks for these two keys. Keeping this one base
// means the plain variant and the manual variant always share the same wording in each language.
constexpr Row kOpenFileErrorBase = {"Open file error", "Fehler beim öffnen der Datei",
                                    "Erreur ouvertur fichier", "Chyba při otevírání souboru"};

// Passes the incoming index to ClampLanguage and widens the result to std::size_t, the type
// Row::at takes. MessageText and Apply both call it before they touch a row, so neither works with
// the raw argument.
std::size_t Clamp(std::uint8_t languageIndex) {
    return ClampLanguage(languageIndex);
}

} // namespace

// Returns a new std::string copied from the table's view, so the caller owns its text and the
// constexpr table itself is never handed out. The two composed keys are caught first; every other
// key copies its cell as it stands.
std::string MessageText(MsgKey key, std::uint8_t languageIndex) {
    const std::size_t language = Clamp(languageIndex);
    switch (key) {
    // Example: English gives "Open file error" followed by "!", that is "Open file error!"; German
    // gives "Fehler beim öffnen der Datei!". The blank row stored under this key is never read.
    case MsgOpenFileError:
        return std::string(kOpenFileErrorBase.at(language)) + "!";
    // Example: English joins the base, a blank, the manual's file name from the MsgManualFile row
    // and " !", giving "Open file error manual_trivox_en.pdf !"; the blank before the final mark
    // is part of the text. The file name is taken from the same language column, so each language
    // names its own manual.
    case MsgManualOpenError:
        return std::string(kOpenFileErrorBase.at(language)) + " " +
               std::string(kRows.at(MsgManualFile).at(language)) + " !";
    // Any other key copies its cell unchanged. A cell containing "%1" or "%2" comes back with the
    // markers still in it, for the caller to fill in. For MsgKeyCount itself, or any larger value,
    // kRows.at throws.
    default:
        return std::string(kRows.at(key).at(language));
    }
}

// Rewrites every slot in place for the new language. The string objects in texts_ stay the same,
// so a reference taken earlier from Text or operator[] stays valid after this call and reads the
// new language. Its old content is gone. Calling Apply twice with the same index leaves the same
// texts.
void MessageTable::Apply(std::uint8_t languageIndex) {
    // language_ is stored in its clamped form before the loop. LanguageIndex therefore reports the
    // column this call actually used, not the raw argument.
    language_ = static_cast<std::uint8_t>(Clamp(languageIndex));
    // Walks the keys by number, from 0 to MsgKeyCount - 1, and casts each number back to MsgKey.
    // This relies on the enum running without gaps from zero, which its declaration without
    // explicit values gives. Every slot is rebuilt, the composed ones included, so none keeps a
    // text from the previous language.
    for (std::size_t key = 0; key < MsgKeyCount; ++key) {
        // Passes the already clamped language_, so MessageText clamps a second time. The
        // composition rules live only in MessageText, which keeps the stored table identical to
        // direct lookups.
        texts_.at(key) = MessageText(static_cast<MsgKey>(key), language_);
    }
}

} // namespace trivox::lang
