#include "cli/UnitDataError.h"

#include <chrono>

#include "monitor/Monitor.h"

namespace trivox::cli {

using namespace trivox::monitor;

namespace {
// Polls go out every 330 ms; a unit that answers none of several is left alone here (the
// transfer's own outcome already says whether it was heard).
constexpr std::chrono::milliseconds kFrameWait{2000};
} // namespace

std::optional<std::string> DataErrorAfterTransfer(LinkSession& link) {
    const std::uint64_t before = link.LiveMonitor().FramesAccepted();
    const auto deadline = std::chrono::steady_clock::now() + kFrameWait;
    link.RunTicks([&] {
        const bool heard = link.LiveMonitor().FramesAccepted() > before;
        return heard || link.PortLost() || std::chrono::steady_clock::now() >= deadline ? 0 : -1;
    });
    if (link.LiveMonitor().FramesAccepted() == before) {
        return std::nullopt;
    }
    const LabelView* label = FindLabel(link.LiveMonitor().Labels(), Readout::DataError);
    if (label == nullptr || !label->visible.value_or(false)) {
        return std::nullopt;
    }
    return label->caption;
}

} // namespace trivox::cli
