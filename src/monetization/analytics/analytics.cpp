/*
 * Checks, trims and packs events for the main analytics service and holds them until it is ready.
 * Events, ad revenue and purchases become actions for Dispatch, which runs them at once or queues
 * them. Ready sends the queue in order and then starts the remote configuration. Purchases take a
 * longer path: a key made from transaction and item is looked up in the stored preferences and
 * among the waiting purchases, so that a repeat is not counted.
 */
#include "monetization/analytics/analytics.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "monetization/analytics/remote_config.h"
#include "monetization/analytics/tester_config.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/services/service_calls.h"
#include "platform/services/services.h"
#include "platform/storage/preferences.h"
#include "platform/storage/sha256.h"

namespace Veldra {
namespace {

// Calls made before the service is ready wait up to this number; the 51st is dropped and the
// earlier ones stay.
constexpr size_t MaxPendingCalls = 50;
constexpr size_t MaxNameLength = 40;
constexpr size_t MaxParameters = 25;
constexpr size_t MaxTextLength = 100;

bool ValidName(const std::string& name) {
    if (name.empty() || name.size() > MaxNameLength) return false;
    if (!std::isalpha(static_cast<unsigned char>(name.front()))) return false;
    if (!std::ranges::all_of(name, [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; })) {
        return false;
    }
    // Reserved prefixes are compared in lower case, so "Firebase_open" is refused like
    // "firebase_open".
    const std::string lower = ToLower(name);
    return !lower.starts_with("firebase_") && !lower.starts_with("google_") && !lower.starts_with("ga_");
}

std::string Text(const std::string& text) { return std::string(FirstCharacters(text, MaxTextLength)); }

bool IsAmount(double value, const std::string& currency) {
    return std::isfinite(value) && value >= 0 && !currency.empty();
}

void Safe(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& exception) {
        Log::Warning("[FirebaseAnalytics] unavailable: {}", ExceptionTypeName(exception));
    }
}

}  // namespace

void OrvaneFirebaseAnalytics::Ready() {
    // The flag is set before anything else, so the tester property goes out ahead of the waiting
    // events, and whatever those actions dispatch in turn is sent directly instead of being
    // queued. A second call does nothing.
    if (std::exchange(ready, true)) return;
    SetTester(tester);
    for (const auto& action : std::exchange(pending, {})) Safe(action);
    OrvaneRemoteConfig::Instance().InitializeAsync();
}

void OrvaneFirebaseAnalytics::SetTester(bool isTester) {
    tester = isTester;
    if (ready) Safe([this] { Services().analytics->SetUserProperty("is_tester", tester ? "true" : "false"); });
}

bool OrvaneFirebaseAnalytics::Dispatch(std::function<void()> action) {
    if (ready) {
        Safe(action);
        return true;
    }
    if (pending.size() >= MaxPendingCalls) return false;
    pending.push_back(std::move(action));
    return true;
}

void OrvaneFirebaseAnalytics::Custom(const std::string& name, const EventParameters& parameters) {
    if (!ValidName(name)) return;
    Json::Members accepted;
    for (const auto& [key, value] : parameters) {
        // An unusable key loses its parameter but not the event, and parameters after the first 25
        // accepted ones are left out.
        if (ValidName(key) && accepted.size() < MaxParameters) accepted.emplace_back(key, Text(value));
    }
    // The service keeps "purchase" for its own event.
    const std::string sentName = name == "purchase" ? "legacy_purchase" : name;
    Dispatch([sentName, accepted] { Services().analytics->LogEvent(sentName, accepted); });
}

void OrvaneFirebaseAnalytics::AdPaid(const std::string& source, const std::string& format, const std::string& unit,
                                     double value, const std::string& currency) {
    if (!IsAmount(value, currency)) return;
    const Json::Members parameters{{"ad_platform", "admob"},
                                   {"ad_source", Text(source)},
                                   {"ad_format", Text(format)},
                                   {"ad_unit_name", Text(unit)},
                                   {"value", value},
                                   {"currency", Text(currency)}};
    Dispatch([parameters] { Services().analytics->LogEvent("ad_impression", parameters); });
}

void OrvaneFirebaseAnalytics::Purchase(const std::string& transaction, const std::string& item,
                                       const std::string& itemName, double value, const std::string& currency) {
    try {
        if (Engine::Current().Options().development || IsTesterForFirebase()) return;
        // An identifier that is too long is refused rather than cut, since two long ones could
        // share their first 100 characters.
        if (transaction.empty() || Text(transaction) != transaction) return;
        if (item.empty() || !IsAmount(value, currency)) return;

        const std::string key = "firebase_purchase_" + Sha256Hex(transaction + ":" + item);
        // The set catches a repeat while the first report is still queued and no preference has
        // been stored yet.
        if (Engine::Get<Preferences>().HasKey(key) || !pendingPurchases.insert(key).second) return;
        const Json::Members parameters{{"transaction_id", transaction},       {"item_id", Text(item)},
                                       {"item_name", Text(itemName)},         {"value", value},
                                       {"currency", Text(ToUpper(currency))}, {"quantity", 1}};
        // A full queue releases the key, so that a later call for the same purchase can try again.
        if (!Dispatch([=, this] { SendPurchase(key, item, parameters); })) pendingPurchases.erase(key);
    } catch (const std::exception& exception) {
        Log::Warning("[FirebaseAnalytics] purchase unavailable: {}", ExceptionTypeName(exception));
    }
}

void OrvaneFirebaseAnalytics::SendPurchase(const std::string& key, const std::string& item,
                                           const Json::Members& parameters) {
    pendingPurchases.erase(key);
    // Asked a second time because the answer can change while the purchase waits in the queue. A
    // tester's purchase leaves no mark in the preferences.
    if (IsTesterForFirebase()) return;
    Services().analytics->LogEvent("purchase", parameters);
    Preferences& preferences = Engine::Get<Preferences>();
    // The mark is written after LogEvent returns: if that throws, nothing is stored and the
    // purchase can be reported again.
    preferences.SetInt(key, 1);
    preferences.Save();
    for (const char* name : {"legacy_purchase", "iap_purchase", "revenue"}) Custom(name, {{"productId", item}});
}

}  // namespace Veldra
