#pragma once
// The message table: every message, status word and readout text in the four languages.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace trivox::lang {

enum class Language : std::uint8_t { English = 0, German = 1, French = 2, Czech = 3 };

// In table order.
enum MsgKey : std::uint8_t {
    MsgManualFile,
    MsgProgramError,
    MsgVerifyError,
    MsgReadError,
    MsgProgramming,
    MsgVerify,
    MsgRead,
    MsgSaving,
    MsgVersionMismatch,
    MsgFileVersionMismatch,
    MsgPrintTime,
    MsgPolarity,
    MsgPositive,
    MsgNegative,
    MsgComOpenError,
    MsgOpenFileError,
    MsgDefaultQuestion,
    MsgNoReading,
    MsgManualOpenError,
    MsgAdvance,
    MsgStartLimiter,
    MsgLimiter,
    MsgShiftLight,
    MsgClutchMaster,
    MsgRetard,
    MsgMotorOff,
    MsgProgramCount,
    MsgYes,
    MsgNo,
    MsgPickup,
    MsgRunning,
    MsgNoSignal,
    MsgInput,
    MsgBasic,
    // The tool's own texts, after the table's; %1 and %2 are filled in by the caller.
    MsgSavingUnconfirmed,
    MsgSavingUnitSilent,
    MsgSavingStalled,
    MsgPortLost,
    MsgSimulatedUnit,
    MsgSimulatedUnitHint,
    MsgComNoDevice,
    MsgComDeviceMissing,
    MsgPortBusy,
    MsgPortNotAllowed,
    MsgPortJoinGroup,
    MsgPortUdevRule,
    MsgSettingsWriteError,
    MsgPortDeviceMoved,
    MsgPortDeviceGone,
    MsgFileFindings,
    MsgPrintedToPdf,
    MsgPrintError,
    MsgCurvePoint,
    MsgImageByte,
    MsgDifferences,
    MsgDiffField,
    MsgDiffOnScreen,
    MsgDiffInUnit,
    MsgDiffInFile,
    MsgVerifyDiffers,
    MsgReadCorrected,
    MsgShowDifferencesHint,
    MsgNoDifferences,
    MsgBackupFailed,
    MsgRecordingRideLog,
    MsgRideLogStopped,
    MsgLinkConnected,
    MsgLinkUnitSilent,
    MsgLinkReconnecting,
    MsgLinkSimulated,
    MsgLinkNoPort,
    MsgPortBack,
    MsgPortStableName,
    MsgReconnectProblem,
    MsgNotARegularFile,
    MsgKeyCount
};

// The texts of the current language (UTF-8). Empty until Apply is first called.
class MessageTable {
  public:
    // languageIndex 0..3; anything else is taken as English.
    void Apply(std::uint8_t languageIndex);
    const std::string& Text(MsgKey key) const { return texts_.at(key); }
    const std::string& operator[](MsgKey key) const { return Text(key); }
    std::uint8_t LanguageIndex() const { return language_; }

  private:
    std::array<std::string, MsgKeyCount> texts_{};
    std::uint8_t language_ = 0;
};

// One text of the table, composed rows included.
std::string MessageText(MsgKey key, std::uint8_t languageIndex);

} // namespace trivox::lang
