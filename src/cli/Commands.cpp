#include "cli/Commands.h"

#include <QString>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "cli/CliPort.h"
#include "cli/LinkSession.h"
#include "cli/MonitorOutput.h"
#include "cli/ParameterTable.h"
#include "cli/StatusPrinter.h"
#include "files/ParameterFile.h"
#include "lang/ControlTexts.h"
#include "params/ParameterSet.h"
#include "platform/AtomicFile.h"

namespace trivox::cli {

namespace {

void PrintError(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
}

bool StandardOutputIsTerminal() {
    return isatty(STDOUT_FILENO) == 1;
}

// The file read onto the default set and normalised, as the tool does after opening it.
struct LoadedFile {
    DeviceImage image;
    int status = kExitSuccess;
};

LoadedFile LoadParameterFile(const std::string& path, std::uint8_t language) {
    LoadedFile loaded;
    LoadDefaults(loaded.image);
    const FileReadResult read = ReadWholeFile(QString::fromStdString(path));
    if (!read.ok) {
        PrintError(MessageText(MsgOpenFileError, language) + " " + path + ": " +
                   read.reason.toStdString());
        loaded.status = kExitUsageOrFile;
        return loaded;
    }
    const std::string_view content(read.bytes.constData(),
                                   static_cast<std::size_t>(read.bytes.size()));
    if (!ReadParameterFile(content, loaded.image)) {
        PrintError(MessageText(MsgFileVersionMismatch, language) + " " + path);
        loaded.status = kExitUsageOrFile;
        return loaded;
    }
    Session session;
    NormaliseParameterSet(loaded.image, session);
    return loaded;
}

int WriteOutput(const std::string& path, const std::string& bytes) {
    if (path.empty()) {
        std::fwrite(bytes.data(), 1, bytes.size(), stdout);
        std::fflush(stdout);
        return kExitSuccess;
    }
    const FileWriteResult written = WriteFileAtomically(
        QString::fromStdString(path), QByteArrayView(bytes.data(), std::ssize(bytes)));
    if (!written.ok) {
        PrintError("Cannot write " + path + ": " + written.reason.toStdString());
        return kExitUsageOrFile;
    }
    return kExitSuccess;
}

std::string NoConnectionText(std::uint8_t language) {
    const std::vector<ControlText> texts = ControlTexts(language);
    const std::string* text = FindControlText(texts, "LabelSpojeni");
    return text != nullptr ? *text : "No connection with PC";
}

// Runs one transfer to its end and turns its outcome into an exit status. savingStallSeconds
// bounds how long a verified Program waits while the unit's saving countdown does not move.
int RunTransfer(LinkSession& link, TransferKind kind, double savingStallSeconds) {
    LinkController& controller = link.Controller();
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
    case TransferKind::None:
        return kExitUsageOrFile;
    }

    StatusPrinter printer(stdout, StandardOutputIsTerminal());
    printer.Update(controller.Status());
    TransferOutcome outcome = TransferOutcome::Running;
    // Every transfer ends: a verified Program ends with the storing phase's outcome (stored, the
    // unit silent, or its countdown standing still).
    link.RunTicks([&] {
        printer.Update(controller.Status());
        outcome = controller.LastTransfer().Outcome;
        return IsFinished(outcome) ? 0 : -1;
    });
    printer.EndLine();

    switch (outcome) {
    case TransferOutcome::Succeeded:
        return kExitSuccess;
    case TransferOutcome::VersionMismatch:
        PrintError(link.Host().versionMismatch);
        return kExitTransferFailed;
    default:
        PrintError(controller.Status().MessageText);
        return kExitTransferFailed;
    }
}

// The link on the port that --port names, or null when the port cannot be opened (reported).
std::unique_ptr<LinkSession> OpenSession(const CliOptions& options) {
    CliPort port = OpenCliPort(options.port);
    if (!port.error.empty()) {
        PrintError(MessageText(MsgComOpenError, options.language) + " " + port.error);
        return nullptr;
    }
    return std::make_unique<LinkSession>(std::move(port), options.language);
}

int Read(const CliOptions& options) {
    const std::unique_ptr<LinkSession> session = OpenSession(options);
    if (!session) {
        return kExitPortError;
    }
    LinkSession& link = *session;
    LoadDefaults(link.Image());
    const int status = RunTransfer(link, TransferKind::Read, options.savingStallSeconds);
    const IdentificationTexts& id = link.Controller().Identification();
    if (!id.VersionText.empty()) {
        std::printf("%s  %s  %s\n", id.VersionText.c_str(), id.DateText.c_str(),
                    id.TimeText.c_str());
    }
    if (status != kExitSuccess) {
        return status;
    }
    if (options.output.empty()) {
        std::fputs(FormatParameterTable(link.Image(), options.language).c_str(), stdout);
        return kExitSuccess;
    }
    return WriteOutput(options.output, WriteParameterFile(link.Image()));
}

int VerifyOrProgram(const CliOptions& options, TransferKind kind) {
    const LoadedFile loaded = LoadParameterFile(options.file, options.language);
    if (loaded.status != kExitSuccess) {
        return loaded.status;
    }
    const std::unique_ptr<LinkSession> session = OpenSession(options);
    if (!session) {
        return kExitPortError;
    }
    session->Image() = loaded.image;
    return RunTransfer(*session, kind, options.savingStallSeconds);
}

int MonitorUnit(const CliOptions& options) {
    const std::unique_ptr<LinkSession> session = OpenSession(options);
    if (!session) {
        return kExitPortError;
    }
    LinkSession& link = *session;
    LoadDefaults(link.Image());

    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    Clock::time_point lastHeard = start;
    std::uint64_t framesSeen = 0;
    long printed = 0;
    if (options.csv) {
        std::printf("%s\n", MonitorCsvHeader().c_str());
    }
    return link.RunTicks([&] {
        const Monitor& monitor = link.LiveMonitor();
        const Clock::time_point now = Clock::now();
        if (monitor.FramesAccepted() == framesSeen) {
            const std::chrono::duration<double> silent = now - lastHeard;
            if (silent.count() >= options.silenceSeconds) {
                PrintError(NoConnectionText(options.language));
                return static_cast<int>(kExitTransferFailed);
            }
            return -1;
        }
        framesSeen = monitor.FramesAccepted();
        lastHeard = now;
        const auto elapsedMs = static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count());
        if (options.csv) {
            std::printf("%s\n", MonitorCsvRow(monitor, elapsedMs).c_str());
        } else {
            std::printf("%s\n", FormatMonitorReadout(monitor).c_str());
        }
        std::fflush(stdout);
        ++printed;
        return options.count && printed >= *options.count ? static_cast<int>(kExitSuccess) : -1;
    });
}

int Show(const CliOptions& options) {
    const LoadedFile loaded = LoadParameterFile(options.file, options.language);
    if (loaded.status != kExitSuccess) {
        return loaded.status;
    }
    std::fputs(FormatParameterTable(loaded.image, options.language).c_str(), stdout);
    return kExitSuccess;
}

int Normalise(const CliOptions& options) {
    const LoadedFile loaded = LoadParameterFile(options.file, options.language);
    if (loaded.status != kExitSuccess) {
        return loaded.status;
    }
    return WriteOutput(options.output, WriteParameterFile(loaded.image));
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
    case Command::None:
        break;
    }
    return kExitUsageOrFile;
}

} // namespace trivox::cli
