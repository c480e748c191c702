#pragma once

#include <memory>
#include <string>

#include "platform/core/event.h"
#include "platform/core/routine.h"
#include "platform/services/ads_service.h"

namespace Veldra::Ads {

using LoadedAd = std::shared_ptr<FullScreenAd>;

/// Keeps one full-screen ad of a format loaded, with a watchdog on each request and a back-off after each failure.
class AdSlot : public Object {
public:
    /// Nothing is requested while `ready` answers false.
    AdSlot(AdFormat format, std::string unitId, Callback<bool()> ready);

    void LoadAfter(double seconds);
    /// Destroys the ad that it holds, if any.
    void Empty();

    const LoadedAd& Held() const { return ad; }
    bool Holds(const std::weak_ptr<FullScreenAd>& other) const { return ad && ad == other.lock(); }
    bool CanShow() const { return ad && ready() && ad->CanShowAd(); }
    bool IsLoading() const { return loading; }
    /// Every failed load since the start.
    int FailedTotal() const { return failedTotal; }

    Event<> OnLoaded;
    /// These are raised only for the ad that it still holds.
    Event<> OnClosed;
    Event<> OnShowFailed;

private:
    Routine Load(double delay);
    Routine WatchLoad(int request);
    void OnAnswer(int request, const LoadedAd& answer, const std::optional<std::string>& error);
    void Accept(const LoadedAd& loaded);
    void BackOff(const std::string& error);

    AdFormat format;
    std::string unitId;
    Callback<bool()> ready;

    LoadedAd ad;
    bool loading = false;
    /// The number of the current request; an answer that carries another is stale.
    int ticket = 0;
    int failedInARow = 0;
    int failedTotal = 0;
};

}  // namespace Veldra::Ads
