#pragma once
// The window's command line beyond the language and port options: --help and --version, which
// answer and end before any window (or display) is needed, and options the window does not know.

#include <QStringList>

#include <optional>

namespace trivox::ui {

// When argv asks for --help or --version: prints the answer on standard output and returns the
// exit status. Otherwise nothing; the window starts.
std::optional<int> AnswerInformationOptions(int argc, char** argv);

// Names on standard error each argument starting with "--" that the window does not know. The
// window still starts: any other first argument only leaves the language as it is.
void ReportUnknownOptions(const QStringList& arguments);

} // namespace trivox::ui
