/*
 * Checks each write and flush on one C stream; the first failure sets a flag and keeps its reason,
 * and from then on Write and Flush return false without touching the stream.
 */
#include "cli/CheckedOutput.h"

#include <cerrno>
#include <cstring>

namespace trivox::cli {

bool CheckedOutput::Write(std::string_view text) {
    if (failed_) {
        return false;
    }
    // Cleared so that Fail can tell a system error from a short write that set none.
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stream_) != text.size() || std::ferror(stream_)) {
        Fail();
    }
    return !failed_;
}

bool CheckedOutput::Flush() {
    if (failed_) {
        return false;
    }
    errno = 0;
    if (std::fflush(stream_) != 0 || std::ferror(stream_)) {
        Fail();
    }
    return !failed_;
}

void CheckedOutput::Fail() {
    failed_ = true;
    reason_ = errno != 0 ? std::strerror(errno) : "the output took no more data";
}

CheckedOutput& StandardOutput() {
    static CheckedOutput output(stdout);
    return output;
}

CheckedOutput& StandardErrorOutput() {
    static CheckedOutput output(stderr);
    return output;
}

void PrintError(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
}

} // namespace trivox::cli
