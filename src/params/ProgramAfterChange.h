#pragma once
// Whether an after-change step programs the unit at once. When "Programming after change" has
// just been ticked, only a real change programs; from then on every after-change step does, so
// that leaving a field or pressing Enter sends the set again.

namespace trivox::params {

class ProgramAfterChangeRule {
  public:
    // `ticked`: the check box; `changed`: whether the history recorded a new snapshot. Returns
    // whether a Program transfer starts now.
    bool Decide(bool ticked, bool changed) {
        if (!ticked) {
            armed_ = false;
            return false;
        }
        const bool program = changed || armed_;
        armed_ = true;
        return program;
    }
    bool Armed() const { return armed_; }

  private:
    bool armed_ = false;
};

} // namespace trivox::params
