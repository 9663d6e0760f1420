#pragma once
// The window's command line beyond the language: the port options, --help and --version, which
// answer and end before any window (or display) is needed, and options the window does not know.

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

#include "platform/PortChoice.h"

namespace trivox::ui {

// When argv asks for --help or --version: prints the answer on standard output and returns the
// exit status. Otherwise nothing; the window starts.
std::optional<int> AnswerInformationOptions(int argc, char** argv);

struct PortOptions {
    std::optional<platform::PortChoice> port; // --port CHOICE; --simulated means --port sim
    QMap<int, QString> devices; // --com N=DEVICE: port number N means DEVICE for this run
    QStringList rest;           // every other argument, in order; the first may be a language
    // A --port that was not understood: the window says so on standard error and starts with
    // its usual port, as it does for an unknown option.
    QStringList warnings;
    // A --com that was not understood: the window does not start, since the user meant a
    // device it cannot tell.
    QString error;
};

// Takes --port, --simulated and --com (each with its value) out of the arguments.
PortOptions TakePortOptions(const QStringList& arguments);

// Names on standard error each argument starting with "--" that the window does not know. The
// window still starts: any other first argument only leaves the language as it is.
void ReportUnknownOptions(const QStringList& arguments);

} // namespace trivox::ui
