/*
 * Fetches remote values step by step and keeps those that the server has set. RunSteps hands the
 * built-in defaults to the service, activates what was cached, then fetches and activates again;
 * after each activation Apply rebuilds the map of remote values and calls the subscribers. Readers
 * look in that map, so a key without a server value gives them nothing or, for the tester list,
 * the built-in text. A step that runs too long ends the run and leaves the last applied values in
 * place.
 */
#include "monetization/analytics/remote_config.h"

#include <limits>

#include "monetization/ads/interstitial_policy.h"
#include "monetization/analytics/tester_config.h"
#include "platform/core/log.h"
#include "platform/core/number_format.h"
#include "platform/core/text.h"
#include "platform/services/remote_config_service.h"
#include "platform/services/service_calls.h"
#include "platform/services/services.h"

namespace Veldra {
namespace {

namespace Policy = Ads::InterstitialPolicy;

// One second longer than the fetch timeout given to the service, so that the service's own timeout
// can answer before this limit is reached.
constexpr double StepLimitSeconds = 6;
constexpr double FetchTimeoutSeconds = 5;
constexpr double CacheExpirationHours = 1;

// Besides feeding the service, this list decides which keys Apply reads: a key missing here does
// not reach the readers, even if the server sets it. The integer casts drop fractions.
Json::Members Defaults() {
    const Policy::Settings policy = Policy::Settings::Default();
    return {{OrvaneRemoteConfig::AndroidTesterKey, TesterDefault()},
            {OrvaneRemoteConfig::IosTesterKey, ""},
            {Policy::EnabledKey, policy.Enabled},
            {Policy::FirstSessionDelayKey, static_cast<int64_t>(policy.FirstSessionDelay)},
            {Policy::SessionStartDelayKey, static_cast<int64_t>(policy.SessionStartDelay)},
            {Policy::CooldownKey, static_cast<int64_t>(policy.Cooldown)},
            {Policy::AfterRewardedKey, static_cast<int64_t>(policy.AfterRewarded)},
            {Policy::MaxPerSessionKey, policy.MaxPerSession}};
}

/// Waits for one step and answers whether it finished in time. The step's own failure is passed on.
struct Bounded final : Within<std::monostate> {
    explicit Bounded(Task<> step) : Within(StepLimitSeconds, std::move(step)) {}

    bool await_resume() const {
        if (!task.IsDone()) {
            Log::Warning("[FirebaseRemoteConfig] timeout; using defaults/cache, loading continues");
            return false;
        }
        task.Result();
        return true;
    }
};

}  // namespace

void OrvaneRemoteConfig::InitializeAsync() { RunRoutine(this, Initialize()); }

Routine OrvaneRemoteConfig::Initialize() {
    try {
        co_await RunSteps();
    } catch (const std::exception& exception) {
        Log::Warning("[FirebaseRemoteConfig] unavailable: {}", ExceptionTypeName(exception));
    }
}

Routine OrvaneRemoteConfig::RunSteps() {
    RemoteConfigService& service = *Services().remoteConfig;
    const Json::Members defaults = Defaults();
    // The steps build on each other, so the first timeout ends the run. After the first Apply,
    // that still leaves the cached values in use.
    if (!co_await Bounded(service.SetDefaults(defaults))) co_return;
    if (!co_await Bounded(service.SetConfigSettings(TimeSpan::FromSeconds(FetchTimeoutSeconds), {}))) co_return;
    if (!co_await Bounded(service.Activate())) co_return;
    Apply(defaults, "cache/default");

    if (!co_await Bounded(service.Fetch(TimeSpan::FromHours(CacheExpirationHours)))) co_return;
    if (service.FetchStatus() != LastFetchStatus::Success) {
        Log::Warning("[FirebaseRemoteConfig] fetch status={}", service.FetchStatus());
        co_return;
    }
    if (!co_await Bounded(service.Activate())) co_return;
    Apply(defaults, "fetch/activate");
}

void OrvaneRemoteConfig::Apply(const Json::Members& defaults, std::string_view stage) {
    // Starting empty makes a key disappear once the server no longer sets it.
    remoteValues.clear();
    for (const Json::Member& entry : defaults) {
        const ConfigValue value = Services().remoteConfig->GetValue(entry.key);
        const bool populated = !IsBlank(value.text);
        if (populated && value.source == ValueSource::RemoteValue) remoteValues[entry.key] = value.text;
        // The tester lists name people, so they stay out of the log.
        const std::string shown =
            entry.key.starts_with("inter_") ? "value=" + value.text : fmt::format("populated={}", FlagText(populated));
        Log::Info("[FirebaseRemoteConfig] {} key={} source={} {}", stage, entry.key, value.source, shown);
    }
    // Walks a copy, because a subscriber may add or remove entries while it is called. One removed
    // during the walk is still called this time.
    for (const Listener<>& subscriber : std::vector(subscribers)) {
        try {
            subscriber();
        } catch (const std::exception& exception) {
            Log::Warning("[FirebaseRemoteConfig] subscriber: {}", ExceptionTypeName(exception));
        }
    }
}

std::optional<float> OrvaneRemoteConfig::TryRemoteNumber(const std::string& key) const {
    const auto found = remoteValues.find(key);
    if (found == remoteValues.end()) return std::nullopt;
    if (key == Policy::EnabledKey) {
        // The switch may be written as a word: " True " gives 1 and "false" gives 0. Other text,
        // such as "1", goes on to the number parser.
        const std::string flag = ToLower(Trim(found->second));
        if (flag == "true" || flag == "false") return flag == "true" ? 1 : 0;
    }
    return ParseRemoteNumber(found->second);
}

std::string OrvaneRemoteConfig::TesterJson(const std::string& key) const {
    if (const auto found = remoteValues.find(key); found != remoteValues.end()) return found->second;
    return key == AndroidTesterKey ? TesterDefault() : "";
}

std::optional<float> ParseRemoteNumber(std::string_view text) {
    // Rounding to a float can carry a number just below the limit up to it, so both forms are tested.
    constexpr double Limit = -static_cast<double>(std::numeric_limits<int>::min());
    const std::optional<double> number = ParseNumber(text);
    // 2147483647 passes the first test but becomes 2147483648 as a float and is refused.
    // -2147483648 is exact as a float and is accepted, as it still fits an int.
    if (!number || std::abs(*number) > Limit || static_cast<float>(*number) >= Limit) return std::nullopt;
    return static_cast<float>(*number);
}

}  // namespace Veldra
