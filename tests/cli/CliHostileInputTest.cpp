// trivox-cli on inputs and outputs that are no ordinary files: devices, FIFOs, a full disk,
// empty and binary files, a unit that is gone.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "CliRun.h"
#include "SimulatedUnitProcess.h"
#include "files/ParameterFile.h"
#include "params/ParameterFields.h"
#include "params/ParameterSet.h"

namespace trivox::test {

using namespace trivox::params;
using namespace trivox::files;

namespace {

// Uses stat, which follows symlinks, so the check is on the node the path names and is false when
// stat fails; an output written by putting a regular file in the device's place would make it
// false.
bool IsCharacterDevice(const char* path) {
    struct stat info {};
    return ::stat(path, &info) == 0 && S_ISCHR(info.st_mode);
}

// Both calls in the FIFO test must give the same text, because one is fed to the tool and the
// other is the expected output.
std::string DefaultFile() {
    DeviceImage image;
    LoadDefaults(image);
    return WriteParameterFile(image);
}

// Each test gets its own temporary folder through Put, Path and Root, removed when the fixture is
// destroyed.
class CliHostile : public testing::Test, public TestFolder {};

TEST_F(CliHostile, FilesThatAreNoParameterFilesSayWhy) {
    struct Case {
        const char* name;
        QString path;
        const char* reason;
    };
    // /dev/zero never ends, so only the size cap of 16777216 bytes stops the read. The binary
    // bytes are built with an explicit length of 10 so that their embedded zeros are kept. The key
    // line of the older format differs only in its number.
    const Case cases[] = {
        {"endless device", "/dev/zero", "the file is larger than 16777216 bytes"},
        {"empty device", "/dev/null",
         "Unmatched version of *.ign file! /dev/null: no key line \"KELVATRO_KEY 46\" found"},
        {"empty file", Put("empty.ign", ""), "no key line \"KELVATRO_KEY 46\" found"},
        {"binary file",
         Put("binary.ign", QByteArray("\x7f"
                                      "ELF\x02\x01\x01\0\0\0",
                                      10)),
         "no key line \"KELVATRO_KEY 46\" found"},
        {"older format", Put("v45.ign", "KELVATRO_KEY  45 \r\n\r\nBASE_ADV 3 \r\n"),
         "the key line has version 45; this tool reads version 46"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both commands read the file the same way, so each case must fail under both with exit
        // code 2, the reason on standard error and nothing on standard output.
        for (const char* command : {"show", "normalise"}) {
            const CliRun run = RunCli({command, c.path});
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_TRUE(run.err.contains(c.reason)) << run.err.toStdString();
            EXPECT_TRUE(run.out.isEmpty());
        }
    }
}

TEST_F(CliHostile, AFifoWithAWriterIsReadLikeAFile) {
    const QString fifo = Path("pipe.ign");
    // Opening a FIFO for writing blocks until a reader opens it, so the writer must run on its own
    // thread while the tool is the reader.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0) << std::strerror(errno);
    // Closing the QFile at the end of the lambda gives the reader end of file; without the writer,
    // the tool's read would wait for ever.
    std::thread writer([&] {
        QFile out(fifo);
        if (out.open(QIODevice::WriteOnly)) {
            out.write(QByteArray::fromStdString(DefaultFile()));
        }
    });
    // The tool opening the FIFO for reading is what lets the writer's open return.
    const CliRun run = RunCli({"normalise", fifo});
    // Joined before any check, because destroying a joinable std::thread terminates the program.
    writer.join();
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.toStdString(), DefaultFile());
}

TEST_F(CliHostile, FindingsGoToStandardErrorAndTheOutputStays) {
    const QString hot =
        Put("hot.ign", "KELVATRO_KEY 46\nBASE_ADV 300\nADVANCE 200 10\nLIMITER 255 0 255\n");
    DeviceImage expected;
    LoadDefaults(expected);
    // The expectation comes from the same reader and normaliser, so the comparison holds whatever
    // values normalising picks. The tests expect "BASE_ADV 300" to be stored as 44, which is 300 −
    // 256.
    ASSERT_TRUE(ReadParameterFile(ReadFile(hot).toStdString(), expected));
    NormaliseCurveAndLimiters(expected);

    const CliRun normalise = RunCli({"normalise", hot});
    EXPECT_EQ(normalise.exitCode, 0) << normalise.err.toStdString();
    EXPECT_EQ(normalise.out.toStdString(), WriteParameterFile(expected));
    const CliRun show = RunCli({"show", hot});
    EXPECT_EQ(show.exitCode, 0) << show.err.toStdString();
    // Both commands must report every finding on standard error; normalise must still write the
    // whole file to standard output.
    for (const CliRun& run : {normalise, show}) {
        for (const char* finding :
             {"line 2: BASE_ADV 300 does not fit its field; stored as 44",
              "line 3: ADVANCE has 2 of its 15 numbers", "BaseAdv is 44, outside 0 to 40 degrees",
              "Advance[1] is 200, outside 0 to 60 degrees", "Retard is 255, outside 0 to 25",
              "no line for BIKE, RPM_ADV, POCET_BODU", "those keep the defaults"}) {
            EXPECT_TRUE(run.err.contains(finding)) << finding << "\n" << run.err.toStdString();
        }
    }
}

TEST_F(CliHostile, OutputsToDevicesAreWrittenNotReplaced) {
    const QString file = Put("default.ign", QByteArray::fromStdString(DefaultFile()));
    // Writing to /dev/null must succeed and leave the device in place, which the check below
    // confirms.
    const CliRun normalise = RunCli({"normalise", file, "-o", "/dev/null"});
    EXPECT_EQ(normalise.exitCode, 0) << normalise.err.toStdString();
    const CliRun read = RunCli({"read", "--port", "sim", "-o", "/dev/null"});
    EXPECT_EQ(read.exitCode, 0) << read.err.toStdString();
    EXPECT_TRUE(IsCharacterDevice("/dev/null"));

    // Every write to /dev/full fails with ENOSPC, so the tool must report the system's text for it
    // and exit with 2.
    const CliRun full = RunCli({"normalise", file, "-o", "/dev/full"});
    EXPECT_EQ(full.exitCode, 2);
    EXPECT_TRUE(full.err.contains("Cannot write /dev/full: No space left on device"))
        << full.err.toStdString();
    EXPECT_TRUE(IsCharacterDevice("/dev/full"));
}

TEST_F(CliHostile, AStandardOutputThatCannotBeWrittenFailsTheCommand) {
    const QString file = Put("default.ign", QByteArray::fromStdString(DefaultFile()));
    const QStringList commands[] = {
        {"read", "--port", "sim"},
        {"show", file},
        {"normalise", file},
        {"monitor", "--port", "sim", "--count", "2"},
        {"--help"},
    };
    for (const QStringList& command : commands) {
        SCOPED_TRACE(command.join(' ').toStdString());
        // Standard output goes to /dev/full, so even --help must notice its own failed write and
        // not end with 0.
        const CliRun run = RunCli(command, "/dev/full");
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains("No space left on device")) << run.err.toStdString();
    }
}

TEST_F(CliHostile, AnOutputFolderThatIsMissingIsFoundBeforeTheUnitIsRead) {
    const CliRun run = RunCli({"read", "--port", "sim", "-o", Path("missing/x.ign")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("missing/x.ign")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("does not exist")) << run.err.toStdString();
    // No "Read:" on standard output shows that the folder was checked before anything was asked of
    // the unit.
    EXPECT_FALSE(run.out.contains("Read:")) << "nothing was asked of the unit";
}

// A tiny disk of its own, filled up, for the CSV log of a ride. Mounting needs root.
TEST_F(CliHostile, MonitorOnAFullDiskStopsAtTheFirstRowItCannotRecord) {
    const QByteArray where = QFile::encodeName(Root());
    // Mounting needs privileges, so the test is skipped wherever mount fails, and errno is read
    // before anything can change it.
    if (::mount("tmpfs", where.constData(), "tmpfs", 0, "size=16k") != 0) {
        GTEST_SKIP() << "cannot mount a small tmpfs here: " << std::strerror(errno);
    }
    // Scope guard: the deleter detaches the mount even when an ASSERT returns early. It is
    // declared after where, so it is destroyed first, while the pointer into where is still valid.
    const auto unmount = std::unique_ptr<const char, void (*)(const char*)>(
        where.constData(), [](const char* path) { ::umount2(path, MNT_DETACH); });
    {
        QFile filler(Path("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        // Writes 4096-byte blocks until a write or a flush falls short; the file is closed at the
        // end of the block, leaving the 16 KiB disk full.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    // The CSV rows go to standard output, here a file on the full disk, so the first row that
    // cannot be stored must end the command.
    const CliRun run =
        RunCli({"monitor", "--port", "sim", "--csv", "--count", "100"}, Path("ride.csv"));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("No space left on device")) << run.err.toStdString();
    // 100 rows come in 33 s: a command that went on after the first failed row would take them.
    EXPECT_LT(run.elapsedMs, 20000);
}

TEST_F(CliHostile, MonitorEndsAtOnceWhenThePortIsGone) {
    // QProcess is used directly, not RunCli, because the unit must be taken away while monitor is
    // still running.
    auto unit = std::make_unique<SimulatedUnitProcess>(QStringLiteral(TRIVOX_SIM_PATH));
    ASSERT_FALSE(unit->DevicePath().isEmpty()) << unit->Problem().toStdString();
    QProcess cli;
    cli.start(QStringLiteral(TRIVOX_CLI_PATH),
              {"monitor", "--port", unit->DevicePath(), "--csv", "--timeout", "60"});
    QByteArray out;
    // Two lines of output show that monitor is connected and receiving; each wait gives up after
    // 10 s of silence.
    while (out.count('\n') < 2 && cli.waitForReadyRead(10000)) {
        out += cli.readAllStandardOutput();
    }
    ASSERT_GE(out.count('\n'), 2) << out.toStdString();

    // Destroying the SimulatedUnitProcess ends the unit, so its port disappears.
    unit.reset(); // the adapter is pulled; without the loss noticed, monitor would wait 60 s
    const bool finished = cli.waitForFinished(20000);
    // A monitor still running is killed before the ASSERT, so that no child process outlives the
    // test.
    if (!finished) {
        cli.kill();
        cli.waitForFinished();
    }
    ASSERT_TRUE(finished) << "monitor waits for a port that is gone";
    // A lost port is expected to end with 1, not with the 2 that bad input gets in the other
    // tests.
    EXPECT_EQ(cli.exitCode(), 1);
    EXPECT_FALSE(cli.readAllStandardError().isEmpty()) << "the loss is reported";
}

} // namespace
} // namespace trivox::test
