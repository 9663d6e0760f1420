#pragma once
// The unit's own report of an error in its stored data, from its monitor frame.

#include <optional>
#include <string>

#include "cli/LinkSession.h"

namespace trivox::cli {

// Polls until the unit answers with a monitor frame sent after the transfer that just ended
// (a few seconds at most), and returns the window's warning text when that frame reports a data
// error. Nothing when the frame reports none or no frame came.
std::optional<std::string> DataErrorAfterTransfer(LinkSession& link);

} // namespace trivox::cli
