#pragma once

#include <memory>

#include "framework/controllers/controller_base.h"
#include "monetization/ads/ad_slot.h"

namespace Veldra::Controllers {

/// The game's only client of the ads service: starts it once consent allows, keeps ads loaded and shows them for
/// `AdsModel`.
class AdsController : public ControllerBase {
protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// A tap on a video button, from the request until its callback has been called.
    struct RewardedTap {
        Listener<bool> callback;
        bool rewardReceived = false;
    };

    /// What a tap that found no video has seen while waiting for one.
    struct RewardedWait {
        double startTime = 0;
        bool consentAsked = false;
        std::optional<double> loadStartTime;
        int failuresAtLoadStart = 0;
    };

    bool Ready() const;
    void OnConsentChanged();
    void TryInitialize();
    void OnInitializeAnswer(int attempt, bool hasStatus);
    Routine WatchInitialization(int attempt);
    Routine FailInitialization(std::string reason);
    void LoadBoth();

    bool IsInterstitialLoaded() const { return interstitial->CanShow(); }
    void ShowInterstitial();
    void EndInterstitial(std::string_view how, double reloadDelay);

    bool IsRewardedLoaded() const;
    void ShowRewarded(const Listener<bool>& callback);
    Routine WaitForRewarded();
    /// Does what can be done towards a video, and answers why to give up, if it is time to.
    std::optional<std::string> KeepWaiting(RewardedWait& wait);
    std::optional<std::string> WaitForReadiness(RewardedWait& wait);
    void PresentRewarded();
    Routine CompleteAfterClose();
    void EndRewarded(double reloadDelay, bool success);
    void CompleteTap(bool success);

    void ShowBanner();
    void HideBanner();

    void UpdateBusyFlag() const;

    bool initStarted = false;
    bool gmaReady = false;
    int initAttempt = 0;

    std::unique_ptr<Ads::AdSlot> interstitial;
    bool interstitialShown = false;

    std::unique_ptr<Ads::AdSlot> rewarded;
    std::shared_ptr<RewardedTap> tap;
    bool tapIsWaiting = false;

    std::shared_ptr<BannerAd> banner;
    bool bannerWanted = false;
};

}  // namespace Veldra::Controllers
