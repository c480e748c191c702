#include "monetization/ads/interstitial_policy.h"

#include <string_view>

#include <fmt/format.h>

#include "platform/content/codecs.h"

namespace Veldra::Ads::InterstitialPolicy {
namespace {

std::optional<std::string> TooSoon(std::string_view rule, float since, float now, float wait) {
    if (since < 0 || now - since >= wait) return std::nullopt;
    return fmt::format("{} ({}/{} s)", rule, static_cast<int64_t>(now - since), static_cast<int64_t>(wait));
}

}  // namespace

void Settings::Describe(Schema<Settings>& schema) {
    schema.Field("enabled", &Settings::enabled);
    schema.Field("firstSessionDelay", &Settings::firstSessionDelay);
    schema.Field("sessionStartDelay", &Settings::sessionStartDelay);
    schema.Field("cooldown", &Settings::cooldown);
    schema.Field("afterRewarded", &Settings::afterRewarded);
    schema.Field("maxPerSession", &Settings::maxPerSession);
}

std::optional<std::string> Blocker(const Settings& settings, const Situation& situation) {
    if (!settings.enabled) return "disabled by remote config";
    if (situation.paidPlayer) return "real-money purchase made";
    if (!situation.tutorialComplete) return "tutorial not complete";

    const float now = situation.now;
    const float startDelay = situation.firstSession ? settings.firstSessionDelay : settings.sessionStartDelay;
    if (auto reason = TooSoon("session start", 0, now, startDelay)) return reason;
    if (situation.shownThisSession >= settings.maxPerSession) {
        return fmt::format("session cap {}", settings.maxPerSession);
    }
    if (auto reason = TooSoon("cooldown", situation.lastInterstitialEnd, now, settings.cooldown)) return reason;
    return TooSoon("after rewarded", situation.lastRewardedEnd, now, settings.afterRewarded);
}

}  // namespace Veldra::Ads::InterstitialPolicy
