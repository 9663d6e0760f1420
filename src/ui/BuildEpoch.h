#pragma once
// The moment the tool was built, in seconds since 1970 (UTC): SOURCE_DATE_EPOCH when the build
// had it, the time of the build otherwise. Written by the build into a source of its own.

#include <cstdint>

namespace trivox::ui {

extern const std::int64_t kBuildEpochSeconds;

} // namespace trivox::ui
