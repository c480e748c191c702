#pragma once

#include <optional>
#include <string>

namespace Veldra {
template <class T>
class Schema;
}

/// The timing rules of interstitial ads. All times are seconds of real time since the application started.
namespace Veldra::Ads::InterstitialPolicy {

constexpr const char* EnabledKey = "inter_enabled";
constexpr const char* FirstSessionDelayKey = "inter_first_session_delay_sec";
constexpr const char* SessionStartDelayKey = "inter_session_delay_sec";
constexpr const char* CooldownKey = "inter_cooldown_sec";
constexpr const char* AfterRewardedKey = "inter_after_rewarded_sec";
constexpr const char* MaxPerSessionKey = "inter_max_per_session";

/// The built-in timing, which remote values override one by one.
constexpr float FirstSessionDelay = 300;
constexpr float SessionStartDelay = 180;
constexpr float Cooldown = 180;
constexpr float AfterRewarded = 60;
constexpr int MaxPerSession = 4;
/// No interstitial interrupts a player who has not finished the tutorial.
constexpr bool RequireTutorial = true;

/// Starts at the built-in defaults.
struct Settings {
    static void Describe(Schema<Settings>& schema);
    static Settings Default() { return {}; }

    bool Enabled = true;
    float FirstSessionDelay = InterstitialPolicy::FirstSessionDelay;
    float SessionStartDelay = InterstitialPolicy::SessionStartDelay;
    float Cooldown = InterstitialPolicy::Cooldown;
    float AfterRewarded = InterstitialPolicy::AfterRewarded;
    int MaxPerSession = InterstitialPolicy::MaxPerSession;
};

/// Where the player stands at a break of play. The two end times are negative until an ad of that kind has ended.
struct Situation {
    float now = 0;
    bool firstSession = false;
    bool tutorialComplete = false;
    bool paidPlayer = false;
    int shownThisSession = 0;
    float lastInterstitialEnd = -1;
    float lastRewardedEnd = -1;
};

/// The first reason against an interstitial, for the log; nothing when one may be shown.
std::optional<std::string> Blocker(const Settings& settings, const Situation& situation);

}  // namespace Veldra::Ads::InterstitialPolicy
