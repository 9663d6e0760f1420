#pragma once
// The settings file: one profile section "[FORM_HLAV]" with one "Key=Value" line per setting, in
// a fixed order, CR LF line ends. Written and read by our own code because the key
// "CheckBoxIgnAll->Checked" must stay spelled so and the order must stay fixed. The codec works
// on text in memory; the platform reads and writes the file.

#include <optional>
#include <string>
#include <string_view>

namespace trivox::files {

inline constexpr std::string_view kSettingsSection = "FORM_HLAV";

// What the window keeps between runs. A reader starts from the window's current values, which
// every key found with a valid value replaces (a key that is missing, or an integer key whose
// value is no integer, keeps the current value).
struct StoredSettings {
    int Left = 0;
    int Top = 0;
    int Height = 0;
    int Width = 0;
    int ComPort = 1;
    int Language = 0;
    std::string File;   // the caption of LabelFile2
    std::string IniDir; // CurrentFilePath
    int IgnAll = 0;     // "CheckBoxIgnAll->Checked"
    // The device ComPort meant when it was saved: a number can lead to another device when
    // adapters come and go. Empty when no device was open.
    std::string ComDevice;
};

// The file text: the section line, then Left, Top, Height, Width, ComPort, Language, File,
// IniDir, CheckBoxIgnAll->Checked and ComDevice, each "Key=Value" with CR LF. What `previous`
// (the file as it stands) holds beyond our keys is kept after them: unknown keys of our section,
// then the other sections, with CR LF line ends.
std::string WriteSettingsFile(const StoredSettings& settings, std::string_view previous = {});

// Reads the keys of our section into `settings`. Tolerates LF or CR LF line ends, blanks around
// the key, the '=' and the value, other sections, unknown keys and comment lines (';'). A key
// repeated in the section: the first one counts. Integers are an optional sign and decimal
// digits within the range of int; anything else is not an integer.
void ReadSettingsFile(std::string_view content, StoredSettings& settings);

} // namespace trivox::files
