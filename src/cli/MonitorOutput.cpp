#include "cli/MonitorOutput.h"

#include <string_view>

#include "protocol/LinkFrame.h"

namespace trivox::cli {

using namespace trivox::protocol;
using namespace trivox::monitor;

std::string FormatMonitorReadout(const Monitor& monitor) {
    std::string text;
    for (const LabelView& label : monitor.Labels()) {
        // The diagnostic values belong to the unit's makers; hidden warnings are not shown.
        if (label.objectName.starts_with("LabelTest") || label.visible == false) {
            continue;
        }
        text += label.caption;
        text += '\n';
    }
    return text;
}

} // namespace trivox::cli
