#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/json.h"
#include "platform/core/engine.h"
#include "platform/core/routine.h"

namespace Veldra {

/// The values that the remote configuration's server has set, first as cached and then as freshly fetched.
class OrvaneRemoteConfig : public System {
public:
    static constexpr const char* AndroidTesterKey = "isTester";
    static constexpr const char* IosTesterKey = "isIOSTesters";

    static OrvaneRemoteConfig& Instance() { return Engine::Get<OrvaneRemoteConfig>(); }

    /// Starts fetching. Every step has a time limit, and a failure leaves the values as they are.
    void InitializeAsync();

    /// Nothing unless the server has set the key to a number that `ParseRemoteNumber` accepts.
    std::optional<float> TryRemoteNumber(const std::string& key) const;
    /// The server's tester list under this key, or the built-in one.
    std::string TesterJson(const std::string& key) const;

    /// Subscribers hear of each update, even when one before them throws.
    void AddUpdated(const Listener<>& subscriber) { subscribers.push_back(subscriber); }
    void RemoveUpdated(const Listener<>& subscriber) { std::erase(subscribers, subscriber); }

private:
    Routine Initialize();
    Routine RunSteps();
    void Apply(const Json::Members& defaults, std::string_view stage);

    std::map<std::string, std::string> remoteValues;
    std::vector<Listener<>> subscribers;
};

/// A remote value as a number; nothing unless it is finite and fits an int.
std::optional<float> ParseRemoteNumber(std::string_view text);

}  // namespace Veldra
