// trivox-cli against trivox-sim: what reaches the unit from a file. The unit's own bytes survive
// program and verify, values outside the window's ranges are refused, and the unit's data-error
// report and read protection are told.

#include <QSerialPort>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "CliRun.h"
#include "SimulatedUnitProcess.h"
#include "files/ParameterFile.h"
#include "params/ParameterFields.h"
#include "params/ParameterSet.h"
#include "protocol/LinkFrame.h"

namespace trivox::test {

using namespace trivox::params;
using namespace trivox::protocol;
using namespace trivox::files;

namespace {

// Page 1 as the unit holds it, asked for directly over the line: an observer independent of the
// tool under test.
std::optional<DeviceImage> UnitImage(const QString& device) {
    // Talks to the unit directly, so a fault in the tool under test cannot hide in its own reading
    // of the unit.
    QSerialPort port(device);
    if (!port.open(QIODevice::ReadWrite)) {
        return std::nullopt;
    }
    // Drops any bytes already waiting, so the first byte read belongs to the answer to this
    // request.
    port.clear(QSerialPort::Input);
    const std::array<std::uint8_t, kPayloadSize> nothing{};
    // A read request for the last page carries an all-zero payload.
    const LinkFrame request = BuildFrame(kReadFlag | kLastPage, nothing);
    port.write(reinterpret_cast<const char*>(request.data()), kFrameSize);
    port.waitForBytesWritten(1000);
    QByteArray answer;
    // Gathers bytes until a whole frame is there; two seconds without data ends the wait.
    while (answer.size() < static_cast<qsizetype>(kFrameSize) && port.waitForReadyRead(2000)) {
        answer += port.readAll();
    }
    // A short answer, or one whose first byte is not the reply kind for this request, gives
    // nullopt.
    if (answer.size() < static_cast<qsizetype>(kFrameSize) ||
        static_cast<std::uint8_t>(answer[0]) != ReplyKindFor(kReadFlag | kLastPage)) {
        return std::nullopt;
    }
    DeviceImage image;
    // The payload follows the kind byte and fills only the span starting at kPageSize; nothing
    // else in the image is set here.
    for (std::size_t i = 0; i < kPayloadSize; ++i) {
        image[kPageSize + i] = static_cast<std::uint8_t>(answer[static_cast<qsizetype>(i + 1)]);
    }
    return image;
}

class CliUnitBytes : public testing::Test, public TestFolder {
  protected:
    // Writes the image as parameter file text, the same form the tool reads.
    QString PutImage(const QString& name, const DeviceImage& image) {
        return Put(name, QByteArray::fromStdString(WriteParameterFile(image)));
    }
};

TEST_F(CliUnitBytes, TheUnitsOwnBytesSurviveReadVerifyAndProgram) {
    // The unit is started with three bytes set, so they can be checked after the tool has read,
    // verified and programmed it.
    SimulatedUnitProcess unit(QStringLiteral(TRIVOX_SIM_PATH),
                              {"--byte", "57=3", "--byte", "58=9", "--byte", "69=1"});
    ASSERT_FALSE(unit.DevicePath().isEmpty()) << unit.Problem().toStdString();
    const QString read = Path("read.ign");
    ASSERT_EQ(RunCli({"read", "--port", unit.DevicePath(), "-o", read}).exitCode, 0);

    // Verify must match the file just read, these bytes included.
    const CliRun verify = RunCli({"verify", "--port", unit.DevicePath(), read});
    EXPECT_EQ(verify.exitCode, 0) << verify.err.toStdString();

    DeviceImage changed;
    LoadDefaults(changed);
    changed[field::BaseAdv] = 17;
    const CliRun program =
        RunCli({"program", "--port", unit.DevicePath(), PutImage("changed.ign", changed)});
    ASSERT_EQ(program.exitCode, 0) << program.err.toStdString();
    EXPECT_TRUE(program.out.contains("Programing: OK")) << program.out.toStdString();

    // Program changes only BaseAdv in the file, so the three preset bytes must come back unchanged
    // from the unit while BaseAdv reads 17.
    const std::optional<DeviceImage> held = UnitImage(unit.DevicePath());
    ASSERT_TRUE(held);
    EXPECT_EQ((*held)[57], 3);
    EXPECT_EQ((*held)[58], 9);
    EXPECT_EQ((*held)[69], 1);
    EXPECT_EQ((*held)[field::BaseAdv], 17);
}

TEST_F(CliUnitBytes, LinesAFileLacksKeepTheUnitsValues) {
    SimulatedUnitProcess unit(QStringLiteral(TRIVOX_SIM_PATH),
                              {"--byte", "63=2", "--byte", "64=3", "--byte", "52=30"});
    ASSERT_FALSE(unit.DevicePath().isEmpty()) << unit.Problem().toStdString();
    // Only the LIMITER line is given, so every other line keeps what the unit holds.
    const QString partial = Put("partial.ign", "KELVATRO_KEY  46 \r\n\r\nLIMITER 90 140 5 \r\n");

    const CliRun program = RunCli({"program", "--port", unit.DevicePath(), partial});
    ASSERT_EQ(program.exitCode, 0) << program.err.toStdString();
    EXPECT_TRUE(
        program.err.contains("no line for BIKE, RPM_ADV, ADVANCE, POCET_BODU, BASE_ADV, "
                             "POLARITA, GEBER_NR, PILOT_LIGHT, REV_OUT_PILOT_LIGHT, "
                             "CLUTCH, NO_READING, RPM, INPUT; those keep the unit's values"))
        << program.err.toStdString();

    // LIMITER's three numbers go to Omez1, Omez2 and Retard; the preset bytes are expected back at
    // Input1, Input2 and BaseAdv.
    const std::optional<DeviceImage> held = UnitImage(unit.DevicePath());
    ASSERT_TRUE(held);
    EXPECT_EQ((*held)[field::Input1], 2);
    EXPECT_EQ((*held)[field::Input2], 3);
    EXPECT_EQ((*held)[field::BaseAdv], 30);
    EXPECT_EQ((*held)[field::Omez1], 90);
    EXPECT_EQ((*held)[field::Omez2], 140);
    EXPECT_EQ((*held)[field::Retard], 5);
}

TEST_F(CliUnitBytes, AUnitThatRefusesReadingNeedsZeroedBytesSaidOutLoud) {
    SimulatedUnitProcess unit(QStringLiteral(TRIVOX_SIM_PATH), {"--read-protected"});
    ASSERT_FALSE(unit.DevicePath().isEmpty()) << unit.Problem().toStdString();
    DeviceImage defaults;
    LoadDefaults(defaults);
    const QString file = PutImage("defaults.ign", defaults);

    // A unit that refuses reading cannot supply its own bytes. Program must stop with 1 before
    // programming and name the option that zeroes them instead.
    const CliRun refused = RunCli({"program", "--port", unit.DevicePath(), file});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("No reading!")) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains("--keep-unknown-bytes=zero")) << refused.err.toStdString();
    EXPECT_FALSE(refused.out.contains("Programing:")) << refused.out.toStdString();

