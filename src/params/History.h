#pragma once
// The undo history: a ring of 200 snapshots of the whole image. One slot holds the state on
// screen, so at most 199 steps can be undone; a change after some undo steps drops the states
// that redo could have reached.

#include <array>
#include <cstddef>
#include <cstdint>

#include "params/DeviceImage.h"

namespace trivox::params {

inline constexpr std::size_t kHistorySlots = 200;

class History {
  public:
    // Starts over with `image` as the only snapshot: neither undo nor redo is possible.
    void InitHistory(const DeviceImage& image);
    // Records `image` when it differs from the current snapshot; returns whether it did.
    bool RecordSnapshot(const DeviceImage& image);
    // Steps back or forward; returns the snapshot to restore, or nullptr when there is none.
    const DeviceImage* Undo();
    const DeviceImage* Redo();

    bool CanUndo() const { return current_ != oldest_; }
    bool CanRedo() const { return current_ != newest_; }
    const DeviceImage& Current() const { return slots_.at(current_); }

  private:
    static std::uint16_t Next(std::uint16_t slot);
    static std::uint16_t Previous(std::uint16_t slot);

    std::array<DeviceImage, kHistorySlots> slots_{};
    std::uint16_t current_ = 0;
    std::uint16_t oldest_ = 0;
    std::uint16_t newest_ = 0;
};

// Puts a snapshot back into the image, all but the bytes the unit owns: those stay as the image
// holds them, since a snapshot taken before the unit was read holds the tool's guess of them,
// and the next Program would write that guess into the unit.
void RestoreSnapshot(DeviceImage& image, const DeviceImage& snapshot);

} // namespace trivox::params
