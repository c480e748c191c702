/*
 * Decides whether the current player or device is a tester's. Each service's list arrives as JSON
 * text, is read into a record and compared with the signed-in player's identifier and the
 * device's; the built-in list from the content stands in when the main service's server has set
 * none. The answer is not remembered between calls, so it follows a new sign-in or new remote
 * values.
 */
#include "monetization/analytics/tester_config.h"

#include <algorithm>
#include <vector>

#include "framework/cloud/gpg_manager.h"
#include "monetization/analytics/remote_config.h"
#include "platform/content/content.h"
#include "platform/core/text.h"
#include "platform/services/analytics_service.h"
#include "platform/services/device_service.h"
#include "platform/services/services.h"

namespace Veldra {

struct TesterConfig {
    static void Describe(Schema<TesterConfig>& schema) {
        // These names are the keys of the record's text, so the lists kept on the servers must use
        // the same ones.
        schema.Field("InternalUsers", &TesterConfig::internalUsers);
        schema.Field("IosTesterUsers", &TesterConfig::iosTesterUsers);
        schema.Field("TesterDeviceIds", &TesterConfig::testerDeviceIds);
    }

    std::vector<std::string> internalUsers;
    std::vector<std::string> iosTesterUsers;
    std::vector<std::string> testerDeviceIds;
};

/// The testers that apply until a server names others.
class TesterList : public Asset {
public:
    static void Describe(Schema<TesterList>& schema) { schema.Field(VELDRA_MEMBER(TesterList, testers)); }

    TesterConfig testers;
};

VELDRA_ASSET(TesterList, "testerLists", "tester list");

namespace {

bool Names(const std::vector<std::string>& list, const std::string& candidate) {
    // An unknown identifier must not match an empty entry in a list.
    if (candidate.empty()) return false;
    return std::ranges::any_of(list, [&](const std::string& entry) { return ToLower(entry) == ToLower(candidate); });
}

bool IsListedIn(const std::string& json) {
    const std::optional<TesterConfig> config = ReadRecord<TesterConfig>(json);
    // Text that cannot be read as a list names nobody.
    if (!config) return false;
    return Names(config->internalUsers, GPGManager::LastSignedInUserId()) ||
           Names(config->testerDeviceIds, Services().device->UniqueIdentifier());
}

}  // namespace

std::string TesterDefault() {
    const auto* list = GameContent().Find<TesterList>("Built-in");
    return WriteRecord(list ? list->testers : TesterConfig{});
}

bool IsTesterForFirebase() {
    const std::string key = OrvaneRemoteConfig::AndroidTesterKey;
    // One list is enough for a yes. The second service's list can add testers but not overrule the
    // first.
    if (IsListedIn(OrvaneRemoteConfig::Instance().TesterJson(key))) return true;
    try {
        const MetricsService& metrics = *Services().metrics;
        return metrics.IsInitialized() && IsListedIn(metrics.RemoteValue(key));
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace Veldra
