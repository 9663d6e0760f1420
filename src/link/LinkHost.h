#pragma once
// What the link controller asks of the program that hosts it (the window, the command-line tool,
// a test). Every call comes from inside a start operation or a tick.

#include <string>

namespace trivox::link {

class LinkHost {
  public:
    virtual ~LinkHost() = default;

    // Copies the controls' values into the parameter set (the first step of preparing Verify and
    // Program). A host without controls does nothing.
    virtual void GatherControls() = 0;
    // Shows the parameter set on the controls again after the controller changed or normalised it.
    virtual void ShowParameterSet() = 0;
    // A modal box with the version-mismatch text. Ticks may run while it is open; the controller
    // has already put itself into a safe state.
    virtual void ShowVersionMismatch(const std::string& text) = 0;
    // A Read starts: the set on screen is about to become the unit's, so the name of the
    // parameter file it came from no longer applies. A host without a file name does nothing.
    virtual void ForgetFileName() = 0;
};

} // namespace trivox::link
