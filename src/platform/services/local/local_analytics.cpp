/*
 * Provides both analytics services and remote config from local files. Events, properties and ad
 * revenue from the two analytics services become lines of one JSON journal, while remote values
 * come from the analytics settings. Remote config moves its values in two steps: `Fetch` brings
 * them into `fetched` and onto disk, and `Activate` makes them visible to `GetValue`. The metrics
 * service has a separate set of values, which become readable after its own fetch.
 */
#include <fstream>

#include "platform/core/log.h"
#include "platform/services/analytics_service.h"
#include "platform/services/local/local_host.h"
#include "platform/services/local/local_providers.h"
#include "platform/services/remote_config_service.h"

namespace Veldra::Local {
namespace {

constexpr const char* JournalFile = "analytics.jsonl";
constexpr const char* OlderJournalFile = "analytics.old.jsonl";
constexpr uintmax_t MaxJournalBytes = 256 * 1024;
constexpr const char* FetchedValuesFile = "remote_values.json";

/// Adds one line to the journal that both analytics services share. A line that cannot be written is lost, as it
/// would be without a network.
void Append(const Host& host, std::string_view service, std::string_view kind, std::string_view name, Json data) {
    // Replaced before the line is built, so the token's text stays out of the journal while the
    // key still shows that there was one.
    if (data.Find("purchaseToken")) data.Set("purchaseToken", "(withheld)");
    const Json line = Json::MakeObject({{"time", DateTime(Time::WallTicks()).ToString()},
                                        {"service", service},
                                        {std::string(kind), name},
                                        {"data", std::move(data)}});

    const std::filesystem::path path = host.PathOf(JournalFile);
    std::error_code problem;
    std::filesystem::create_directories(path.parent_path(), problem);
    // The size is checked before writing, so the last line may carry the journal past the limit:
    // at 262,143 bytes another line is added, at 262,144 the file is first renamed over the older
    // journal. A journal that does not exist yet sets `problem`, which skips the renaming.
    if (const uintmax_t size = std::filesystem::file_size(path, problem); !problem && size >= MaxJournalBytes) {
        std::filesystem::rename(path, host.PathOf(OlderJournalFile), problem);
    }
    std::ofstream(path, std::ios::app) << line.Dump() << '\n';
}

/// A server holds every value as text; the settings may also write a number, a flag or an object.
std::string AsText(const Json& value) { return value.IsString() ? value.AsString() : value.Dump(); }

class LocalAnalytics : public AnalyticsService {
public:
    explicit LocalAnalytics(Host& host) : host(host) {}

    Task<DependencyStatus> CheckDependencies() override {
        const Promise<DependencyStatus> promise;
        // Looked up separately because the answer below carries just a flag for failure, which
        // cannot express a cancelled task. Cancelling takes precedence over either status.
        const bool cancels = host.settings.analytics.For("checkDependencies").answer == Answer::Cancel;
        host.Respond(host.settings.analytics, "checkDependencies", [promise, cancels](bool failed) {
            if (cancels) return promise.Cancel();
            promise.Resolve(failed ? DependencyStatus::UnavailableMissing : DependencyStatus::Available);
        });
        return promise.GetTask();
    }

    void LogEvent(const std::string& name, const Json::Members& parameters) override {
        // Comes before `Append`, so that a call that throws here leaves no line in the journal.
        host.Require(host.settings.analytics, "logEvent");
        Append(host, "analytics", "event", name, Json::MakeObject(parameters));
    }

    void SetUserProperty(const std::string& name, const std::string& value) override {
        host.Require(host.settings.analytics, "setUserProperty");
        Append(host, "analytics", "property", name, value);
    }

private:
    Host& host;
};

// Two flags open it in stages: `initialized` lets lines be recorded, and `hasRemoteValues` lets
// values be read. A failed fetch leaves the first set and the second clear.
class LocalMetrics : public MetricsService {
public:
    explicit LocalMetrics(Host& host) : host(host), options(host.settings.analytics) {}

    void Initialize() override {
        host.Require(options, "initializeMetrics");
        initialized = true;
        host.Respond(options, "fetchMetricsValues", [this](bool failed) {
            if (failed) return;
            // Set before the callbacks run, so that they can already read the new values through
            // `RemoteValue`.
            hasRemoteValues = true;
            // Walks a copy, because a callback may register another one, and growing the vector
            // would invalidate the loop's iterators. One added that way is not called in this
            // round.
            for (const auto& updated : std::vector(updateCallbacks)) updated();
        });
    }

    bool IsInitialized() const override { return initialized; }

    void CustomEvent(const std::string& name, const EventParameters& parameters) override {
        Json data = Json::MakeObject();
        for (const auto& [key, value] : parameters) data.Set(key, value);
        Record("event", name, std::move(data));
    }

