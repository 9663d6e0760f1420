#pragma once
// Standard output with every write checked. A full disk or a closed pipe must not let a command
// report success: the first failure is kept with the system's reason, and what comes after it
// is not written.

#include <cstdio>
#include <string>
#include <string_view>

namespace trivox::cli {

class CheckedOutput {
  public:
    explicit CheckedOutput(std::FILE* stream) : stream_(stream) {}
    CheckedOutput(const CheckedOutput&) = delete;
    CheckedOutput& operator=(const CheckedOutput&) = delete;

    // Both return false once anything has failed.
    bool Write(std::string_view text);
    bool Flush();

    bool Failed() const { return failed_; }
    const std::string& Reason() const { return reason_; }

  private:
    void Fail();

    std::FILE* stream_;
    bool failed_ = false;
    std::string reason_;
};

// The process's standard output.
CheckedOutput& StandardOutput();
// Standard error, for progress that must not mix with a command's output.
CheckedOutput& StandardErrorOutput();

// One line on standard error: a command's messages and findings. Its own failure has nowhere to
// be told.
void PrintError(const std::string& text);

} // namespace trivox::cli
