/*
 * Builds backup file names from a timestamp, the unit's identification texts and the backup kind,
 * recognises those names again, and chooses which backups to delete. Each name begins with a
 * zero-padded date and time, so sorting names in reverse puts the newest first, and
 * BackupsToRemove relies on that.
 */
#include "files/Backups.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

namespace trivox::files {

namespace {

constexpr std::string_view kExtension = ".ign";
constexpr std::string_view kReadSuffix = "_read";
constexpr std::string_view kBeforeProgramSuffix = "_before-program";
// "2026-12-12_19-45-03"
constexpr std::size_t kTimeLength = 19;

// The unit's texts in a file name: letters, digits, "." and "-" stay; runs of anything else
// (blanks, ":", "/", bytes beyond ASCII) become one "-"; none at either end.
std::string NamePart(std::string_view text) {
    std::string part;
    bool pendingDash = false;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80 && (std::isalnum(byte) != 0 || c == '.' || c == '-')) {
            // The dash is written only before the next kept character and never at the start, so "
            // 5.3.2024 09:07 " becomes "5.3.2024-09-07".
            if (pendingDash && !part.empty()) {
                part.push_back('-');
            }
            pendingDash = false;
            part.push_back(c);
        } else {
            pendingDash = true;
        }
    }
    return part;
}

bool IsDigitAt(std::string_view text, std::size_t at) {
    return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0;
}

} // namespace

std::string BackupFileName(const BackupTime& time, const params::IdentificationTexts& unit,
                           BackupKind kind) {
    std::array<char, 32> stamp{};
    std::snprintf(stamp.data(), stamp.size(), "%04d-%02d-%02d_%02d-%02d-%02d", time.year,
                  time.month, time.day, time.hour, time.minute, time.second);
    std::string name(stamp.data());
    for (const std::string& text : {unit.VersionText, unit.DateText, unit.TimeText}) {
        const std::string part = NamePart(text);
        // Empty identification texts are skipped, so no name gets "__".
        if (!part.empty()) {
            name += "_" + part;
        }
    }
    name += kind == BackupKind::Read ? kReadSuffix : kBeforeProgramSuffix;
    name += kExtension;
    return name;
}

bool IsBackupFileName(std::string_view name) {
    if (name.size() < kTimeLength || !name.ends_with(kExtension)) {
        return false;
    }
    for (std::size_t i = 0; i < kTimeLength; ++i) {
        // Positions 4, 7, 13 and 16 must be '-', position 10 must be '_', and the rest must be
        // digits, matching the snprintf pattern above.
        const bool separator = i == 4 || i == 7 || i == 10 || i == 13 || i == 16;
        if (separator ? name[i] != (i == 10 ? '_' : '-') : !IsDigitAt(name, i)) {
            return false;
        }
    }
    const std::string_view stem = name.substr(0, name.size() - kExtension.size());
    // A second backup in the same second carries "-2", "-3", ... after its kind.
    const std::size_t kindEnd = stem.find_last_not_of("0123456789");
    // For "..._read-2" the last non-digit is the '-' and a digit follows, so "-2" is cut off; for
    // "..._read" the last non-digit is 'd' and the stem stays as it is.
    const std::string_view withoutCount =
        kindEnd != std::string_view::npos && stem[kindEnd] == '-' && kindEnd + 1 < stem.size()
            ? stem.substr(0, kindEnd)
            : stem;
    return withoutCount.ends_with(kReadSuffix) || withoutCount.ends_with(kBeforeProgramSuffix);
}

std::vector<std::string> BackupsToRemove(std::vector<BackupOnDisk> backups) {
    // Foreign files are dropped first, so they never count toward the kept number.
    std::erase_if(backups,
                  [](const BackupOnDisk& backup) { return !IsBackupFileName(backup.name); });
    std::sort(backups.begin(), backups.end(),
              [](const BackupOnDisk& a, const BackupOnDisk& b) { return a.name > b.name; });
    std::vector<std::string> removed;
    // The first kBackupsAlwaysKept names after the descending sort are kept at any age; beyond
    // them, only backups strictly older than kBackupKeepDays are listed.
    for (std::size_t i = kBackupsAlwaysKept; i < backups.size(); ++i) {
        if (backups[i].ageDays > kBackupKeepDays) {
            removed.push_back(backups[i].name);
        }
    }
    return removed;
}

} // namespace trivox::files