    const CliRun zeroed =
        RunCli({"program", "--port", unit.DevicePath(), "--keep-unknown-bytes=zero", file});
    EXPECT_EQ(zeroed.exitCode, 0) << zeroed.err.toStdString();
    EXPECT_TRUE(zeroed.out.contains("Programing: OK")) << zeroed.out.toStdString();
}

TEST_F(CliUnitBytes, AUnitsDataErrorIsToldAndFailsProgram) {
    SimulatedUnitProcess unit(QStringLiteral(TRIVOX_SIM_PATH), {"--data-error"});
    ASSERT_FALSE(unit.DevicePath().isEmpty()) << unit.Problem().toStdString();

    // The data error is only a warning for read, which still exits with 0.
    const QString read = Path("read.ign");
    const CliRun reading = RunCli({"read", "--port", unit.DevicePath(), "-o", read});
    EXPECT_EQ(reading.exitCode, 0) << reading.err.toStdString();
    EXPECT_TRUE(reading.err.contains("Programmed data error")) << reading.err.toStdString();

    // Program writes the set (Programing: OK), yet the unit's data error report turns the exit
    // into 1.
    const CliRun program = RunCli({"program", "--port", unit.DevicePath(), read});
    EXPECT_EQ(program.exitCode, 1);
    EXPECT_TRUE(program.out.contains("Programing: OK")) << program.out.toStdString();
    EXPECT_TRUE(program.err.contains("Programmed data error")) << program.err.toStdString();
}

