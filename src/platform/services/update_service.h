#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace Veldra {

enum class AppUpdateErrorCode { NoError, ErrorApiNotAvailable, ErrorInternalError, ErrorUserCanceled };
enum class UpdateAvailability { Unknown, UpdateNotAvailable, UpdateAvailable, DeveloperTriggeredUpdateInProgress };
enum class AppUpdateStatus { Unknown, Pending, Downloading, Downloaded, Installing, Installed, Failed, Canceled };
enum class AppUpdateType { Flexible, Immediate };

struct AppUpdateInfo {
    UpdateAvailability availability = UpdateAvailability::UpdateNotAvailable;
    int availableVersionCode = 0;
    AppUpdateStatus status = AppUpdateStatus::Unknown;
    int priority = 0;
    std::optional<int> stalenessDays;
    bool immediateAllowed = false;
    bool flexibleAllowed = false;
};

struct AppUpdateResult {
    AppUpdateErrorCode error = AppUpdateErrorCode::NoError;
    AppUpdateStatus status = AppUpdateStatus::Unknown;
    int64_t bytesDownloaded = 0;
    int64_t totalBytesToDownload = 0;
};

/// Fetches and installs newer versions of the game. Any call may throw; answers come on the main thread.
class UpdateService {
public:
    virtual ~UpdateService() = default;

    virtual void GetAppUpdateInfo(std::function<void(AppUpdateErrorCode, const AppUpdateInfo&)> done) = 0;
    virtual void StartUpdate(AppUpdateType type, std::function<void(const AppUpdateResult&)> done) = 0;
    /// Installs a flexible update that has been downloaded.
    virtual void CompleteUpdate(std::function<void(AppUpdateErrorCode)> done) = 0;
};

}  // namespace Veldra
