/*
 * Builds a fixed CSV header and, on each call, one row from the monitor's last record. The row's
 * columns must stay in the header's order.
 */
#include "monitor/MonitorCsv.h"

#include "protocol/LinkFrame.h"

namespace trivox::monitor {

using namespace trivox::protocol;

std::string MonitorCsvHeader() {
    return "time_ms,rpm,advance,max_advance,voltage_mv,input1,input2,start_limiter,limiter,"
           "motor_off,kill_switch,shift_light,retard,clutch_master,pickup_signal,basic_advance,"
           "polarity_negative,polarity_accepted,data_error,program_count,saving_countdown,"
           "unit_version";
}

std::string MonitorCsvRow(const Monitor& monitor, std::uint64_t elapsedMs) {
    namespace mb = monitor_byte;
    const MonitorPayload frame(monitor.MonitorRecord());
    std::string row = std::to_string(elapsedMs);
    // Every value, flags included, is written as a whole number after a comma.
    auto add = [&](long value) { row += "," + std::to_string(value); };
    // The monitor's speed, which is 0 without a pick-up signal even when the frame's word is not.
    add(monitor.MonitorRpm());
    // Widened before the offset of 100 is taken off, so byte 90 gives -10.
    add(static_cast<long>(frame.Byte(mb::AdvanceNow)) - 100);
    add(frame.Byte(mb::AdvanceMax));
    add(frame.Word(mb::Voltage));
    for (const std::size_t flag :
         {mb::Input1Active, mb::Input2Active, mb::StartLimiter, mb::Limiter, mb::MotorOff,
          mb::KillSwitch, mb::ShiftLight, mb::RetardActive, mb::ClutchMaster, mb::PickupSignal,
          mb::BasicAdvance, mb::PolarityMeasured, mb::PolarityAccepted, mb::DataError}) {
        add(frame.Flag(flag) ? 1 : 0);
    }
    add(frame.Word(mb::ProgramCount));
    add(frame.Word(mb::SavingCountdown));
    add(frame.Byte(mb::UnitVersion));
    return row;
}

} // namespace trivox::monitor
