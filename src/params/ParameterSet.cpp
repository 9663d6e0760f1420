/*
 * Sets the default parameters and repairs the curve order and the limiter relation, working on
 * stored bytes rather than user units.
 */
#include "params/ParameterSet.h"

#include "params/ParameterFields.h"

namespace trivox::params {

void LoadDefaults(DeviceImage& image) {
    image[field::PocetBodu] = 2;
    image[field::BaseAdv] = 10;
    image[field::Omez1] = 100;
    image[field::Omez2] = 150;
    image[field::Retard] = 6;
    image[field::PocPalcu] = 1;
    image[field::LedRazeni] = 120;
    image[field::Clutch1] = 20;
    image[field::Clutch2] = 100;
    image[field::Polarita] = 2;
    for (std::size_t k = 0; k < field::kCurvePoints; ++k) {
        // Point k+1 gets 1000 times (k+1) rpm, so point 1 is 1000 rpm and point 15 is 15000 rpm;
        // every point starts at 10 degrees.
        image[field::RpmAdv(k)] = static_cast<std::uint8_t>(10 * (k + 1));
        image[field::Advance(k)] = 10;
    }
    image[field::ZakazCteni] = 0;
    image[field::RevOutLedRazeni] = 0;
    image[field::RpmPulsu] = 1;
    image[field::RpmKorekce] = 100;
}

void NormaliseCurveAndLimiters(DeviceImage& image) {
    // Each point lives in a band of its own, 100 rpm above the band of the point before.
    for (std::size_t k = 0; k < field::kCurvePoints; ++k) {
        std::uint8_t& speed = image[field::RpmAdv(k)];
        // Point k may hold bytes k+6 to k+186, so point 1 ranges from 600 to 18600 rpm and each
        // later band is one step higher.
        const auto low = static_cast<std::uint8_t>(k + 6);
        const auto high = static_cast<std::uint8_t>(k + 186);
        if (speed < low) {
            speed = low;
        }
        if (speed > high) {
            speed = high;
        }
    }
    // This runs after the clamp so that clamping cannot undo the order; for example, speeds 10,
    // 10, 9 become 10, 11, 12.
    for (std::size_t k = 1; k < field::kCurvePoints; ++k) {
        const std::uint8_t previous = image[field::RpmAdv(k - 1)];
        if (image[field::RpmAdv(k)] <= previous) {
            image[field::RpmAdv(k)] = static_cast<std::uint8_t>(previous + 1);
        }
    }
    if (image[field::Omez1] > image[field::Omez2]) {
        image[field::Omez1] = image[field::Omez2];
    }
}

void NormaliseParameterSet(DeviceImage& image, Session& session) {
    NormaliseCurveAndLimiters(image);
    session.LanguageIndex = ClampLanguage(session.LanguageIndex);
    // Port 0, which means no port, is kept; only values above 10 fall back to 1.
    if (session.ComPort > kPortCount) {
        session.ComPort = 1;
    }
}

} // namespace trivox::params
