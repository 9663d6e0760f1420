// trivox-cli run as a program against trivox-sim on a pseudo-terminal, and on small files.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "CliRun.h"
#include "SimulatedUnitProcess.h"
#include "files/ParameterFile.h"
#include "params/Identification.h"
#include "params/ParameterFields.h"
#include "params/ParameterSet.h"
#include "sim/VirtualUnit.h"

namespace trivox::test {

using namespace trivox::params;
using namespace trivox::files;
using namespace trivox::sim;

namespace {

// Each test gets a fresh temporary folder, removed with the fixture; FilePath places every input
// and output there.
class CliAgainstUnit : public ::testing::Test {
  protected:
    QString FilePath(const QString& name) const { return folder_.filePath(name); }

    // A parameter file that differs from the unit's defaults.
    QString ChangedParameterFile() {
        // Starting from the defaults leaves exactly two fields different from a fresh unit, which
        // the diff test below expects as 10 -> 17 and 10 -> 23.
        DeviceImage image;
        LoadDefaults(image);
        image[field::BaseAdv] = 17;
        image[field::Advance(0)] = 23;
        const std::string text = WriteParameterFile(image);
        const QString path = FilePath("changed.ign");
        EXPECT_TRUE(WriteFile(path, QByteArray::fromStdString(text)));
        return path;
    }