    void AdEvent(AdFormat format, const std::string& network, const std::string& unitId, double revenue) override {
        Record("ad", NameOf(format), Json::MakeObject({{"network", network}, {"unit", unitId}, {"revenue", revenue}}));
    }

    void SetUserAttribute(const std::string& name, bool value) override { Record("property", name, value); }

    bool HasRemoteValues() const override { return hasRemoteValues; }

    std::string RemoteValue(const std::string& key) const override {
        // The values sit in the settings from the start, but count as missing until the fetch has
        // succeeded. A number 5 is then returned as "5", and a text without its JSON quotes.
        const auto found = options.metricsRemoteValues.find(key);
        return hasRemoteValues && found != options.metricsRemoteValues.end() ? AsText(found->second) : "";
    }

    void WhenRemoteValuesUpdated(std::function<void()> updated) override {
        // Registering after the values have arrived does not call `updated` for them; such a
        // caller has to ask `HasRemoteValues`.
        updateCallbacks.push_back(std::move(updated));
    }

private:
    void Record(std::string_view kind, std::string_view name, Json data) const {
        // Once initialised the service reports no failure: a line it fails to send is lost, as without a network.
        const Answer answer = options.For("logMetric").answer;
        if (!initialized || answer == Answer::Error || answer == Answer::Throw) return;
        Append(host, "metrics", kind, name, std::move(data));
    }

    Host& host;
    const AnalyticsOptions& options;
    bool initialized = false;
    bool hasRemoteValues = false;
    std::vector<std::function<void()>> updateCallbacks;
};

/// Its server is the settings file, so a fetch is never too early and never slow.
class LocalRemoteConfig : public RemoteConfigService {
public:
    // Starts with the values kept by an earlier run, so `Activate` can put them to use even before
    // a fetch in this one.
    explicit LocalRemoteConfig(Host& host)
        : host(host),
          options(host.settings.analytics),
          fetched(Json::MakeObject(host.ReadJson(FetchedValuesFile).Entries())) {}

    Task<> SetDefaults(const Json::Members& values) override {
        // Replaces the whole set: keys given in an earlier call and absent from this one lose
        // their defaults.
        return host.RespondWithTask(options, "setDefaults", [this, values] { defaults = Json::MakeObject(values); });
    }

    Task<> SetConfigSettings(TimeSpan, TimeSpan) override { return host.RespondWithTask(options, "setConfigSettings"); }

    Task<> Fetch(TimeSpan) override {
        const Promise<> promise;
        host.Respond(options, "fetch", [this, promise](bool failed) {
            // The status and the download come before `Resolve`, so whoever waits for the task
            // finds both in place. The task resolves after a failure too, which makes
            // `FetchStatus` the place to learn the outcome.
            status = failed ? LastFetchStatus::Failure : LastFetchStatus::Success;
            if (!failed) Download();
            promise.Resolve();
        });
        return promise.GetTask();
    }

    Task<> Activate() override {
        // Copied, not moved: `fetched` is still needed for comparison with the next download.
        return host.RespondWithTask(options, "activate", [this] { active = fetched; });
    }

    LastFetchStatus FetchStatus() const override { return status; }

    ConfigValue GetValue(const std::string& key) const override {
        // An activated value wins over a default. With a default of 3 and a fetched 5 under one
        // key, the answer is "3" as a default until `Activate`, and "5" as a remote value
        // afterwards.
        if (const Json* value = active.Find(key)) return {AsText(*value), ValueSource::RemoteValue};
        if (const Json* value = defaults.Find(key)) return {AsText(*value), ValueSource::DefaultValue};
        return {};
    }

private:
    void Download() {
        Json values = Json::MakeObject();
        for (const auto& [key, value] : options.remoteValues) values.Set(key, value);
        // Unchanged values need no new write to disk.
        if (values == fetched) return;
        // Taken over whole, so a key removed from the settings disappears here as well.
        fetched = std::move(values);
        host.WriteJson(FetchedValuesFile, fetched);
    }

    Host& host;
    const AnalyticsOptions& options;
    Json fetched;
    Json active;
    Json defaults;
    LastFetchStatus status = LastFetchStatus::Pending;
};

}  // namespace

// Each service made here keeps a reference to the host, and so the host has to outlive them.
std::unique_ptr<AnalyticsService> MakeAnalytics(Host& host) { return std::make_unique<LocalAnalytics>(host); }
std::unique_ptr<MetricsService> MakeMetrics(Host& host) { return std::make_unique<LocalMetrics>(host); }
std::unique_ptr<RemoteConfigService> MakeRemoteConfig(Host& host) { return std::make_unique<LocalRemoteConfig>(host); }

}  // namespace Veldra::Local
