#pragma once
// Automatic backups of what a unit held: their file names, and which old ones may go. A name
// starts with the local date and time, so that names sort as the backups were made.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "params/Identification.h"

namespace trivox::files {

struct BackupTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// Why the backup was made.
enum class BackupKind : std::uint8_t {
    Read,          // the set a Read took from the unit
    BeforeProgram, // the set the unit held before a Program replaced it
};

// "2026-12-12_19-45-03_TRX12_5.3.2024_09-07_read.ign": the time, the unit's program version,
// date and time, and the kind. Characters a file name should not hold become "-"; an empty
// identification is left out.
std::string BackupFileName(const BackupTime& time, const params::IdentificationTexts& unit,
                           BackupKind kind);

// Whether a name is one of ours (a file the user put into the folder is never removed).
bool IsBackupFileName(std::string_view name);

inline constexpr std::size_t kBackupsAlwaysKept = 200;
inline constexpr int kBackupKeepDays = 365;

struct BackupOnDisk {
    std::string name;
    int ageDays = 0;
};

// The backups that may be removed: beyond the newest 200 (by name) those older than a year.
// Names that are not ours are never listed.
std::vector<std::string> BackupsToRemove(std::vector<BackupOnDisk> backups);

} // namespace trivox::files
