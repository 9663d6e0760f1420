/*
 * Steps a curve point's advance by one degree within 0..kAdvanceMaximum and normalises the set
 * after each change, either for every point or only for the marked one.
 */
#include "params/AdvanceStep.h"

#include "params/ParameterFields.h"
#include "params/ParameterSet.h"

namespace trivox::params {

namespace {

void StepPoint(DeviceImage& image, std::size_t point, int step) {
    std::uint8_t& advance = image[field::Advance(point)];
    // Only the sign of step counts: -5 lowers by one, and 0 leaves the point as it is.
    if (step < 0 && advance > 0) {
        --advance;
    } else if (step > 0 && advance < kAdvanceMaximum) {
        ++advance;
    }
}

} // namespace

void StepAdvance(DeviceImage& image, Session& session, const AdvanceTarget& target, int step) {
    if (target.allPoints) {
        for (std::size_t point = 0; point < field::kCurvePoints; ++point) {
            StepPoint(image, point, step);
            NormaliseParameterSet(image, session);
        }
        return;
    }
    // A marked point past the table is ignored rather than indexed.
    if (target.noPointMarked || target.markedPoint >= field::kCurvePoints) {
        return;
    }
    StepPoint(image, target.markedPoint, step);
    NormaliseParameterSet(image, session);
}

} // namespace trivox::params
