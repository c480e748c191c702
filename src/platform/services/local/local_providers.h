#pragma once

#include "platform/services/services.h"

/// Providers that stand in for the outside services on this machine. They keep their files in the data folder's
/// `services/` and answer as `services/settings.json` says.
namespace Veldra::Local {

class Host;

std::unique_ptr<AdsService> MakeAds(Host& host);
std::unique_ptr<AnalyticsService> MakeAnalytics(Host& host);
std::unique_ptr<ConsentService> MakeConsent(Host& host);
std::unique_ptr<DeviceService> MakeDevice(Host& host);
std::unique_ptr<GamesService> MakeGames(Host& host);
std::unique_ptr<MetricsService> MakeMetrics(Host& host);
std::unique_ptr<NotificationsService> MakeNotifications(Host& host);
std::unique_ptr<RemoteConfigService> MakeRemoteConfig(Host& host);
std::unique_ptr<ReviewService> MakeReview(Host& host);
std::unique_ptr<StoreService> MakeStore(Host& host);
std::unique_ptr<UpdateService> MakeUpdate(Host& host);

/// Records the player's answer to the consent form for later runs.
void KeepConsentAnswer(const Host& host, bool adsAllowed);

}  // namespace Veldra::Local
