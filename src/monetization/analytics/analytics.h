#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/services/analytics_service.h"

namespace Veldra {

/// The way to the main analytics service. It drops what the service would refuse, keeps calls until the service is
/// ready, and never throws.
class OrvaneFirebaseAnalytics : public System {
public:
    static OrvaneFirebaseAnalytics& Instance() { return Engine::Get<OrvaneFirebaseAnalytics>(); }

    /// The service is usable: sends what has waited, and starts the remote configuration.
    void Ready();
    void SetTester(bool isTester);

    void Custom(const std::string& name, const EventParameters& parameters = {});
    void AdPaid(const std::string& source, const std::string& format, const std::string& unit, double value,
                const std::string& currency);
    /// Reports a transaction's item once, also across restarts.
    void Purchase(const std::string& transaction, const std::string& item, const std::string& itemName, double value,
                  const std::string& currency);

private:
    /// False when the queue is full and the action is dropped.
    bool Dispatch(std::function<void()> action);
    void SendPurchase(const std::string& key, const std::string& item, const Json::Members& parameters);

    bool ready = false;
    bool tester = false;
    std::vector<std::function<void()>> pending;
    std::set<std::string> pendingPurchases;
};

}  // namespace Veldra
