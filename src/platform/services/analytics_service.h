#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/content/json.h"
#include "platform/core/task.h"
#include "platform/services/ads_service.h"

namespace Veldra {

enum class DependencyStatus { Available, UnavailableMissing };

/// The main analytics service. Any call may throw.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    /// Nothing else may be called until this has answered `Available`.
    virtual Task<DependencyStatus> CheckDependencies() = 0;
    /// Parameter values are text or numbers.
    virtual void LogEvent(const std::string& name, const Json::Members& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

/// Names and their values, in the order they were given.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

/// The second analytics service, which has remote values of its own. It reports no failure after `Initialize`, and
/// does nothing until that has succeeded.
class MetricsService {
public:
    virtual ~MetricsService() = default;

    /// May throw.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void CustomEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void AdEvent(AdFormat format, const std::string& network, const std::string& unitId, double revenue) = 0;
    virtual void SetUserAttribute(const std::string& name, bool value) = 0;

    virtual bool HasRemoteValues() const = 0;
    /// Empty for a key without a value.
    virtual std::string RemoteValue(const std::string& key) const = 0;
    /// `updated` is kept for good and called on the main thread.
    virtual void WhenRemoteValuesUpdated(std::function<void()> updated) = 0;
};

}  // namespace Veldra
