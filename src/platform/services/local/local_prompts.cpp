// The three services that speak to the player by themselves: notifications, the review flow and updates.
#include "platform/services/local/local_host.h"
#include "platform/services/local/local_providers.h"
#include "platform/services/local/local_screen.h"
#include "platform/services/notifications_service.h"
#include "platform/services/review_service.h"
#include "platform/services/update_service.h"

namespace Veldra::Local {
namespace {

/// Writes down what a device would show, and shows nothing.
class LocalNotifications : public NotificationsService, public Object {
public:
    explicit LocalNotifications(Host& host) : host(host), options(host.settings.notifications) {
        // A file that lacks either part is refused and set aside whole, even if the other part is
        // good.
        const Json kept = host.ReadJson(
            File, [](const Json& json) { return json["channels"].IsObject() && json["scheduled"].IsArray(); });
        // Rebuilding both gives an object and an array even when `kept` is null, so that later
        // calls find the kind of value they edit.
        channels = Json::MakeObject(kept["channels"].Entries());
        scheduled = Json::MakeArray(kept["scheduled"].Items());
        Engine::Phase(FramePhase::EndOfFrame).Add(this, &LocalNotifications::WriteChanges);
    }

    void RequestPermission() override {
        // The status stays NotRequested until the reply comes, and for good if the settings say
        // Never. An absent service answers with an error, which becomes Denied.
        host.Respond(options, "requestPermission", [this](bool failed) {
            permission = failed ? PermissionStatus::Denied : PermissionStatus::Allowed;
        });
    }

    PermissionStatus Permission() const override { return permission; }

    void RegisterChannel(const NotificationChannel& channel) override {
        // Asked before anything is changed, so a call that throws leaves both the channels and the
        // mark for writing as they were.
        host.Require(options, "registerChannel");
        channels.Set(channel.id, Json::MakeObject({{"name", channel.name},
                                                   {"description", channel.description},
                                                   {"importance", fmt::format("{}", channel.importance)}}));
        changed = true;
    }

    void Cancel(int id) override {
        host.Require(options, "cancel");
        // Send does not look for an id already in use, so all entries with this id must go: after
        // sending 7 twice, Cancel(7) removes two. An unknown id removes nothing, but the file is
        // still written.
        std::erase_if(scheduled.EditItems(), [id](const Json& entry) { return entry["id"].AsInteger() == id; });
        changed = true;
    }

    void Send(const Notification& notification) override {
        host.Require(options, "send");
        // Nothing here acts on the fire time: the entry stays in the list, and in the file across
        // runs, until it is cancelled.
        scheduled.EditItems().push_back(Json::MakeObject({{"id", notification.id},
                                                          {"channel", notification.channelId},
                                                          {"fireTime", notification.fireTime.ToString()},
                                                          {"title", notification.title},
                                                          {"text", notification.text},
                                                          {"smallIcon", notification.smallIcon},
                                                          {"largeIcon", notification.largeIcon}}));
        changed = true;
    }

private:
    static constexpr const char* File = "notifications.json";

    void WriteChanges() {
        // Reading the mark also clears it, so a frame without changes leaves the file alone, and
        // ten changes in one frame cost a single write.
        if (!std::exchange(changed, false)) return;
        host.WriteJson(File, Json::MakeObject({{"channels", channels}, {"scheduled", scheduled}}));
    }

    Host& host;
    // Refers to the host's own settings and is no copy, so a change to them applies to later
    // calls.
    const ServiceOptions& options;
    PermissionStatus permission = PermissionStatus::NotRequested;
    Json channels;
    Json scheduled;
    bool changed = false;
};

/// Shows a note where a store would show its review sheet.
class LocalReview : public ReviewService {
public:
    explicit LocalReview(Host& host) : host(host) {}

    void RequestReviewFlow(std::function<void(ReviewErrorCode, const ReviewInfo&)> done) override {
        // The reply captures only `done`, not this provider. The info is handed over on failure
        // too, so the caller must go by the code.
        host.Respond(host.settings.review, "request", [done](bool failed) {
            done(failed ? ReviewErrorCode::ErrorRequestingFlow : ReviewErrorCode::NoError, {"local"});
        });
    }

    void LaunchReviewFlow(const ReviewInfo&, std::function<void(ReviewErrorCode)> done) override {
        // Success is reported only when the player has answered the note, which may first wait
        // behind other dialogs; which button was used makes no difference. With Twice, two notes
        // are queued and `done` runs once for each.
        host.Respond(host.settings.review, "launch", [done](bool failed) {
            if (failed) return done(ReviewErrorCode::ErrorLaunchingFlow);
            const Alert note{Text("Key_Review_Title"), Text("Key_Review_Message"), Text("Key_Ok")};
            Engine::Get<Screen>().ShowDialog(note, [done](bool) { done(ReviewErrorCode::NoError); });
        });
    }

private:
    Host& host;
};

/// Offers the update that the settings describe, and goes through its steps without installing anything.
class LocalUpdate : public UpdateService {
public:
    explicit LocalUpdate(Host& host) : host(host), options(host.settings.update) {}

    void GetAppUpdateInfo(std::function<void(AppUpdateErrorCode, const AppUpdateInfo&)> done) override {
        // UpdateOptions is itself an AppUpdateInfo, so the settings are passed on as the offer,
        // with the values they have when the reply runs.
        host.Respond(options, "getInfo", [this, done](bool failed) { done(ErrorIf(failed), options); });
    }

    void StartUpdate(AppUpdateType type, std::function<void(const AppUpdateResult&)> done) override {
        host.Respond(options, "start", [this, type, done](bool failed) {
            if (failed) return done({ErrorIf(failed), AppUpdateStatus::Failed});
            // A flexible update stops at Downloaded and leaves the last step to CompleteUpdate;
            // any other type reports Installed at once.
            const bool flexible = type == AppUpdateType::Flexible;
            done({AppUpdateErrorCode::NoError, flexible ? AppUpdateStatus::Downloaded : AppUpdateStatus::Installed});
        });
    }

    // No record is kept of the earlier steps, so the answer is the same whether or not StartUpdate
    // came first.
    void CompleteUpdate(std::function<void(AppUpdateErrorCode)> done) override {
        host.Respond(options, "complete", [this, done](bool failed) { done(ErrorIf(failed)); });
    }

private:
    // Tells two failures apart: with `available` false the API is reported as not available, while
    // an Error set for a call of an available service becomes an internal error.
    AppUpdateErrorCode ErrorIf(bool failed) const {
        if (!failed) return AppUpdateErrorCode::NoError;
        return options.available ? AppUpdateErrorCode::ErrorInternalError : AppUpdateErrorCode::ErrorApiNotAvailable;
    }

    Host& host;
    const UpdateOptions& options;
};

}  // namespace

// The providers made here keep references to the host and its settings, so the host must outlive
// them.
std::unique_ptr<NotificationsService> MakeNotifications(Host& host) {
    return std::make_unique<LocalNotifications>(host);
}
std::unique_ptr<ReviewService> MakeReview(Host& host) { return std::make_unique<LocalReview>(host); }
std::unique_ptr<UpdateService> MakeUpdate(Host& host) { return std::make_unique<LocalUpdate>(host); }

}  // namespace Veldra::Local
