#pragma once
// A disk that is full for this process: files cannot grow beyond a size, even for root, and
// without a mount.

#include <csignal>
#include <sys/resource.h>

namespace trivox::test {

// The kernel refuses to let this process grow any file beyond `bytes`: a disk that is full for
// everything written from now on, even for root, without a mount.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN); // a write beyond the limit fails with EFBIG instead
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

  private:
    rlimit saved_{};
};

} // namespace trivox::test
