/*
 * Converts StoredSettings to and from the INI-style settings text, working only on strings in
 * memory. Writing emits our section header and the ten keys in kKeys order. It then copies, from
 * the previous text, our section's unknown keys and then every other section, so data outside our
 * keys survives a save. Reading splits the text into lines and tracks which section each line is
 * in. It collects the first value of each key in our section into a map, then applies each key to
 * the target. Lines, SectionName, KeyValue and Trim serve both directions.
 */
#include "files/SettingsFile.h"

#include <array>
#include <charconv>
#include <map>
#include <vector>

namespace trivox::files {

namespace {

// This one constant is used in kKeys, in writing and in reading, so the key's spelling cannot
// drift between them.
constexpr std::string_view kIgnAllKey = "CheckBoxIgnAll->Checked";

// The keys in the order they are written.
constexpr std::array<std::string_view, 10> kKeys = {"Left",     "Top",      "Height", "Width",
                                                    "ComPort",  "Language", "File",   "IniDir",
                                                    kIgnAllKey, "ComDevice"};

// Strips only blank, tab and CR. Other bytes, such as vertical tab, stay part of the text.
std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && blank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Splits at LF and drops one trailing CR, so LF and CR LF endings give the same lines. Empty lines
// in the middle are kept, but a final line end adds no empty last line. For example, "a\r\nb\n"
// gives "a" and "b", and empty content gives no lines.
std::vector<std::string_view> Lines(std::string_view content) {
    std::vector<std::string_view> lines;
    while (!content.empty()) {
        const std::size_t end = content.find('\n');
        std::string_view line = content.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        if (end == std::string_view::npos) {
            break;
        }
        content.remove_prefix(end + 1);
    }
    return lines;
}

// The section name of a line "[NAME]", or nothing when the line is no section line.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    // A section line needs at least "[]", and the name is trimmed inside the brackets. "[ X ]"
    // gives "X", and "[]" gives an empty name.
    if (line.size() < 2 || line.front() != '[' || line.back() != ']') {
        return std::nullopt;
    }
    return Trim(line.substr(1, line.size() - 2));
}

struct Entry {
    std::string_view key;
    std::string_view value;
};

std::optional<Entry> KeyValue(std::string_view line) {
    const std::size_t equals = line.find('=');
    // The comment test uses the trimmed line, so "  ;x=1" is skipped as a comment. A line without
    // '=' is not an entry. "=5" gives an entry with an empty key.
    if (equals == std::string_view::npos || Trim(line).starts_with(';')) {
        return std::nullopt;
    }
    return Entry{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

bool IsOurKey(std::string_view key) {
    for (const std::string_view known : kKeys) {
        if (known == key) {
            return true;
        }
    }
    return false;
}

// from_chars accepts a leading '-' but not a '+', so a '+' is removed here first. "+-5" is
// rejected explicitly, because otherwise from_chars would read "-5". A lone "+" becomes empty text
// and is rejected.
std::optional<int> ParseInteger(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects out-of-range values (result_out_of_range) and trailing characters. For example,
    // "12x" stops before the end and gives nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

void ReadInteger(const std::map<std::string_view, std::string_view>& values, std::string_view key,
                 int& target) {
    const auto found = values.find(key);
    if (found == values.end()) {
        return;
    }
    // A value that is not an integer leaves the target unchanged, just as a missing key does.
    if (const std::optional<int> value = ParseInteger(found->second)) {
        target = *value;
    }
}

void ReadText(const std::map<std::string_view, std::string_view>& values, std::string_view key,
              std::string& target) {
    const auto found = values.find(key);
    if (found != values.end()) {
        // Text keys are not validated, so any value replaces the target. "File=" sets File to
        // empty.
        target = std::string(found->second);
    }
}

// A text with a line end in it (a file name may hold one) cannot be read back as one value: it
// is written empty rather than split into a line the reader would take for another key.
void AppendEntry(std::string& out, std::string_view key, std::string_view value) {
    out.append(key);
    out += '=';
    if (value.find_first_of("\r\n") == std::string_view::npos) {
        out.append(value);
    }
    out += "\r\n";
}

} // namespace

// The ten keys are always written in full from `s`, whatever `previous` holds. Only lines beyond
// them are taken from `previous`.
std::string WriteSettingsFile(const StoredSettings& s, std::string_view previous) {
    std::string out;
    out += '[';
    out.append(kSettingsSection);
    out += "]\r\n";
    AppendEntry(out, "Left", std::to_string(s.Left));
    AppendEntry(out, "Top", std::to_string(s.Top));
    AppendEntry(out, "Height", std::to_string(s.Height));
    AppendEntry(out, "Width", std::to_string(s.Width));
    AppendEntry(out, "ComPort", std::to_string(s.ComPort));
    AppendEntry(out, "Language", std::to_string(s.Language));
    AppendEntry(out, "File", s.File);
    AppendEntry(out, "IniDir", s.IniDir);
    AppendEntry(out, kIgnAllKey, std::to_string(s.IgnAll));
    AppendEntry(out, "ComDevice", s.ComDevice);

    // Whatever else the file held stays: our section's unknown keys here, the other sections
    // after them.
    std::string others;
    // Starts outside our section, so lines before any section header go to the kept remainder.
    bool inOurs = false;
    for (const std::string_view line : Lines(previous)) {
        if (const std::optional<std::string_view> name = SectionName(line)) {
            // Our own header is not copied again, because it is already written. A second
            // [kSettingsSection] block is merged: its unknown keys also follow our keys.
            inOurs = *name == kSettingsSection;
            if (!inOurs) {
                others.append(line);
                others += "\r\n";
            }
            continue;
        }
        if (!inOurs) {
            // Blank lines are dropped only until something has been kept. After that they are
            // kept, so spacing between other sections survives.
            if (!others.empty() || !Trim(line).empty()) { // blank lines at the top go
                others.append(line);
                others += "\r\n";
            }
            continue;
        }
        const std::optional<Entry> entry = KeyValue(line);
        // Our known keys are dropped because their current values were already written. Comments,
        // blank lines and other non-entry lines inside our section are dropped too.
        if (entry && !IsOurKey(entry->key)) {
            out.append(line);
            out += "\r\n";
        }
    }
    // Our section, including its unknown keys, comes first, and the other sections follow.
    return out + others;
}

void ReadSettingsFile(std::string_view content, StoredSettings& s) {
    std::map<std::string_view, std::string_view> values;
    bool inOurs = false;
    // The map holds views into `content`, so it is valid only while this call runs. Every read
    // below copies or parses the values before returning.
    for (const std::string_view line : Lines(content)) {
        if (const std::optional<std::string_view> name = SectionName(line)) {
            inOurs = *name == kSettingsSection;
            continue;
        }
        // Lines outside our section are ignored. Lines in every block named kSettingsSection feed
        // the same map.
        if (const std::optional<Entry> entry = inOurs ? KeyValue(line) : std::nullopt) {
            values.emplace(entry->key, entry->value); // the first one counts
        }
    }
    // Each key is applied on its own. A bad Left does not stop Top or any later key from being
    // read.
    ReadInteger(values, "Left", s.Left);
    ReadInteger(values, "Top", s.Top);
    ReadInteger(values, "Height", s.Height);
    ReadInteger(values, "Width", s.Width);
    ReadInteger(values, "ComPort", s.ComPort);
    ReadInteger(values, "Language", s.Language);
    ReadText(values, "File", s.File);
    ReadText(values, "IniDir", s.IniDir);
    ReadInteger(values, kIgnAllKey, s.IgnAll);
    ReadText(values, "ComDevice", s.ComDevice);
}

} // namespace trivox::files
