// The backups' names and which old ones may go.

#include <gtest/gtest.h>

#include "files/Backups.h"

namespace trivox::test {

using namespace trivox::files;

namespace {

TEST(Backups, NamesCarryTimeUnitAndKindAndAreKnownAgain) {
    struct Case {
        params::IdentificationTexts unit;
        BackupKind kind;
        std::string name;
    };
    const Case cases[] = {
        {{"TRX12", " 5. 3.2024", "09:07"},
         BackupKind::Read,
         "2026-12-02_07-05-09_TRX12_5.-3.2024_09-07_read.ign"},
        {{"TRX 12/b\xE9", "", ""},
         BackupKind::BeforeProgram,
         "2026-12-02_07-05-09_TRX-12-b_before-program.ign"},
        {{}, BackupKind::Read, "2026-12-02_07-05-09_read.ign"},
    };
    for (const Case& c : cases) {
        const std::string name = BackupFileName({2026, 12, 2, 7, 5, 9}, c.unit, c.kind);
        EXPECT_EQ(name, c.name);
        EXPECT_TRUE(IsBackupFileName(name));
    }
    for (const char* other : {"bike.ign", "2026-12-02_07-05-09_read.txt",
                              "2026-12-02 07-05-09_read.ign", "2026-12-02_07-05-09_TRX12.ign"}) {
        EXPECT_FALSE(IsBackupFileName(other)) << other;
    }
    EXPECT_TRUE(IsBackupFileName("2026-12-02_07-05-09_read-2.ign"));
}

TEST(Backups, OnlyOldOnesBeyondTheNewest200GoAndNeverAFileOfTheUser) {
    std::vector<BackupOnDisk> backups;
    // 250 backups, one a day back from today: day 0 is the newest.
    for (int day = 0; day < 250; ++day) {
        const int age = day * 2; // the older half is over a year old
        const std::string stamp = std::to_string(3000 - day);
        backups.push_back({stamp + "-01-01_00-00-00_read.ign", age});
    }
    backups.push_back({"bike.ign", 9999});
    const std::vector<std::string> removed = BackupsToRemove(backups);
    // Beyond the newest 200 are days 200..249, ages 400..498: all over 365 days.
    ASSERT_EQ(removed.size(), 50U);
    EXPECT_EQ(removed.front(), "2800-01-01_00-00-00_read.ign");
    EXPECT_EQ(removed.back(), "2751-01-01_00-00-00_read.ign");

    backups.resize(210);           // days 200..209 are 400..418 days old, still removed
    backups.at(205).ageDays = 100; // a young one beyond the newest 200 stays
    EXPECT_EQ(BackupsToRemove(backups).size(), 9U);
}

} // namespace
} // namespace trivox::test
