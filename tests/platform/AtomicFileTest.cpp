/*
 * Tests the platform file helpers against real file systems. WriteFileAtomically must create,
 * replace or empty a file as a whole, and when it fails it must leave the old file and no
 * temporary behind. ReadWholeFile must return every byte, or a reason and no bytes.
 * WhyPathIsNotWritable must judge a path without touching it. The fixtures build the awkward
 * targets for real: SmallDisk mounts a 64k tmpfs over a temporary folder to run out of space or go
 * read-only, Fifo makes a named pipe fed by a writer thread, and DeviceNodes makes character
 * devices with mknod; the ones needing root skip when mount or mknod fails.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

#include "platform/AtomicFile.h"

namespace trivox::test {

using namespace trivox::platform;

namespace {

// Fails the current test if the file cannot be opened or not every byte is written. An ASSERT in a
// void helper returns only from this helper, so the calling test goes on.
void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Gives the marker "<missing>" when the file cannot be opened, so a comparison with expected
// contents fails visibly instead of matching an empty result.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Three writes to one path: a short file, a 100000-byte one that replaces it, then an empty one.
// The final listing shows only curve.ign, so no temporary sibling survives a successful write.
TEST(WriteFileAtomically, CreatesAndReplacesWholeFiles) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("curve.ign"));

    const FileWriteResult created = WriteFileAtomically(path, "first\r\n");
    ASSERT_TRUE(created.ok) << created.reason.toStdString();
    EXPECT_EQ(Contents(path), "first\r\n");

    const QByteArray longer(100000, 'x');
    ASSERT_TRUE(WriteFileAtomically(path, longer).ok);
    EXPECT_EQ(Contents(path), longer);

    // Writing zero bytes must still succeed and leave an empty file, not remove the old one.
    ASSERT_TRUE(WriteFileAtomically(path, "").ok);
    EXPECT_EQ(Contents(path), QByteArray());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"curve.ign"});
}

// The folder "gone" is never made, so the write cannot start; only a non-empty reason is required,
// not its wording.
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
    // Mounts the tmpfs over the temporary folder itself and then writes the old file into the new
    // mount. When the mount fails, GTEST_SKIP ends SetUp and the test body does not run.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        const QByteArray where = QFile::encodeName(folder.path());
        if (mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k") != 0) {
            GTEST_SKIP() << "cannot mount a small tmpfs here: " << std::strerror(errno);
        }
        // Set only after a successful mount, so TearDown never unmounts a folder that was not
        // mounted.
        mounted = true;
        oldFile = folder.filePath(QStringLiteral("curve.ign"));
        Put(oldFile, oldContents);
    }

    void TearDown() override {
        if (mounted) {
            // MNT_DETACH unmounts lazily, so the mount goes even if something inside is still
            // open, and QTemporaryDir can then remove the folder beneath.
            umount2(QFile::encodeName(folder.path()).constData(), MNT_DETACH);
        }
    }

    // Remounts the same tmpfs read-only, keeping its contents: the old file stays readable while
    // nothing new can be created beside it.
    void MakeReadOnly() {
        const QByteArray where = QFile::encodeName(folder.path());
        ASSERT_EQ(mount("tmpfs", where.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"), 0)
            << std::strerror(errno);
    }

    // Hidden files are listed too, so a dot-named temporary left by a failed write would also show
    // up.
    void ExpectOldFileAlone() {
        EXPECT_EQ(Contents(oldFile), oldContents);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"curve.ign"})
            << "no temporary file is left behind";
    }

    QTemporaryDir folder;
    bool mounted = false;
    QString oldFile;
    // What SetUp writes into curve.ign before each test; the failure tests compare against it byte
    // for byte.
    const QByteArray oldContents = "TRIVOX 46\r\nRpmAdv1 10\r\n";
};

TEST_F(SmallDisk, AFullDiskLeavesTheOldFileIntact) {
    // qsizetype{1024} keeps the product in the size type: 1024 * 1024 = 1048576 bytes, sixteen
    // times the 64k disk.
    const QByteArray tooLarge(qsizetype{1024} * 1024, 'x');
    const FileWriteResult failed = WriteFileAtomically(oldFile, tooLarge);
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.reason.isEmpty());
    ExpectOldFileAlone();

    // A small write after the failure shows that the failed attempt gave its space back.
    ASSERT_TRUE(WriteFileAtomically(oldFile, "fits\r\n").ok) << "the disk is usable afterwards";
    EXPECT_EQ(Contents(oldFile), "fits\r\n");
}

TEST_F(SmallDisk, AnUnwritableFolderGivesTheSystemsReason) {
    // Once read-only, the folder accepts no new file, so the write must fail before curve.ign is
    // touched.
    MakeReadOnly();
    const FileWriteResult failed = WriteFileAtomically(oldFile, "new contents");
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.reason.isEmpty());
    ExpectOldFileAlone();
}

TEST(ReadWholeFile, ReadsAFileOrSaysWhyNot) {
    const QTemporaryDir folder;
    const QString present = folder.filePath(QStringLiteral("curve.ign"));
    // The explicit length 12 keeps the \0 and the bytes after it, which the literal alone would
    // cut off at the NUL; the read must therefore go by length.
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
    // The third case sets the limit to 11, one byte under the 12-byte file, and the reason must
    // name that limit.
    const Case failures[] = {
        {"missing", folder.filePath(QStringLiteral("none.ign")), kMaxReadFileSize, "No such file"},
        {"a folder", folder.path(), kMaxReadFileSize, "folder"},
        {"larger than allowed", present, 11, "larger than 11 bytes"},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.name);
        const FileReadResult failed = ReadWholeFile(c.path, c.maxSize);
        EXPECT_FALSE(failed.ok);
        // A failed read must hand back no partial bytes at all.
        EXPECT_TRUE(failed.bytes.isEmpty());
        EXPECT_TRUE(failed.reason.contains(QString::fromUtf8(c.reasonHas)))
            << failed.reason.toStdString();
    }
}

// Devices and pipes: their size says nothing, and they must never be replaced by a file.

bool IsCharacterDevice(const QString& path) {
    // stat follows symbolic links, so a link to a device counts as the device; a failed stat
    // counts as not a device.
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISCHR(info.st_mode);
}

bool IsFifo(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

TEST(ReadWholeFile, ADeviceThatNeverEndsIsRefusedAtTheLimit) {
    // /dev/zero reports size 0 yet never ends, so only the read limit stops it, and the reason
    // must name kMaxReadFileSize.
    const FileReadResult zero = ReadWholeFile(QStringLiteral("/dev/zero"));
    EXPECT_FALSE(zero.ok);
    EXPECT_TRUE(zero.bytes.isEmpty());
    EXPECT_TRUE(zero.reason.contains(QStringLiteral("larger than %1 bytes").arg(kMaxReadFileSize)))
        << zero.reason.toStdString();

    // /dev/null also reports size 0 but ends at once, so it must read as an empty success.
    const FileReadResult empty = ReadWholeFile(QStringLiteral("/dev/null"));
    ASSERT_TRUE(empty.ok) << empty.reason.toStdString();
    EXPECT_TRUE(empty.bytes.isEmpty());
}

// A FIFO in a folder of its own, fed by a writer thread in pieces.
class Fifo : public testing::Test {
  protected:
    // Opening the FIFO for reading blocks until a writer opens it, so a test calls Feed before
    // reading.
    void SetUp() override {
        path = folder.filePath(QStringLiteral("pipe.ign"));
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << std::strerror(errno);
    }
    // Joins the writer so the thread never outlives the path it uses; destroying a joinable
    // std::thread would end the process.
    void TearDown() override {
        if (writer.joinable()) {
            writer.join();
        }
    }
    // Sends the bytes in pieces of seven, so the reader sees many short reads. For 200 bytes that
    // is 28 pieces of 7 at offsets 0 to 189, then 4 bytes at offset 196.
    void Feed(const QByteArray& bytes) {
        writer = std::thread([this, bytes] {
            // A reader that stops early must give this thread EPIPE, not end the process.
            sigset_t pipeSignal;
            sigemptyset(&pipeSignal);
            sigaddset(&pipeSignal, SIGPIPE);
            // pthread_sigmask blocks SIGPIPE for this thread only; the write then fails with EPIPE
            // instead.
            pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY);
            for (qsizetype at = 0; fd >= 0 && at < bytes.size(); at += 7) {
                if (::write(fd, bytes.constData() + at, std::min<qsizetype>(7, bytes.size() - at)) <
                    0) {
                    break; // the reader gave up: the rest is not wanted
                }
            }
            ::close(fd);
        });
    }

    QTemporaryDir folder;
    QString path;
    std::thread writer;
};

// Blank lines and trailing spaces arrive in seven-byte pieces; the read must go on until the
// writer closes and return every byte unchanged.
TEST_F(Fifo, AWriterThatSendsAGoodFileIsReadToItsEnd) {
    const QByteArray file = "KELVATRO_KEY  46 \r\n\r\nBASE_ADV 12 \r\nINPUT 4 0 ";
    Feed(file);
    const FileReadResult read = ReadWholeFile(path);
    ASSERT_TRUE(read.ok) << read.reason.toStdString();
    EXPECT_EQ(read.bytes, file);
}

TEST_F(Fifo, AWriterThatSendsTooMuchIsRefused) {
    Feed(QByteArray(200, 'x'));
    // 200 bytes against a limit of 100: the read refuses, and the writer's next write then fails
    // and its loop ends.
    const FileReadResult read = ReadWholeFile(path, 100);
    EXPECT_FALSE(read.ok);
    EXPECT_TRUE(read.reason.contains("larger than 100 bytes")) << read.reason.toStdString();
}

TEST_F(Fifo, IsWrittenInPlaceNotReplaced) {
    // A reader that does not block: the writer's open then finds it, and a fault that replaced
    // the FIFO would leave it empty instead of hanging the test.
    const int reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0) << std::strerror(errno);
    // The write must open the existing FIFO and write into it; the nonblocking reader then
    // collects what arrived.
    const FileWriteResult written = WriteFileAtomically(path, "to the pipe");
    std::array<char, 64> buffer{};
    // One read of up to 64 bytes; a negative count is clamped to 0 below, so the comparison fails
    // instead of using a negative length.
    const ssize_t count = ::read(reader, buffer.data(), buffer.size());
    ::close(reader);
    ASSERT_TRUE(written.ok) << written.reason.toStdString();
    EXPECT_EQ(QByteArray(buffer.data(), std::max<ssize_t>(count, 0)), "to the pipe");
    // Still a FIFO afterwards, so no regular file was renamed over it.
    EXPECT_TRUE(IsFifo(path));
}

// Device nodes of our own (the null and full devices, made with mknod in a temporary folder), so
// that a fault could never replace the system's /dev/null. Making them needs root.
class DeviceNodes : public testing::Test {
  protected:
    // If either mknod fails, the test is skipped. A node that was made may still refuse to open in
    // this folder, so opening it for writing is tried before any test relies on it.
    void SetUp() override {
        null = folder.filePath(QStringLiteral("null"));
        full = folder.filePath(QStringLiteral("full"));
        linkToNull = folder.filePath(QStringLiteral("link-to-null"));
        if (::mknod(QFile::encodeName(null).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
            ::mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
            GTEST_SKIP() << "cannot make device nodes here: " << std::strerror(errno);
        }
        const int fd = ::open(QFile::encodeName(null).constData(), O_WRONLY);
        if (fd < 0) {
            GTEST_SKIP() << "device nodes cannot be opened in " << folder.path().toStdString()
                         << ": " << std::strerror(errno);
        }
        ::close(fd);
        // A symbolic link to the null node, so writing through a link is covered as well.
        ASSERT_TRUE(QFile::link(null, linkToNull));
    }

    QTemporaryDir folder;
    QString null;
    QString full;
    QString linkToNull;
};

// Writes to the null node and then through the link; after each, the null node must still be a
// character device.
TEST_F(DeviceNodes, AreWrittenInPlaceAndStayDevices) {
    for (const QString& target : {null, linkToNull}) {
        SCOPED_TRACE(target.toStdString());
        const FileWriteResult written = WriteFileAtomically(target, "parameters\r\n");
        EXPECT_TRUE(written.ok) << written.reason.toStdString();
        EXPECT_TRUE(IsCharacterDevice(null));
    }
    // Three entries are the two nodes and the link; system and hidden entries are listed, so any
    // temporary would raise the count.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::System | QDir::Hidden).size(), 3)
        << "no temporary file is left behind";
}

TEST_F(DeviceNodes, AFullDeviceGivesTheSystemsReason) {
    // The full node opens, but each write fails for lack of space, so the reason must carry the
    // system's text and the node must stay a device.
    const FileWriteResult failed = WriteFileAtomically(full, "parameters\r\n");
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.reason.contains("No space left")) << failed.reason.toStdString();
    EXPECT_TRUE(IsCharacterDevice(full));
}

// A new file in an existing folder, an existing file and /dev/null must give an empty reason. A
// file in a missing folder and a folder itself must give a reason holding the listed words.
TEST(WhyPathIsNotWritable, FindsTheProblemBeforeAnythingIsWritten) {
    const QTemporaryDir folder;
    const QString present = folder.filePath(QStringLiteral("present.ign"));
    Put(present, "old");
    struct Case {
        QString path;
        const char* reasonHas; // empty when writable
    };
    const Case cases[] = {
        {folder.filePath(QStringLiteral("new.ign")), ""},
        {present, ""},
        {QStringLiteral("/dev/null"), ""},
        {folder.filePath(QStringLiteral("missing/x.ign")), "does not exist"},
        {folder.path(), "is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QString reason = WhyPathIsNotWritable(c.path);
        // An empty reasonHas means writable, so the reason must then be empty. contains with an
        // empty string is always true, so the second check only matters when words are expected.
        EXPECT_EQ(reason.isEmpty(), std::strlen(c.reasonHas) == 0) << reason.toStdString();
        EXPECT_TRUE(reason.contains(QString::fromUtf8(c.reasonHas))) << reason.toStdString();
    }
    // Judging the existing file must not have changed it.
    EXPECT_EQ(Contents(present), "old");
}

} // namespace
} // namespace trivox::test
