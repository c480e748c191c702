#pragma once

#include "platform/scene/component.h"

namespace Veldra::Models {

/// The game's only door to advertising. While no controller is bound, nothing is loaded and requests do nothing.
class AdsModel : public Component {
public:
    /// Hears whether the reward was earned.
    using RewardedCallback = Listener<bool>;

    static void Describe(Schema<AdsModel>& schema);

    void ShowBanner() { OnShowBanner(); }
    void HideBanner() { OnHideBanner(); }
    bool IsInterstitialLoaded() const { return OnIsInterstitialLoaded(); }
    void ShowInterstitial() { OnShowInterstitial(); }
    bool IsRewardedLoaded() const { return OnIsRewardedLoaded(); }
    /// Never calls back while nothing is bound: ask `IsRewardedLoaded` first.
    void ShowRewarded(const RewardedCallback& callback) { OnShowRewarded(callback); }

    void InterstitialLoaded() { OnInterstitialLoaded.Raise(); }
    void RewardedLoaded() { OnRewardedLoaded.Raise(); }

    /// Real time at which the last such ad closed; -1 until one has.
    float LastRewardedEndTime() const { return lastRewardedEndTime; }
    void SetLastRewardedEndTime(float time) { lastRewardedEndTime = time; }
    float LastInterstitialEndTime() const { return lastInterstitialEndTime; }
    void SetLastInterstitialEndTime(float time) { lastInterstitialEndTime = time; }
    int InterstitialsShownThisSession() const { return interstitialsShownThisSession; }
    void SetInterstitialsShownThisSession(int count) { interstitialsShownThisSession = count; }
    bool IsFullscreenAdBusy() const { return isFullscreenAdBusy; }
    void SetIsFullscreenAdBusy(bool value) { isFullscreenAdBusy = value; }

    const std::string& BannerAdUnitId() const { return banner.android; }
    const std::string& InterstitialAdUnitId() const { return interstitial.android; }
    const std::string& RewardedAdUnitId() const { return rewarded.android; }

    Delegate<void()> OnShowBanner;
    Delegate<void()> OnHideBanner;
    Delegate<bool()> OnIsInterstitialLoaded;
    Delegate<void()> OnShowInterstitial;
    Delegate<bool()> OnIsRewardedLoaded;
    Delegate<void(const RewardedCallback&)> OnShowRewarded;
    Event<> OnInterstitialLoaded;
    Event<> OnRewardedLoaded;

private:
    struct AdUnitIds {
        static void Describe(Schema<AdUnitIds>& schema);

        std::string android, ios, androidTest, iosTest;
    };

    AdUnitIds banner, interstitial, rewarded;
    float lastRewardedEndTime = -1;
    float lastInterstitialEndTime = -1;
    int interstitialsShownThisSession = 0;
    bool isFullscreenAdBusy = false;
};

}  // namespace Veldra::Models
