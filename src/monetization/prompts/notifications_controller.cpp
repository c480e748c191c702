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
        NotificationsService& service = *Services().notifications;
        try {
            service.RequestPermission();
            co_await Until([&service] { return service.Permission() != PermissionStatus::NotRequested; });
            service.RegisterChannel({ChannelId, "Default Channel", "Generic notifications"});
            SendNotifications(service);
        } catch (const std::exception& exception) {
            Log::Warning("Notifications unavailable: {}", exception.what());
        }
    }

    static void SendNotifications(NotificationsService& service) {
        Notification reminder{.channelId = ChannelId,
                              .title = Localize(Tables::Other, "Key_Notification_Title"),
                              .text = Localize(Tables::Other, "Key_Notification_Text"),
                              .smallIcon = "icon_small",
                              .largeIcon = "icon_large"};
        const DateTime today = DateTime::Now().Date();
        for (const int days : DaysAhead) {
            ++reminder.id;
            reminder.fireTime = today.AddDays(days).AddHours(FireHour);
            service.Cancel(reminder.id);
            service.Send(reminder);
        }
    }
};

VELDRA_TYPE(NotificationsController);

}  // namespace Veldra::Controllers
