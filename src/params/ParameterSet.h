#pragma once
// Defaults and the normalisation every change of the parameter set passes through.

#include "params/DeviceImage.h"
#include "params/Session.h"

namespace trivox::params {

// Writes the default parameters. Bike, Input1, Input2, the bytes the tool does not interpret and
// page 0 keep their values.
void LoadDefaults(DeviceImage& image);

// Brings the curve speeds into strictly rising order within their bands, the start limiter under
// the limiter, and the session's language and port into range. Nothing else is touched.
void NormaliseParameterSet(DeviceImage& image, Session& session);

// The parameter part alone, for callers that hold no session (files, the virtual unit).
void NormaliseCurveAndLimiters(DeviceImage& image);

} // namespace trivox::params
