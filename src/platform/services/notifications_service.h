#pragma once

#include <string>

#include "platform/core/date_time.h"

namespace Veldra {

enum class PermissionStatus {
    NotRequested,
    Allowed,
    Denied,
    DeniedDontAskAgain,
    RequestPending,
    NotificationsBlockedForApp
};

/// How far the device lets a channel's notifications interrupt the player.
enum class NotificationImportance { None, Min, Low, Default, High };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    DateTime fireTime;
    std::string smallIcon;
    std::string largeIcon;
};

/// Reminders that the device shows while the game is closed. Any call may throw.
class NotificationsService {
public:
    virtual ~NotificationsService() = default;

    virtual void RequestPermission() = 0;
    virtual PermissionStatus Permission() const = 0;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Withdraws the notification, whether it is still scheduled or already shown.
    virtual void Cancel(int id) = 0;
    virtual void Send(const Notification& notification) = 0;
};

}  // namespace Veldra
