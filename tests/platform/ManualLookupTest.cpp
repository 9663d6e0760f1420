/*
 * Tests where the manual PDF is looked for. FindManual returns the path from the first listed
 * folder holding a file of that name, passing over a folder that does not exist and a folder named
 * like the manual. ManualFolders lists four folders: first the current directory at the moment of
 * the call, last the share folder beside the program.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/ManualLookup.h"

namespace trivox::test {

using namespace trivox::platform;

namespace {

const QString kManual = QStringLiteral("manual_trivox_de.pdf");

// Lookup only needs the file to exist; a PDF header line is enough.
void WriteFile(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("%PDF-1.4\n");
}

TEST(ManualLookup, TheFirstFolderThatHoldsTheFileWins) {
    struct Case {
        const char* name;
        bool inFirst;
        bool inSecond;
        int expectedFolder; // -1: not found
    };
    const Case cases[] = {
        {"in both", true, true, 0},
        {"in the second only", false, true, 1},
        {"in the first only", true, false, 0},
        {"in none", false, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir first;
        QTemporaryDir second;
        if (c.inFirst) {
            WriteFile(first.filePath(kManual));
        }
        if (c.inSecond) {
            WriteFile(second.filePath(kManual));
        }
        // A folder that does not exist comes first in every case, so it must be passed over
        // quietly.
        const QString found = FindManual(
            kManual, {QStringLiteral("/nonexistent/folder"), first.path(), second.path()});
        const QString expected = c.expectedFolder == 0   ? first.filePath(kManual)
                                 : c.expectedFolder == 1 ? second.filePath(kManual)
                                                         : QString();
        EXPECT_EQ(found, expected);
    }
}

TEST(ManualLookup, AFolderOfThatNameIsNoManual) {
    QTemporaryDir first;
    QTemporaryDir second;
    // A folder carrying the manual's name in the first place must not be returned; the real file
    // in the second folder is.
    ASSERT_TRUE(QDir(first.path()).mkdir(kManual));
    WriteFile(second.filePath(kManual));
    EXPECT_EQ(FindManual(kManual, {first.path(), second.path()}), second.filePath(kManual));
}

TEST(ManualLookup, LooksInTheCurrentDirectoryOfTheMomentFirst) {
    QTemporaryDir folder;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const QStringList folders = ManualFolders();
    // Restores the current directory before any assertion can end the test, so later tests run
    // where they started.
    QDir::setCurrent(before);
    // The application of the tests exists, so the folder beside the program comes last.
    ASSERT_EQ(folders.size(), 4);
    EXPECT_EQ(QDir(folders.at(0)).canonicalPath(), QDir(folder.path()).canonicalPath());
    EXPECT_TRUE(folders.at(1).endsWith("/data")) << folders.at(1).toStdString();
    EXPECT_TRUE(folders.at(2).endsWith("/share/trivox")) << folders.at(2).toStdString();
    EXPECT_EQ(folders.at(3),
              QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/trivox"));
}

} // namespace
} // namespace trivox::test
