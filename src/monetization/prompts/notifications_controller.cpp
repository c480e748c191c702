#include <array>

#include "framework/controllers/controller_base.h"
#include "platform/localization/localization.h"
#include "platform/services/notifications_service.h"
#include "platform/services/services.h"

namespace Veldra::Controllers {

/// Calls the player back on the evenings after their last visit. The ids are fixed, so each start replaces the
/// reminders of the one before.
class NotificationsController : public ControllerBase {
protected:
    void OnEnable() override { StartRoutine(Schedule()); }
    void OnDisable() override { StopAllRoutines(); }

private:
    static constexpr const char* ChannelId = "default_channel_id";
    static constexpr std::array DaysAhead = {1, 3, 6, 29};
    static constexpr int FireHour = 19;

    static Routine Schedule() {
        try {
            NotificationsService& service = *Services().notifications;
            service.RequestPermission();
            co_await Until([&service] { return service.Permission() != PermissionStatus::NotRequested; });
            InitChanel();
            SendNotifications();
        } catch (const std::exception& exception) {
            Log::Warning("Notifications unavailable: {}", exception.what());
        }
    }

    /// Every reminder goes on this one channel, which the player may silence in the device's settings.
    static void InitChanel() {
        Services().notifications->RegisterChannel(
            {ChannelId, "Default Channel", "Generic notifications", NotificationImportance::Default});
    }

    static void SendNotifications() {
        const std::string title = Localize(Tables::Other, "Key_Notification_Title");
        const std::string text = Localize(Tables::Other, "Key_Notification_Text");
        const DateTime today = DateTime::Now().Date();
        int id = 0;
        for (const int days : DaysAhead) SendNotification(title, text, today.AddDays(days).AddHours(FireHour), ++id);
    }

    /// Replaces the reminder of this id, scheduled or shown, with one at `fireTime`.
    static void SendNotification(const std::string& title, const std::string& text, DateTime fireTime, int id) {
        NotificationsService& service = *Services().notifications;
        service.Cancel(id);
        service.Send({.id = id,
                      .channelId = ChannelId,
                      .title = title,
                      .text = text,
                      .fireTime = fireTime,
                      .smallIcon = "icon_small",
                      .largeIcon = "icon_large"});
    }
};

VELDRA_TYPE(NotificationsController);

}  // namespace Veldra::Controllers
