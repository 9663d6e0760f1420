#include "cli/CliPort.h"

#include <charconv>

#include "platform/PortMap.h"
#include "platform/QtSerialPort.h"
#include "sim/SimulatedPort.h"

namespace trivox::cli {

using namespace trivox::protocol;
using namespace trivox::sim;
using namespace trivox::platform;

namespace {

bool IsPortNumber(const std::string& portArgument, int& number) {
    const char* end = portArgument.data() + portArgument.size();
    const auto [last, error] = std::from_chars(portArgument.data(), end, number);
    return error == std::errc() && last == end;
}

} // namespace

CliPort OpenCliPort(const std::string& portArgument) {
    CliPort result;
    if (portArgument == "sim") {
        result.clock = std::make_unique<SteadyClock>();
        auto simulated = std::make_unique<SimulatedPort>(*result.clock);
        simulated->Open();
        result.device = kSimulatedPortName;
        result.port = std::move(simulated);
        return result;
    }

    QString device;
    int number = 0;
    if (IsPortNumber(portArgument, number)) {
        if (number < PortMap::kFirstPort || number > PortMap::kLastPort) {
            result.error = "port " + portArgument + ": port numbers are 1 to 10";
            return result;
        }
        device = PortMap().DevicePath(number);
        if (device.isEmpty()) {
            result.error = "port " + portArgument + ": no device for this number";
            return result;
        }
    } else {
        device = QString::fromStdString(portArgument);
    }

    auto serial = std::make_unique<QtSerialPort>();
    serial->SetDevice(device);
    const PortOpenResult opened = serial->Open();
    result.device = device.toStdString();
    if (!opened.ok) {
        result.error = result.device + ": " + opened.reason;
        return result;
    }
    result.serial = serial.get();
    result.port = std::move(serial);
    return result;
}

} // namespace trivox::cli
