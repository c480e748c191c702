/*
 * Counts up to the cap in steps, then allows a late reward a short grace before it calls release.
 * A finished ad ends the routine at either stage without that call.
 */
#include "monetization/ads/ad_presentation_cap.h"

#include <algorithm>

#include "platform/core/log.h"

namespace Veldra::Ads::AdPresentationCap {
namespace {

constexpr int CapSeconds = 180;
constexpr int GraceSeconds = 10;
constexpr double CheckSeconds = 1;
constexpr double GraceCheckSeconds = 0.25;
/// Time spent outside the application counts for no more than this.
constexpr double MaxStepSeconds = 2;

}  // namespace

Routine Watch(std::function<bool()> finished, std::function<bool()> earned, std::function<void()> release) {
    for (double elapsed = 0; elapsed < CapSeconds;) {
        const double lastCheck = Time::Unscaled();
        co_await RealSeconds(CheckSeconds);
        if (finished()) co_return;
        // A step that took 60 s because the player was away adds just 2.
        elapsed += std::min(Time::Unscaled() - lastCheck, MaxStepSeconds);
    }

    const double graceEnd = Time::Unscaled() + GraceSeconds;
    // An earned reward ends the grace at once, as there is nothing more to wait for.
    while (!earned() && Time::Unscaled() < graceEnd) {
        co_await RealSeconds(GraceCheckSeconds);
        if (finished()) co_return;
    }
    Log::Warning("[ADS-GMA] No close callback in {} s; releasing the presentation{}", CapSeconds + GraceSeconds,
                 earned() ? " with the earned reward" : "");
    release();
}

}  // namespace Veldra::Ads::AdPresentationCap
