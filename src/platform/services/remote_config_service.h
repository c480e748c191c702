#pragma once

#include <string>

#include "platform/content/json.h"
#include "platform/core/date_time.h"
#include "platform/core/task.h"

namespace Veldra {

enum class LastFetchStatus { Success, Failure, Pending };
enum class ValueSource { StaticValue, RemoteValue, DefaultValue };

struct ConfigValue {
    std::string text;
    ValueSource source = ValueSource::StaticValue;
};

/// Settings that can be changed without a new version of the game. Any call may throw.
class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    virtual Task<> SetDefaults(const Json::Members& defaults) = 0;
    virtual Task<> SetConfigSettings(TimeSpan fetchTimeout, TimeSpan minimumFetchInterval) = 0;
    /// Fetched values are kept from run to run, and take effect at the next `Activate`.
    virtual Task<> Fetch(TimeSpan cacheExpiration) = 0;
    virtual Task<> Activate() = 0;

    virtual LastFetchStatus FetchStatus() const = 0;
    virtual ConfigValue GetValue(const std::string& key) const = 0;
};

}  // namespace Veldra
