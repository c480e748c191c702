/*
 * Decides from the settings and a snapshot of the player's situation, keeping no state of its own;
 * the conditions that no waiting within the session would lift are tested before the elapsed
 * times, and the first that fails gives the reason.
 */
#include "monetization/ads/interstitial_policy.h"

#include <string_view>

#include <fmt/format.h>

#include "platform/content/codecs.h"

namespace Veldra::Ads::InterstitialPolicy {
namespace {

// A negative `since` means that the event has not happened, so it cannot block. With a wait of 180
// and an end at 400, a `now` of 500 gives "(100/180 s)", and 580 passes.
std::optional<std::string> TooSoon(std::string_view rule, float since, float now, float wait) {
    if (since < 0 || now - since >= wait) return std::nullopt;
    return fmt::format("{} ({}/{} s)", rule, static_cast<int64_t>(now - since), static_cast<int64_t>(wait));
}

}  // namespace

void Settings::Describe(Schema<Settings>& schema) {
    schema.Field(VELDRA_MEMBER(Settings, Enabled));
    schema.Field(VELDRA_MEMBER(Settings, FirstSessionDelay));
    schema.Field(VELDRA_MEMBER(Settings, SessionStartDelay));
    schema.Field(VELDRA_MEMBER(Settings, Cooldown));
    schema.Field(VELDRA_MEMBER(Settings, AfterRewarded));
    schema.Field(VELDRA_MEMBER(Settings, MaxPerSession));
}

std::optional<std::string> Blocker(const Settings& settings, const Situation& situation) {
    if (!settings.Enabled) return "disabled by remote config";
    if (situation.paidPlayer) return "real-money purchase made";
    if (RequireTutorial && !situation.tutorialComplete) return "tutorial not complete";

    const float now = situation.now;
    const float startDelay = situation.firstSession ? settings.FirstSessionDelay : settings.SessionStartDelay;
    // Times count from the application's start, so 0 stands for the session's beginning.
    if (auto reason = TooSoon("session start", 0, now, startDelay)) return reason;
    if (situation.shownThisSession >= settings.MaxPerSession) {
        return fmt::format("session cap {}", settings.MaxPerSession);
    }
    if (auto reason = TooSoon("cooldown", situation.lastInterstitialEnd, now, settings.Cooldown)) return reason;
    return TooSoon("after rewarded", situation.lastRewardedEnd, now, settings.AfterRewarded);
}

}  // namespace Veldra::Ads::InterstitialPolicy
