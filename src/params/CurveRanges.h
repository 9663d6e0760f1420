#pragma once
// The values a curve point can take in the window: the ranges and steps of the curve's speed and
// advance controls. Whatever moves a point (a spinner, a drag on the chart) stays within them.

namespace trivox::params {

inline constexpr int kCurveRpmMinimum = 600;
inline constexpr int kCurveRpmMaximum = 20100;
inline constexpr int kCurveRpmStep = 100; // one stored step: the byte holds hundreds of rpm
inline constexpr int kCurveAdvanceMinimum = 0;
inline constexpr int kCurveAdvanceMaximum = 60; // degrees
inline constexpr int kCurveAdvanceStep = 1;

} // namespace trivox::params