    QTemporaryDir folder_;
};

TEST_F(CliAgainstUnit, ReadWritesTheUnitsParametersAndItsIdentification) {
    test::SimulatedUnitProcess unit(QStringLiteral(TRIVOX_SIM_PATH));
    // An empty device path means the simulator gave no terminal; Problem gives the reason and the
    // test stops.
    ASSERT_FALSE(unit.DevicePath().isEmpty()) << unit.Problem().toStdString();
    const QString output = FilePath("read.ign");

    const CliRun run = RunCli({"read", "--port", unit.DevicePath(), "-o", output});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("Verify: OK")) << run.out.toStdString();
    DeviceImage identification;
    FillUnitIdentification(identification);
    const IdentificationTexts texts = DecodeIdentification(identification);
    // The decoded version, date and time must appear as one whole line, two spaces apart.
    const std::string line = texts.VersionText + "  " + texts.DateText + "  " + texts.TimeText;
    EXPECT_TRUE(run.out.split('\n').contains(QString::fromStdString(line)))
        << "expected the line \"" << line << "\" in:\n"
        << run.out.toStdString();
    DeviceImage expected;
    LoadDefaults(expected);
    // A fresh simulated unit holds the defaults, so the file read must equal a defaults file
    // character for character.
    EXPECT_EQ(ReadFile(output).toStdString(), WriteParameterFile(expected));
}

TEST_F(CliAgainstUnit, ProgramWaitsForTheUnitToStoreThenVerifyAgrees) {
    test::SimulatedUnitProcess unit(QStringLiteral(TRIVOX_SIM_PATH));
    ASSERT_FALSE(unit.DevicePath().isEmpty()) << unit.Problem().toStdString();
    const QString file = ChangedParameterFile();

    const CliRun before = RunCli({"verify", "--port", unit.DevicePath(), file});
    // The changed file differs from a fresh unit, so this first verify must fail; the verify after
    // programming then shows the change reached the unit.
    EXPECT_EQ(before.exitCode, 1);
    EXPECT_TRUE(before.err.contains("Verify error!")) << before.err.toStdString();

    const CliRun program = RunCli({"program", "--port", unit.DevicePath(), file});
    EXPECT_EQ(program.exitCode, 0) << program.err.toStdString();
    const qsizetype saving = program.out.indexOf("Saving:");
    // The text is matched exactly as the command prints it; finding it after "Saving:" shows the
    // command waited for the store.
    const qsizetype done = program.out.indexOf("Programing: OK");
    EXPECT_GE(saving, 0) << program.out.toStdString();
    EXPECT_GT(done, saving) << program.out.toStdString();

    const CliRun after = RunCli({"verify", "--port", unit.DevicePath(), file});
    EXPECT_EQ(after.exitCode, 0) << after.err.toStdString();

    const QString readBack = FilePath("back.ign");
    EXPECT_EQ(RunCli({"read", "--port", unit.DevicePath(), "-o", readBack}).exitCode, 0);
    // The file read back must equal the programmed file byte for byte.
    EXPECT_EQ(ReadFile(readBack), ReadFile(file));
}

TEST_F(CliAgainstUnit, ProgramFailsWhenTheUnitIsLostWhileStoring) {
    auto unit = std::make_unique<test::SimulatedUnitProcess>(QStringLiteral(TRIVOX_SIM_PATH),
                                                             QStringList{"--saving-ms=600000"});
    ASSERT_FALSE(unit->DevicePath().isEmpty()) << unit->Problem().toStdString();
    QProcess cli;
    cli.start(QStringLiteral(TRIVOX_CLI_PATH),
              {"program", "--port", unit->DevicePath(), ChangedParameterFile()});
    QByteArray out;
    // Reads until the progress shows "Saving:" or no output arrives for 20 seconds.
    while (!out.contains("Saving:") && cli.waitForReadyRead(20000)) {
        out += cli.readAllStandardOutput();
    }
    ASSERT_TRUE(out.contains("Saving:")) << out.toStdString();

    unit.reset(); // the adapter is pulled while the unit stores
    // The command gets 15 seconds to notice; if it still runs it is killed, so it does not outlive
    // the test, and the assert below reports it.
    const bool finished = cli.waitForFinished(15000);
    if (!finished) {
        cli.kill();
        cli.waitForFinished();
    }
    ASSERT_TRUE(finished) << "trivox-cli still waits for a unit that is gone";
    EXPECT_EQ(cli.exitCode(), 1);
    const QString err = QString::fromUtf8(cli.readAllStandardError());
    EXPECT_TRUE(err.contains("Unit silent while saving: check the unit before riding"))
        << err.toStdString();
}

TEST_F(CliAgainstUnit, ProgramFailsWhenTheSavingCountdownStopsMoving) {
    // One step of the countdown every eleven seconds: longer than the command will wait.
    test::SimulatedUnitProcess unit(QStringLiteral(TRIVOX_SIM_PATH), {"--saving-ms=600000"});
    ASSERT_FALSE(unit.DevicePath().isEmpty()) << unit.Problem().toStdString();

    const CliRun run = RunCli(
        {"program", "--port", unit.DevicePath(), "--saving-timeout", "1", ChangedParameterFile()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.contains("Saving:")) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains("Saving stopped: check the unit before riding"))
        << run.err.toStdString();
}

TEST_F(CliAgainstUnit, MonitorPrintsReadoutsAndCsvRows) {
    // The unit starts with input 1 set, which the German readout shows as "Eingang 1: Ja".
    test::SimulatedUnitProcess unit(QStringLiteral(TRIVOX_SIM_PATH), {"--input1"});
    ASSERT_FALSE(unit.DevicePath().isEmpty()) << unit.Problem().toStdString();

    const CliRun readable =
        RunCli({"monitor", "--port", unit.DevicePath(), "--count", "1", "--lang", "DEUTSCH"});
    EXPECT_EQ(readable.exitCode, 0) << readable.err.toStdString();
    EXPECT_TRUE(readable.out.contains("Eingang 1: Ja")) << readable.out.toStdString();
    EXPECT_TRUE(readable.out.contains("U = ")) << readable.out.toStdString();

    const CliRun csv = RunCli({"monitor", "--port", unit.DevicePath(), "--count", "3", "--csv"});
    EXPECT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    const QStringList rows = csv.out.trimmed().split('\n');
    // Three rows plus the header; trimmed drops the final newline, so the split gives exactly
    // four.
    ASSERT_EQ(rows.size(), 4) << csv.out.toStdString();
    EXPECT_TRUE(rows[0].startsWith("time_ms,rpm,"));
    const qsizetype columns = rows[0].count(',');
    for (int i = 1; i < rows.size(); ++i) {
        // Each data row must have as many commas as the header.
        EXPECT_EQ(rows[i].count(','), columns) << rows[i].toStdString();
        EXPECT_TRUE(rows[i].endsWith(",46")) << rows[i].toStdString(); // the unit's version
    }
}

TEST_F(CliAgainstUnit, FailedTransfersExitWithTheirMessageAndWriteNoFile) {
    struct Case {
        QStringList unitOptions;
        QStringList command;
        QString message;
    };
    const QList<Case> cases = {
        {{"--read-protected"}, {"read"}, "No reading!"},
        {{"--format-version=45"},
         {"read"},
         "Unmatched version of PC and Ignition programs!  PC-46, IGN-45"},
        {{"--format-version", "44"}, // the number as a separate word
         {"read"},
         "Unmatched version of PC and Ignition programs!  PC-46, IGN-44"},
        {{"--silent"}, {"read"}, "Read error!"},
        {{"--changed-echo"}, {"program"}, "Program error!"},
    };
    const QString file = ChangedParameterFile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitOptions.join(' ').toStdString());
        // Each case gets its own unit started with that case's fault option.
        test::SimulatedUnitProcess unit(QStringLiteral(TRIVOX_SIM_PATH), c.unitOptions);
        ASSERT_FALSE(unit.DevicePath().isEmpty()) << unit.Problem().toStdString();
        const QString output = FilePath("never.ign");
        QStringList arguments = c.command;
        arguments << "--port" << unit.DevicePath();
        // A read writes to the output through -o and a program takes the changed file; either way
        // no output file may appear.
        arguments << (c.command.front() == "read" ? QStringList{"-o", output} : QStringList{file});
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(output));
    }
}

