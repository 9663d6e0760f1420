#include "cli/CliPort.h"

#include <charconv>

#include "platform/PortMap.h"
#include "platform/QtSerialPort.h"
#include "sim/SimulatedPort.h"

namespace trivox::cli {

namespace {

bool IsPortNumber(const std::string& spec, int& number) {
    const char* end = spec.data() + spec.size();
    const auto [last, error] = std::from_chars(spec.data(), end, number);
    return error == std::errc() && last == end;
}

} // namespace

CliPort OpenCliPort(const std::string& spec) {
    CliPort result;
    if (spec == "sim") {
        result.clock = std::make_unique<SteadyClock>();
        auto simulated = std::make_unique<SimulatedPort>(*result.clock);
        simulated->Open();
        result.device = kSimulatedPortName;
        result.port = std::move(simulated);
        return result;
    }

    QString device;
    int number = 0;
    if (IsPortNumber(spec, number)) {
        if (number < PortMap::kFirstPort || number > PortMap::kLastPort) {
            result.error = "port " + spec + ": port numbers are 1 to 10";
            return result;
        }
        device = PortMap().DevicePath(number);
        if (device.isEmpty()) {
            result.error = "port " + spec + ": no device for this number";
            return result;
        }
    } else {
        device = QString::fromStdString(spec);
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
