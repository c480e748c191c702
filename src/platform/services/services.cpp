/*
 * Fills the table of service providers with the local implementations, all made from the one host
 * that the engine hands out.
 */
#include "platform/services/services.h"

#include "platform/services/ads_service.h"
#include "platform/services/analytics_service.h"
#include "platform/services/consent_service.h"
#include "platform/services/device_service.h"
#include "platform/services/games_service.h"
#include "platform/services/local/local_host.h"
#include "platform/services/local/local_providers.h"
#include "platform/services/notifications_service.h"
#include "platform/services/remote_config_service.h"
#include "platform/services/review_service.h"
#include "platform/services/store_service.h"
#include "platform/services/update_service.h"

namespace Veldra {

// If a factory throws, the providers already made are destroyed here, so this body too needs their
// complete types.
ServiceProviders::ServiceProviders() {
    Local::Host& host = Engine::Get<Local::Host>();
    ads = Local::MakeAds(host);
    analytics = Local::MakeAnalytics(host);
    consent = Local::MakeConsent(host);
    device = Local::MakeDevice(host);
    games = Local::MakeGames(host);
    metrics = Local::MakeMetrics(host);
    notifications = Local::MakeNotifications(host);
    remoteConfig = Local::MakeRemoteConfig(host);
    review = Local::MakeReview(host);
    store = Local::MakeStore(host);
    update = Local::MakeUpdate(host);
}

// Defined here because the header only forward-declares the services, and unique_ptr cannot delete
// an incomplete type.
ServiceProviders::~ServiceProviders() = default;

}  // namespace Veldra