TEST_F(CliAgainstUnit, TheBuiltInUnitTakesTheFaultsOfTrivoxSim) {
    struct Case {
        QString port;
        QString command;
        QString message;
    };
    const QList<Case> cases = {
        {"sim:read-protected", "read", "No reading!"},
        {"sim:format-version=45", "read",
         "Unmatched version of PC and Ignition programs!  PC-46, IGN-45"},
        {"sim:changed-echo,answer-delay-ms=20", "program", "Program error!"},
    };
    const QString file = ChangedParameterFile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port.toStdString());
        const QString output = FilePath("never.ign");
        // A "sim:" port carries the faults as options, with no separate simulator process.
        QStringList arguments{c.command, "--port", c.port};
        arguments << (c.command == "read" ? QStringList{"-o", output} : QStringList{file});
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(output));
    }
}

TEST_F(CliAgainstUnit, PortsThatCannotBeOpenedExitWithTheDeviceAndReason) {
    const CliRun missing = RunCli({"read", "--port", "/dev/no-such-adapter"});
    // A port that cannot be opened exits 3, and the message names both the device and the system's
    // reason.
    EXPECT_EQ(missing.exitCode, 3);
    EXPECT_TRUE(missing.err.contains("Com opening error!")) << missing.err.toStdString();
    EXPECT_TRUE(missing.err.contains("/dev/no-such-adapter"));
    EXPECT_TRUE(missing.err.contains("No such file")) << missing.err.toStdString();
}

// Reuses the fixture's temporary folder and ChangedParameterFile without any unit.
class CliOnFiles : public CliAgainstUnit {};

TEST_F(CliOnFiles, ShowAndNormaliseReadTheFileOntoTheDefaults) {
    const QString untidy = FilePath("untidy.ign");
    // LF lines, a reordered and partial set, a curve that needs normalising.
    ASSERT_TRUE(WriteFile(untidy, "KELVATRO_KEY 46\nLIMITER 160 150 7\n"
                                  "RPM_ADV 2000 2000 1500\nINPUT 4 0\n"));
    const CliRun show = RunCli({"show", untidy});
    EXPECT_EQ(show.exitCode, 0) << show.err.toStdString();
    EXPECT_TRUE(show.out.contains("Start limiter [rpm]")) << show.out.toStdString();
    EXPECT_TRUE(show.out.contains("Start Limiter")); // Input 1's function

    const QString tidy = FilePath("tidy.ign");
    const CliRun normalise = RunCli({"normalise", untidy, "-o", tidy});
    EXPECT_EQ(normalise.exitCode, 0) << normalise.err.toStdString();
    DeviceImage expected;
    LoadDefaults(expected);
    expected[field::Omez1] = 150; // the start limiter never exceeds the limiter
    expected[field::Omez2] = 150;
    expected[field::Retard] = 7;
    // The file's three points, not rising as written, come back as 20, 21 and 22.
    expected[field::RpmAdv(0)] = 20;
    expected[field::RpmAdv(1)] = 21;
    expected[field::RpmAdv(2)] = 22;
    expected[field::Input1] = 4;
    EXPECT_EQ(ReadFile(tidy).toStdString(), WriteParameterFile(expected));

    // Without -o the normalised file goes to standard output.
    const CliRun toStdout = RunCli({"normalise", untidy});
    EXPECT_EQ(toStdout.out.toStdString(), WriteParameterFile(expected));
}

