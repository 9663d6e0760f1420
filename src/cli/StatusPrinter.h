#pragma once
// Shows the link's status message and gauge as they change: one line redrawn in place on a
// terminal, plain lines otherwise.

#include <string>

#include "cli/CheckedOutput.h"
#include "link/LinkStatus.h"

namespace trivox::cli {

class StatusPrinter {
  public:
    StatusPrinter(CheckedOutput& output, bool terminal) : output_(output), terminal_(terminal) {}
    ~StatusPrinter() { EndLine(); }
    StatusPrinter(const StatusPrinter&) = delete;
    StatusPrinter& operator=(const StatusPrinter&) = delete;

    void Update(const link::LinkStatus& status);
    // Ends the line redrawn in place, so that what follows starts on a line of its own.
    void EndLine();

  private:
    CheckedOutput& output_;
    bool terminal_;
    bool lineOpen_ = false;
    std::string shownText_;
    int shownGauge_ = -1;
};

} // namespace trivox::cli
