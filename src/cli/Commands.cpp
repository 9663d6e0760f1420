/*
 * Carries out each trivox-cli command and turns its outcome into the process's exit status.
 * RunCommand picks the command. The port commands open a LinkSession through OpenSession, start a
 * transfer or monitoring on its controller, and drive it tick by tick through RunTicks until a
 * callback returns a status of zero or more. Verify and program read the file first, can read the
 * unit's own set as a base, lay the file over it and check ranges before anything is sent. Show,
 * normalise and diff work on files laid over the defaults, and diff can compare with the unit's
 * set instead. Results go to standard output or a file, and findings and errors go through
 * PrintError.
 */
#include "cli/Commands.h"

#include <QString>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "cli/CheckedOutput.h"
#include "cli/CliPort.h"
#include "cli/FileFindings.h"
#include "cli/LinkSession.h"
#include "cli/MonitorOutput.h"
#include "cli/ParameterTable.h"
#include "cli/StatusPrinter.h"
#include "cli/UnitDataError.h"
#include "files/ParameterFile.h"
#include "lang/ControlTexts.h"
#include "monitor/MonitorCsv.h"
#include "params/ParameterSet.h"
#include "platform/AtomicFile.h"

namespace trivox::cli {

using namespace trivox::params;
using namespace trivox::protocol;
using namespace trivox::files;
using namespace trivox::lang;
using namespace trivox::monitor;
using namespace trivox::sim;
using namespace trivox::link;
using namespace trivox::platform;

namespace {

// Writes bytes to the file at path, or to standard output when no path was given.
int WriteOutput(const std::string& path, const std::string& bytes) {
    // An empty path means standard output. Both the write and the flush must succeed, so a closed
    // pipe ends with kExitUsageOrFile rather than success.
    if (path.empty()) {
        const bool written = StandardOutput().Write(bytes) && StandardOutput().Flush();
        return written ? kExitSuccess : kExitUsageOrFile;
    }
    const FileWriteResult written = WriteFileAtomically(
        QString::fromStdString(path), QByteArrayView(bytes.data(), std::ssize(bytes)));
    // A failed write reports the reason given by WriteFileAtomically and gives the usage-or-file
    // status.
    if (!written.ok) {
        PrintError("Cannot write " + path + ": " + written.reason.toStdString());
        return kExitUsageOrFile;
    }
    return kExitSuccess;
}

std::string NoConnectionText(std::uint8_t language) {
    const std::vector<ControlText> texts = ControlTexts(language);
    // When the language's table holds no such entry, the English text below is used.
    const std::string* text = FindControlText(texts, "LabelSpojeni");
    return text != nullptr ? *text : "No connection with PC";
}

// Where a transfer's progress goes: standard output, or standard error for a command whose
// standard output is its result alone.
enum class Progress : std::uint8_t { ToOutput, ToError };

// Runs one transfer to its end and turns its outcome into an exit status. savingStallSeconds
// bounds how long a verified Program waits while the unit's saving countdown does not move.
int RunTransfer(LinkSession& link, TransferKind kind, double savingStallSeconds,
                Progress progress = Progress::ToOutput) {
    LinkController& controller = link.Controller();
    // Seconds become ticks, rounded up so that a part tick counts as a whole one. At 55 ms a tick,
    // the default 30 s gives ceil(30000 / 55) = ceil(545.45) = 546 ticks.
    controller.SetSavingStallTicks(
        static_cast<std::uint32_t>(std::ceil(savingStallSeconds * 1000.0 / kTickMs)));
    switch (kind) {
    case TransferKind::Read:
        controller.StartRead();
        break;
    case TransferKind::Verify:
        controller.StartVerify();
        break;
    case TransferKind::Program:
        controller.StartProgram();
        break;
    // None starts nothing, so it returns at once as a usage error, before any tick runs.
    case TransferKind::None:
        return kExitUsageOrFile;
    }

    const bool toOutput = progress == Progress::ToOutput;
    // The second argument tells the printer whether the chosen stream is a terminal, as isatty
    // reports it for that stream's descriptor.
    StatusPrinter printer(toOutput ? StandardOutput() : StandardErrorOutput(),
                          isatty(toOutput ? STDOUT_FILENO : STDERR_FILENO) == 1);
    // The starting status is shown before the first tick, so there is output before the first 55
    // ms pass.
    printer.Update(controller.Status());
    TransferOutcome outcome = TransferOutcome::Running;
    // Every transfer ends: a verified Program ends with the storing phase's outcome (stored, the
    // unit silent, or its countdown standing still).
    link.RunTicks([&] {
        printer.Update(controller.Status());
        outcome = controller.LastTransfer().Outcome;
        // Returning 0 only stops RunTicks. The exit status is decided from outcome below, not from
        // this value.
        return IsFinished(outcome) ? 0 : -1;
    });
    // The progress line is closed before any error is printed after it.
    printer.EndLine();

    switch (outcome) {
    case TransferOutcome::Succeeded:
        return kExitSuccess;
    case TransferOutcome::VersionMismatch:
        // The text was stored by TerminalHost when the controller reported the mismatch during the
        // transfer.
        PrintError(link.Host().versionMismatch);
        return kExitTransferFailed;
    default:
        PrintError(controller.Status().MessageText);
        return kExitTransferFailed;
    }
}

// The link on the port that --port names, or null when the port cannot be opened (reported).
std::unique_ptr<LinkSession> OpenSession(const CliOptions& options) {
    CliPort port = OpenCliPort(*options.port);
    if (!port.error.empty()) {
        PrintError(MessageText(MsgComOpenError, options.language) + " " + port.error);
        return nullptr;
    }
    return std::make_unique<LinkSession>(std::move(port), options.language);
}

int Read(const CliOptions& options) {
    // Found out now, not after the whole unit has been read.
    if (!options.output.empty()) {
        const QString problem = WhyPathIsNotWritable(QString::fromStdString(options.output));
        if (!problem.isEmpty()) {
            PrintError("Cannot write " + options.output + ": " + problem.toStdString());
            return kExitUsageOrFile;
        }
    }
    const std::unique_ptr<LinkSession> session = OpenSession(options);
    if (!session) {
        return kExitPortError;
    }
    LinkSession& link = *session;
    LoadDefaults(link.Image());
    const int status = RunTransfer(link, TransferKind::Read, options.savingStallSeconds);
    const IdentificationTexts& id = link.Controller().Identification();
    // The identification is printed whenever the unit sent a version, even if the transfer then
    // failed. This is why the status is checked only afterwards.
    if (!id.VersionText.empty()) {
        StandardOutput().Write(id.VersionText + "  " + id.DateText + "  " + id.TimeText + "\n");
    }
    if (status != kExitSuccess) {
        return status;
    }
    // A data error after a successful read is reported but does not change the exit status: the
    // set is still printed or written.
    if (const auto dataError = DataErrorAfterTransfer(link)) {
        PrintError(*dataError);
    }
    // Without -o the set is printed as a table. With -o it is written as a parameter file.
    if (options.output.empty()) {
        StandardOutput().Write(FormatParameterTable(link.Image(), options.language));
        return kExitSuccess;
    }
    return WriteOutput(options.output, WriteParameterFile(link.Image()));
}

struct UnitSetResult {
    DeviceImage image;
    int status = kExitSuccess;
};

// The unit's own image, read as the read command reads it (its read permission and version
// checked, page 1 verified), for a file to be laid over: the bytes only the unit knows (57, 58,
// 69) and those a file does not name must go back as the unit holds them.
UnitSetResult ReadUnitsSet(LinkSession& link, double savingStallSeconds,
                           Progress progress = Progress::ToOutput) {
    UnitSetResult result;
    LoadDefaults(link.Image());
    result.status = RunTransfer(link, TransferKind::Read, savingStallSeconds, progress);
    // A refusal says how to go on. result.status already holds the transfer's failure, so the
    // caller stops.
    if (link.Controller().LastTransfer().Outcome == TransferOutcome::ReadNotPermitted) {
        PrintError("The unit refuses reading, so the bytes the file does not hold (57, 58, 69 and "
                   "the lines it lacks) cannot keep the unit's values. --keep-unknown-bytes=zero "
                   "sends them as zero and the tool's defaults instead.");
    }
    // The image is copied out even on failure. Callers look at status first, and UnitsSetAsHeld
    // uses the report instead in one failure case.
    result.image = link.Image();
    return result;
}

int VerifyOrProgram(const CliOptions& options, TransferKind kind) {
    const ParameterFileInput file = ReadParameterFileInput(options.file, options.language);
    if (file.status != kExitSuccess) {
        return file.status;
    }
    // The findings name this as the source of the values for lines the file lacks.
    const std::string keptFrom = options.zeroUnknownBytes ? "the defaults" : "the unit's values";
    PrintFileFindings(file, keptFrom);
    const bool program = kind == TransferKind::Program;
    // A file the reader had to reduce, or that looks cut short, blocks program unless --force is
    // given. Verify goes ahead regardless.
    if (program && NeedsForce(file.report) && !options.force) {
        PrintError("Not programmed: the file does not hold what it says (see above); --force "
                   "programs the set as it was read");
        return kExitUsageOrFile;
    }
    // The port is opened only after the file has passed these checks, so a rejected file never
    // reaches the unit.
    const std::unique_ptr<LinkSession> session = OpenSession(options);
    if (!session) {
        return kExitPortError;
    }
    LinkSession& link = *session;
    DeviceImage base;
    LoadDefaults(base);
    // Without zeroUnknownBytes the unit is read first, so bytes the file does not name go back
    // with the unit's values. With it, they keep the defaults.
    if (!options.zeroUnknownBytes) {
        const UnitSetResult unit = ReadUnitsSet(link, options.savingStallSeconds);
        if (unit.status != kExitSuccess) {
            return unit.status;
        }
        base = unit.image;
    }
    // The result becomes the session's image, which the following transfer works on.
    link.Image() = LayOver(file, base);
    // PrintFieldsOutsideRanges comes first in the condition, so its lines are printed for verify
    // too. Only program without --force is stopped by them.
    if (PrintFieldsOutsideRanges(file.path, link.Image()) && program && !options.force) {
        PrintError("Not programmed: these values lie outside the ranges of the window's "
                   "controls; --force programs the set as it is");
        return kExitUsageOrFile;
    }
    const int status = RunTransfer(link, kind, options.savingStallSeconds);
    // Verify, or any failed transfer, returns here. Only a finished program is checked for a data
    // error, which turns it into a failure.
    if (status != kExitSuccess || !program) {
        return status;
    }
    if (const auto dataError = DataErrorAfterTransfer(link)) {
        PrintError(*dataError);
        return kExitTransferFailed;
    }
    return kExitSuccess;
}

int MonitorUnit(const CliOptions& options) {
    const std::unique_ptr<LinkSession> session = OpenSession(options);
    if (!session) {
        return kExitPortError;
    }
    LinkSession& link = *session;
    LoadDefaults(link.Image());
    // This has to happen before RunTicks, so that a loss during the run is looked for again
    // instead of setting PortLost.
    if (options.reconnect) {
        link.ReconnectLostPort();
    }
    if (options.every) {
        // The count is narrowed to std::uint8_t, so only values from 0 to 255 pass through
        // unchanged.
        link.Controller().SetPollTicks(static_cast<std::uint8_t>(*options.every));
    }

    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    Clock::time_point lastHeard = start;
    std::uint64_t framesSeen = 0;
    long printed = 0;
    // With --csv the header is written once, before any row. A failed write ends the command with
    // kExitUsageOrFile.
    if (options.csv && !StandardOutput().Write(MonitorCsvHeader() + "\n")) {
        return kExitUsageOrFile;
    }
    return link.RunTicks([&] {
        if (link.PortLost()) {
            // PortLost is set only when no device is remembered for reconnection. RunTicks has
            // already printed the loss.
            return static_cast<int>(kExitTransferFailed); // reported when it was lost
        }
        const Monitor& monitor = link.LiveMonitor();
        const Clock::time_point now = Clock::now();
        if (link.Reconnecting()) {
            // The silence clock is held at now, so the --timeout period starts afresh once the
            // port is back.
            lastHeard = now; // the unit's silence counts while its port is open
            return -1;
        }
        // No new frame has come since the last row. The unit counts as silent once silenceSeconds
        // have passed since the last frame or the start. With the default 5.0 s and 55 ms ticks,
        // that is on about the 91st quiet tick.
        if (monitor.FramesAccepted() == framesSeen) {
            const std::chrono::duration<double> silent = now - lastHeard;
            if (silent.count() >= options.silenceSeconds) {
                PrintError(NoConnectionText(options.language));
                return static_cast<int>(kExitTransferFailed);
            }
            return -1;
        }
        // At most one row is written per tick, however many frames arrived in between. The row
        // shows the monitor's state as it stands now.
        framesSeen = monitor.FramesAccepted();
        lastHeard = now;
        // Milliseconds since monitoring began, which the CSV row carries.
        const auto elapsedMs = static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count());
        const std::string row =
            options.csv ? MonitorCsvRow(monitor, elapsedMs) : FormatMonitorReadout(monitor);
        if (!StandardOutput().Write(row + "\n") || !StandardOutput().Flush()) {
            return static_cast<int>(kExitUsageOrFile); // a row that was not recorded ends it
        }
        ++printed;
        // Without --count the run ends only on silence, a lost port or a failed write. With
        // --count 3 it ends with success after the third row.
        return options.count && printed >= *options.count ? static_cast<int>(kExitSuccess) : -1;
    });
}

// The file over the default set, as the window opens it, with what the reader found.
std::optional<DeviceImage> OpenedFile(const std::string& path, std::uint8_t language) {
    const ParameterFileInput file = ReadParameterFileInput(path, language);
    if (file.status != kExitSuccess) {
        return std::nullopt;
    }
    // There is no unit here, so missing lines are said to keep the defaults.
    PrintFileFindings(file, "the defaults");
    DeviceImage defaults;
    LoadDefaults(defaults);
    const DeviceImage image = LayOver(file, defaults);
    // Range findings are only reported here. Show, normalise and diff go on whatever they say.
    PrintFieldsOutsideRanges(file.path, image);
    return image;
}

int Show(const CliOptions& options) {
    const std::optional<DeviceImage> image = OpenedFile(options.file, options.language);
    if (!image) {
        return kExitUsageOrFile;
    }
    StandardOutput().Write(FormatParameterTable(*image, options.language));
    return kExitSuccess;
}

int Normalise(const CliOptions& options) {
    const std::optional<DeviceImage> image = OpenedFile(options.file, options.language);
    if (!image) {
        return kExitUsageOrFile;
    }
    // Writes the laid-over set to -o, or to standard output when no path is given.
    return WriteOutput(options.output, WriteParameterFile(*image));
}

// The set the unit holds, as a Read takes it; a set the tool would have to correct (its
// verification then fails) as the unit holds it.
std::optional<DeviceImage> UnitsSetAsHeld(const CliOptions& options) {
    const std::unique_ptr<LinkSession> session = OpenSession(options);
    if (!session) {
        return std::nullopt;
    }
    const UnitSetResult unit =
        ReadUnitsSet(*session, options.savingStallSeconds, Progress::ToError);
    const TransferReport& report = session->Controller().LastTransfer();
    if (unit.status == kExitSuccess) {
        return unit.image;
    }
    // A read whose verification failed but which still learned the unit's set gives that set as
    // the unit holds it, so diff can still show what differs.
    if (report.Kind == TransferKind::Read && report.Outcome == TransferOutcome::VerifyFailed &&
        report.UnitSetKnown) {
        return report.UnitSet;
    }
    return std::nullopt;
}

int Diff(const CliOptions& options) {
    std::optional<DeviceImage> first = OpenedFile(options.file, options.language);
    if (!first) {
        return kExitUsageOrFile;
    }
    std::optional<DeviceImage> second;
    if (options.port) {
        // With --port the second set is the unit's. Any failure to get it, even a failed transfer,
        // gives the port error status.
        second = UnitsSetAsHeld(options);
        if (!second) {
            return kExitPortError;
        }
    } else {
        second = OpenedFile(options.secondFile, options.language);
        if (!second) {
            return kExitUsageOrFile;
        }
        // The window normalises a file it opens; the unit holds what it was sent.
        Session session;
        // Only the second file is normalised here. The first set is normalised below in both
        // cases, while a set read from the unit is compared as received.
        NormaliseParameterSet(*second, session);
    }
    Session session;
    NormaliseParameterSet(*first, session);
    const std::vector<FieldDifference> differences =
        DifferingFields(*first, *second, options.language, field::kUnitOwned);
    if (!StandardOutput().Write(FormatDifferences(differences)) || !StandardOutput().Flush()) {
        return kExitUsageOrFile;
    }
    // Status 0 means the sets agree. Any difference gives kExitTransferFailed, so a script can
    // tell the two apart.
    return differences.empty() ? kExitSuccess : kExitTransferFailed;
}

} // namespace

int RunCommand(const CliOptions& options) {
    switch (options.command) {
    case Command::Read:
        return Read(options);
    case Command::Verify:
        return VerifyOrProgram(options, TransferKind::Verify);
    case Command::Program:
        return VerifyOrProgram(options, TransferKind::Program);
    case Command::Monitor:
        return MonitorUnit(options);
    case Command::Show:
        return Show(options);
    case Command::Normalise:
        return Normalise(options);
    case Command::Diff:
        return Diff(options);
    case Command::None:
        break;
    }
    // Command::None ends here as a usage error.
    return kExitUsageOrFile;
}

} // namespace trivox::cli