TEST_F(CliOnFiles, DiffPrintsALinePerDifferingFieldAndExitsByTheResult) {
    DeviceImage defaults;
    LoadDefaults(defaults);
    const QString same = FilePath("same.ign");
    ASSERT_TRUE(WriteFile(same, QByteArray::fromStdString(WriteParameterFile(defaults))));
    const QString changed = ChangedParameterFile();
    // Taken as the window opens it: a start limiter above the limiter is no difference once
    // normalised.
    const QString untidy = FilePath("untidy.ign");
    // Its limiter of 160 lies above the start limiter, and after normalising it must equal the
    // file that sets 150 150.
    ASSERT_TRUE(WriteFile(untidy, "KELVATRO_KEY 46\nLIMITER 160 150 6\n"));
    const QString limiterAtLimit = FilePath("limiter.ign");
    ASSERT_TRUE(WriteFile(limiterAtLimit, "KELVATRO_KEY 46\nLIMITER 150 150 6\n"));

    struct Case {
        QStringList arguments;
        int exitCode;
        QString out;
    };
    // Exit 0 means equal, 1 differing, 2 a file or usage problem, 3 a unit that does not answer;
    // with --port the unit is the second side, so "changed" against a fresh unit shows 17 -> 10.
    const Case cases[] = {
        {{"diff", same, same}, 0, ""},
        {{"diff", untidy, limiterAtLimit}, 0, ""},
        {{"diff", same, changed},
         1,
         "Base advance [°]                          10 -> 17\n"
         "Point 1 Advance [°]                       10 -> 23\n"},
        {{"diff", same, changed, "--lang", "DEUTSCH"},
         1,
         "Grundvorzündung [°]                       10 -> 17\n"
         "Punkt 1 Vorzündung [°]                    10 -> 23\n"},
        {{"diff", same, FilePath("missing.ign")}, 2, ""},
        {{"diff", same}, 2, ""},
        {{"diff", same, changed, "--port", "sim"}, 2, ""},
        {{"diff", same, "--port", "sim"}, 0, ""},
        {{"diff", changed, "--port", "sim"},
         1,
         "Base advance [°]                          17 -> 10\n"
         "Point 1 Advance [°]                       23 -> 10\n"},
        {{"diff", same, "--port", "sim:silent"}, 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        // Standard output is checked exactly in every case, so failures must leave it empty.
        EXPECT_EQ(run.out, c.out) << "the transfer's progress goes to standard error";
    }
}

TEST(CliConventions, HelpAndVersionPrintAndEnd) {
    struct Case {
        QStringList arguments;
        QString outputStartsWith;
    };
    const QList<Case> cases = {
        {{"help"}, "Usage: trivox-cli COMMAND [options]"},
        {{"--help"}, "Usage: trivox-cli COMMAND [options]"},
        {{"help", "program"}, "Usage: trivox-cli program --port P"},
        {{"monitor", "--help"}, "Usage: trivox-cli monitor --port P"},
        {{"--version"}, QStringLiteral("trivox-cli %1\n").arg(TRIVOX_VERSION)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.startsWith(c.outputStartsWith)) << run.out.toStdString();
        // Help and version write nothing to standard error.
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    }
}

TEST_F(CliOnFiles, FileErrorsExitTwoAndLeaveAnOldOutputIntact) {
    const QString old = FilePath("old.ign");
    ASSERT_TRUE(WriteFile(old, "precious"));
    const QString wrongVersion = FilePath("v45.ign");
    // CRLF lines but key 45, so the file is refused on its version.
    ASSERT_TRUE(WriteFile(wrongVersion, "KELVATRO_KEY 45\r\nBASE_ADV 3\r\n"));

    const CliRun version = RunCli({"normalise", wrongVersion, "-o", old});
    EXPECT_EQ(version.exitCode, 2);
    EXPECT_TRUE(version.err.contains("Unmatched version of *.ign file!"));
    // The refused run must not touch the existing output file.
    EXPECT_EQ(ReadFile(old), "precious");

    const CliRun missing = RunCli({"show", FilePath("absent.ign")});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.contains("absent.ign"));

    const CliRun unwritable =
        RunCli({"normalise", ChangedParameterFile(), "-o", FilePath("no/such/folder/x.ign")});
    EXPECT_EQ(unwritable.exitCode, 2);
    EXPECT_TRUE(unwritable.err.contains("no/such/folder/x.ign")) << unwritable.err.toStdString();

    // A read without a port is a usage error and exits 2.
    EXPECT_EQ(RunCli({"read"}).exitCode, 2); // usage
}

} // namespace
} // namespace trivox::test
