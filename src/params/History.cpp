/*
 * Moves three indices over a fixed ring of image snapshots: current_ is the state on screen, and
 * oldest_ and newest_ bound how far undo and redo may go. Recording advances current_ and makes it
 * newest_, while Undo and Redo move only current_.
 */
#include "params/History.h"

#include "params/ParameterFields.h"

namespace trivox::params {

std::uint16_t History::Next(std::uint16_t slot) {
    return static_cast<std::uint16_t>((slot + 1) % kHistorySlots);
}

std::uint16_t History::Previous(std::uint16_t slot) {
    return static_cast<std::uint16_t>((slot + kHistorySlots - 1) % kHistorySlots);
}

void History::InitHistory(const DeviceImage& image) {
    current_ = oldest_ = newest_ = 0;
    slots_.at(0) = image;
}

bool History::RecordSnapshot(const DeviceImage& image) {
    if (image == slots_.at(current_)) {
        return false;
    }
    current_ = Next(current_);
    newest_ = current_;
    // For example, after 199 records from InitHistory current_ is 199; the next record wraps to 0,
    // which equals oldest_, so oldest_ moves on to 1.
    if (oldest_ == current_) {
        oldest_ = Next(oldest_); // the ring is full: the oldest state is lost
    }
    slots_.at(current_) = image;
    return true;
}

const DeviceImage* History::Undo() {
    if (!CanUndo()) {
        return nullptr;
    }
    current_ = Previous(current_);
    return &slots_.at(current_);
}

const DeviceImage* History::Redo() {
    if (!CanRedo()) {
        return nullptr;
    }
    current_ = Next(current_);
    return &slots_.at(current_);
}

void RestoreSnapshot(DeviceImage& image, const DeviceImage& snapshot) {
    for (std::size_t index = 0; index < kImageSize; ++index) {
        if (!field::IsUnitOwned(index)) {
            image[index] = snapshot[index];
        }
    }
}

} // namespace trivox::params