TEST_F(CliUnitBytes, ProgramRefusesWhatTheWindowCouldNeverSend) {
    // Fourteen numbers: after "ADVANCE 200" or "RPM_ADV 30000" the line has all 15, so only the
    // value itself can be faulted.
    const std::string fourteen = " 10 10 10 10 10 10 10 10 10 10 10 10 10 10 \r\n";
    const std::string key = "KELVATRO_KEY  46 \r\n\r\n";
    std::string whole = WriteParameterFile([] {
        DeviceImage image;
        LoadDefaults(image);
        return image;
    }());
    struct Case {
        std::string name;
        std::string content;
        std::vector<std::string> errors; // each on standard error
    };
    const std::vector<Case> cases = {
        {"advance", key + "ADVANCE 200" + fourteen, {"Advance[1] is 200, outside 0 to 60 degrees"}},
        {"base advance", key + "BASE_ADV 200 \r\n", {"BaseAdv is 200, outside 0 to 40 degrees"}},
        {"limiters",
         key + "LIMITER 255 0 255 \r\n",
         {"Omez1 is 0, outside 999 to 25000 rpm", "Omez2 is 0, outside 999 to 25000 rpm",
          "Retard is 255, outside 0 to 25 degrees"}},
        {"too large", key + "BASE_ADV 300 \r\n", {"line 3: BASE_ADV 300 does not fit"}},
        {"negative", key + "BASE_ADV -5 \r\n", {"line 3: BASE_ADV -5 does not fit"}},
        {"curve speed",
         key + "RPM_ADV 30000" + fourteen,
         {"line 3: RPM_ADV 30000 does not fit its field; stored as 4400 (byte 44)"}},
        {"key line alone", key.substr(0, 16), {"ends inside a number"}},
        {"cut in a number", whole.substr(0, 62), {"RPM_ADV has 2 of its 15 numbers"}},
        {"short line", key + "LIMITER 100 150\r\n", {"LIMITER has 2 of its 3 numbers"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the same file name, and each must end with 2, "Not programmed" and
        // nothing programmed.
        const QString file = Put("refused.ign", QByteArray::fromStdString(c.content));
        const CliRun run = RunCli({"program", "--port", "sim", file});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains("Not programmed")) << run.err.toStdString();
        for (const std::string& error : c.errors) {
            EXPECT_TRUE(run.err.contains(QString::fromStdString(error))) << run.err.toStdString();
        }
        EXPECT_FALSE(run.out.contains("Programing:")) << run.out.toStdString();
    }
}

TEST_F(CliUnitBytes, ForceProgramsTheSetAsStored) {
    SimulatedUnitProcess unit(QStringLiteral(TRIVOX_SIM_PATH));
    ASSERT_FALSE(unit.DevicePath().isEmpty()) << unit.Problem().toStdString();
    const QString file = Put("hot.ign", "KELVATRO_KEY  46 \r\n\r\nADVANCE 200 10 10 10 10 10 10 10 "
                                        "10 10 10 10 10 10 10 \r\nBASE_ADV 300 \r\n");
    // --force programs the set despite the findings, and the findings are still reported.
    const CliRun run = RunCli({"program", "--port", unit.DevicePath(), "--force", file});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("Advance[1] is 200")) << run.err.toStdString();
    const std::optional<DeviceImage> held = UnitImage(unit.DevicePath());
    ASSERT_TRUE(held);
    // The report's Advance[1] and field::Advance(0) both hold 200 here; BASE_ADV 300 arrives as
    // 44, as the parse finding says it was stored.
    EXPECT_EQ((*held)[field::Advance(0)], 200);
    EXPECT_EQ((*held)[field::BaseAdv], 44);
}

} // namespace
} // namespace trivox::test
