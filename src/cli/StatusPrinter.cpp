/*
 * Prints the link status only when it changes. Update compares the status against the remembered
 * text and gauge and skips repeats. On a terminal it redraws one open line, which EndLine later
 * closes.
 */
#include "cli/StatusPrinter.h"

namespace trivox::cli {

using namespace trivox::link;

void StatusPrinter::Update(const LinkStatus& status) {
    if (!status.MessageVisible) {
        return;
    }
    // -1 stands for a hidden gauge, so hiding or showing the gauge counts as a change.
    const int gauge = status.GaugeVisible ? status.GaugeValue : -1;
    if (status.MessageText == shownText_ && gauge == shownGauge_) {
        return;
    }
    shownText_ = status.MessageText;
    shownGauge_ = gauge;

    std::string line = status.MessageText;
    if (gauge >= 0) {
        // Integer division rounds down: a gauge at half of kGaugeMaximum shows 50%.
        const int percent = gauge * 100 / kGaugeMaximum;
        if (terminal_) {
            constexpr int kBarWidth = 24;
            const int filled = gauge * kBarWidth / kGaugeMaximum;
            line += "  [" + std::string(static_cast<std::size_t>(filled), '#') +
                    std::string(static_cast<std::size_t>(kBarWidth - filled), '-') + "] " +
                    std::to_string(percent) + "%";
        } else {
            line += "  " + std::to_string(percent) + "%";
        }
    }
    if (terminal_) {
        // A carriage return plus the erase-line escape replaces the previous redraw in place.
        output_.Write("\r\033[K" + line);
        lineOpen_ = true;
    } else {
        output_.Write(line + "\n");
    }
    output_.Flush();
}

void StatusPrinter::EndLine() {
    if (lineOpen_) {
        output_.Write("\n");
        output_.Flush();
        lineOpen_ = false;
    }
}

} // namespace trivox::cli
