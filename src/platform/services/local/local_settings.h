#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/content/schema.h"
#include "platform/services/update_service.h"

namespace Veldra::Local {

/// `Cancel` calls off a call that answers with a task; a call that answers otherwise answers as `Normal`.
enum class Answer { Normal, Twice, Never, Error, Throw, Cancel };

/// How a provider answers one of its calls.
struct CallOptions {
    static void Describe(Schema<CallOptions>& schema);

    Answer answer = Answer::Normal;
    double delaySeconds = 0;
};

struct ServiceOptions {
    static void Describe(Schema<ServiceOptions>& schema);

    /// An absent service answers every call with an error.
    CallOptions For(const std::string& call) const;

    bool available = true;
    /// By the name of the call; "*" stands for all that are not named.
    std::map<std::string, CallOptions> calls;
};

struct ConsentOptions : ServiceOptions {
    static void Describe(Schema<ConsentOptions>& schema);

    /// False where the law asks for no consent: ads are allowed without a form.
    bool required = true;
};

struct AnalyticsOptions : ServiceOptions {
    static void Describe(Schema<AnalyticsOptions>& schema);

    /// What the remote configuration's server holds, and what the second analytics service does.
    std::map<std::string, Json> remoteValues;
    std::map<std::string, Json> metricsRemoteValues;
};

struct GamesOptions : ServiceOptions {
    static void Describe(Schema<GamesOptions>& schema);

    std::string userId = "local-player";
};

struct UpdateOptions : ServiceOptions, AppUpdateInfo {
    static void Describe(Schema<UpdateOptions>& schema);
};

struct DeviceOptions : ServiceOptions {
    static void Describe(Schema<DeviceOptions>& schema);

    std::string deviceId = "local-device";
};

/// What `services/settings.json` holds.
struct Settings {
    /// Whatever cannot be read is logged and keeps its defaults.
    static Settings Parse(std::string_view text);

    ServiceOptions store;
    ServiceOptions ads;
    ConsentOptions consent;
    AnalyticsOptions analytics;
    GamesOptions games;
    ServiceOptions review;
    UpdateOptions update;
    ServiceOptions notifications;
    DeviceOptions device;
};

}  // namespace Veldra::Local
