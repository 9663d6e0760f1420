#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

#include "platform/AtomicFile.h"

namespace trivox::test {
namespace {

void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(WriteFileAtomically, CreatesAndReplacesWholeFiles) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("curve.ign"));

    const FileWriteResult created = WriteFileAtomically(path, "first\r\n");
    ASSERT_TRUE(created.ok) << created.reason.toStdString();
    EXPECT_EQ(Contents(path), "first\r\n");

    const QByteArray longer(100000, 'x');
    ASSERT_TRUE(WriteFileAtomically(path, longer).ok);
    EXPECT_EQ(Contents(path), longer);

    ASSERT_TRUE(WriteFileAtomically(path, "").ok);
    EXPECT_EQ(Contents(path), QByteArray());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"curve.ign"});
}

TEST(WriteFileAtomically, AMissingFolderGivesAReason) {
    const QTemporaryDir folder;
    const FileWriteResult failed =
        WriteFileAtomically(folder.filePath(QStringLiteral("gone/curve.ign")), "data");
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.reason.isEmpty());
}

// A small file system of its own, so a full or read-only disk can be made for real. Mounting
// needs root (or CAP_SYS_ADMIN); without it the tests that need one are skipped.
class SmallDisk : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        const QByteArray where = QFile::encodeName(folder.path());
        if (mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k") != 0) {
            GTEST_SKIP() << "cannot mount a small tmpfs here: " << std::strerror(errno);
        }
        mounted = true;
        oldFile = folder.filePath(QStringLiteral("curve.ign"));
        Put(oldFile, oldContents);
    }

    void TearDown() override {
        if (mounted) {
            umount2(QFile::encodeName(folder.path()).constData(), MNT_DETACH);
        }
    }

    void MakeReadOnly() {
        const QByteArray where = QFile::encodeName(folder.path());
        ASSERT_EQ(mount("tmpfs", where.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"), 0)
            << std::strerror(errno);
    }

    void ExpectOldFileAlone() {
        EXPECT_EQ(Contents(oldFile), oldContents);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"curve.ign"})
            << "no temporary file is left behind";
    }

    QTemporaryDir folder;
    bool mounted = false;
    QString oldFile;
    const QByteArray oldContents = "TRIVOX 46\r\nRpmAdv1 10\r\n";
};

TEST_F(SmallDisk, AFullDiskLeavesTheOldFileIntact) {
    const QByteArray tooLarge(qsizetype{1024} * 1024, 'x');
    const FileWriteResult failed = WriteFileAtomically(oldFile, tooLarge);
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.reason.isEmpty());
    ExpectOldFileAlone();

    ASSERT_TRUE(WriteFileAtomically(oldFile, "fits\r\n").ok) << "the disk is usable afterwards";
    EXPECT_EQ(Contents(oldFile), "fits\r\n");
}

TEST_F(SmallDisk, AnUnwritableFolderGivesTheSystemsReason) {
    MakeReadOnly();
    const FileWriteResult failed = WriteFileAtomically(oldFile, "new contents");
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.reason.isEmpty());
    ExpectOldFileAlone();
}

TEST(ReadWholeFile, ReadsAFileOrSaysWhyNot) {
    const QTemporaryDir folder;
    const QString present = folder.filePath(QStringLiteral("curve.ign"));
    Put(present, QByteArray("TRIVOX\0 46\r\n", 12));

    const FileReadResult read = ReadWholeFile(present);
    ASSERT_TRUE(read.ok) << read.reason.toStdString();
    EXPECT_EQ(read.bytes, QByteArray("TRIVOX\0 46\r\n", 12));

    struct Case {
        const char* name;
        QString path;
        qint64 maxSize;
        const char* reasonHas;
    };
    const Case failures[] = {
        {"missing", folder.filePath(QStringLiteral("none.ign")), kMaxReadFileSize, "No such file"},
        {"a folder", folder.path(), kMaxReadFileSize, "folder"},
        {"larger than allowed", present, 11, "larger than 11 bytes"},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.name);
        const FileReadResult failed = ReadWholeFile(c.path, c.maxSize);
        EXPECT_FALSE(failed.ok);
        EXPECT_TRUE(failed.bytes.isEmpty());
        EXPECT_TRUE(failed.reason.contains(QString::fromUtf8(c.reasonHas)))
            << failed.reason.toStdString();
    }
}

} // namespace
} // namespace trivox::test
