/*
 * Turns the text of the settings file into a Settings value and picks the options for a single
 * call. Parse starts from the defaults and lets ReadSection replace one section at a time, so a
 * bad section does not cost the others. The Describe methods name the fields that may be read, and
 * For is then asked with the name of each call.
 */
#include "platform/services/local/local_settings.h"

#include "platform/content/codecs.h"
#include "platform/core/log.h"

namespace Veldra::Local {
namespace {

// A section is replaced whole or not at all. One that is absent keeps its defaults without a
// warning.
template <class Options>
void ReadSection(const Json& settings, std::string_view name, Options& options) {
    const Json* section = settings.Find(name);
    if (!section) return;
    if (auto read = ReadRecord<Options>(section->Dump())) {
        options = std::move(*read);
    } else {
        Log::Warning("services/settings.json: \"{}\" cannot be read; its defaults apply", name);
    }
}

}  // namespace

void CallOptions::Describe(Schema<CallOptions>& schema) {
    schema.Field(VELDRA_MEMBER(CallOptions, answer));
    schema.Field(VELDRA_MEMBER(CallOptions, delaySeconds));
}

void ServiceOptions::Describe(Schema<ServiceOptions>& schema) {
    schema.Field(VELDRA_MEMBER(ServiceOptions, available));
    schema.Field(VELDRA_MEMBER(ServiceOptions, calls));
}

CallOptions ServiceOptions::For(const std::string& call) const {
    // This comes before the lookup, so an absent service fails without delay, whatever `calls`
    // says.
    if (!available) return {Answer::Error};
    const CallOptions* options = FindIn(calls, call);
    // The two entries are not merged. If "*" says Error and "purchase" only sets a delay of 2,
    // "purchase" answers normally after 2 seconds and "connect" fails.
    if (!options) options = FindIn(calls, "*");
    return options ? *options : CallOptions{};
}

void ConsentOptions::Describe(Schema<ConsentOptions>& schema) {
    schema.Base<ServiceOptions>();
    schema.Field(VELDRA_MEMBER(ConsentOptions, required));
}

void AnalyticsOptions::Describe(Schema<AnalyticsOptions>& schema) {
    schema.Base<ServiceOptions>();
    schema.Field(VELDRA_MEMBER(AnalyticsOptions, remoteValues));
    schema.Field(VELDRA_MEMBER(AnalyticsOptions, metricsRemoteValues));
}

void GamesOptions::Describe(Schema<GamesOptions>& schema) {
    schema.Base<ServiceOptions>();
    schema.Field(VELDRA_MEMBER(GamesOptions, userId));
}

void UpdateOptions::Describe(Schema<UpdateOptions>& schema) {
    schema.Base<ServiceOptions>();
    // These fields come from AppUpdateInfo, which is not described as a base here, so each has to
    // be listed to be read.
    schema.Field(VELDRA_MEMBER(UpdateOptions, availability));
    schema.Field(VELDRA_MEMBER(UpdateOptions, availableVersionCode));
    schema.Field(VELDRA_MEMBER(UpdateOptions, status));
    schema.Field(VELDRA_MEMBER(UpdateOptions, priority));
    schema.Field(VELDRA_MEMBER(UpdateOptions, stalenessDays));
    schema.Field(VELDRA_MEMBER(UpdateOptions, immediateAllowed));
    schema.Field(VELDRA_MEMBER(UpdateOptions, flexibleAllowed));
}

void DeviceOptions::Describe(Schema<DeviceOptions>& schema) {
    schema.Base<ServiceOptions>();
    schema.Field(VELDRA_MEMBER(DeviceOptions, deviceId));
}

Settings Settings::Parse(std::string_view text) {
    Settings settings;
    const std::optional<Json> json = Json::Parse(text);
    if (!json || !json->IsObject()) {
        Log::Warning("services/settings.json is not a JSON object; the defaults apply");
        return settings;
    }
    ReadSection(*json, "store", settings.store);
    ReadSection(*json, "ads", settings.ads);
    ReadSection(*json, "consent", settings.consent);
    ReadSection(*json, "analytics", settings.analytics);
    ReadSection(*json, "games", settings.games);
    ReadSection(*json, "review", settings.review);
    ReadSection(*json, "update", settings.update);
    ReadSection(*json, "notifications", settings.notifications);
    ReadSection(*json, "device", settings.device);
    return settings;
}

}  // namespace Veldra::Local
