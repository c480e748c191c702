#pragma once

#include <memory>

#include "platform/core/engine.h"

namespace Veldra {

class AdsService;
class AnalyticsService;
class ConsentService;
class DeviceService;
class GamesService;
class MetricsService;
class NotificationsService;
class RemoteConfigService;
class ReviewService;
class StoreService;
class UpdateService;

/// The provider of every outside service. All start as the local ones, which never touch the network; a port to
/// another platform puts its own here before the first scene loads.
class ServiceProviders : public System {
public:
    ServiceProviders();
    ~ServiceProviders() override;

    std::unique_ptr<AdsService> ads;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<ConsentService> consent;
    std::unique_ptr<DeviceService> device;
    std::unique_ptr<GamesService> games;
    std::unique_ptr<MetricsService> metrics;
    std::unique_ptr<NotificationsService> notifications;
    std::unique_ptr<RemoteConfigService> remoteConfig;
    std::unique_ptr<ReviewService> review;
    std::unique_ptr<StoreService> store;
    std::unique_ptr<UpdateService> update;
};

inline ServiceProviders& Services() { return Engine::Get<ServiceProviders>(); }

}  // namespace Veldra
