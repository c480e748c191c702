/*
 * Connects the requests that `AdsModel` passes on with two ad slots and a banner. Consent comes
 * first: it lets the service initialize, and only then may the slots load. An interstitial is
 * shown at once or not at all, while a rewarded request becomes a `tap` that may wait for consent,
 * initialization and a load before its callback is answered. No interstitial starts while
 * `interstitialShown` or `tap` is set. A shown ad ends through its slot's events, a thrown error
 * or the presentation cap, and each of these ends empties the slot and asks for the next load.
 */
#include "monetization/ads/ads_controller.h"

#include "framework/ads_model.h"
#include "monetization/ads/ad_presentation_cap.h"
#include "monetization/ads/ad_revenue.h"
#include "monetization/ads/ads_main_thread.h"
#include "monetization/consent/ads_consent.h"
#include "platform/core/text.h"
#include "platform/services/services.h"

namespace Veldra::Controllers {

using Ads::AdsConsent;
using Ads::AdsMainThread;

namespace {

constexpr int InitWatchdogSeconds = 45;
constexpr int InitRetrySeconds = 30;
constexpr int RewardedLoadWaitSeconds = 30;
// Counted from the tap, so it includes any consent question and initialization, while the load
// limit above starts only once ads are ready. With a tap at 100 s and readiness at 140 s, the load
// times out after 170 s, before the total limit at 280 s.
constexpr int RewardedTotalWaitSeconds = 180;
constexpr double RewardedCheckSeconds = 0.2;
/// A service may report the reward just after the close.
constexpr double LateRewardSeconds = 0.25;
constexpr double ReloadAfterCloseSeconds = 1;
constexpr double ReloadAfterFailureSeconds = 2;

Models::AdsModel& Model() { return *GameModels().adsModel; }

}  // namespace

VELDRA_TYPE(AdsController);

void AdsController::Awake() {
    const Callback<bool()> ready(this, &AdsController::Ready);

    interstitial = std::make_unique<Ads::AdSlot>(AdFormat::Interstitial, Model().InterstitialAdUnitId(), ready);
    interstitial->OnLoaded.Add(&Model(), &Models::AdsModel::InterstitialLoaded);
    interstitial->OnClosed.Add(this, [this] { EndInterstitial("closed", ReloadAfterCloseSeconds); });
    interstitial->OnShowFailed.Add(this, [this] { EndInterstitial("show failed", ReloadAfterFailureSeconds); });

    rewarded = std::make_unique<Ads::AdSlot>(AdFormat::Rewarded, Model().RewardedAdUnitId(), ready);
    rewarded->OnLoaded.Add(&Model(), &Models::AdsModel::RewardedLoaded);
    // A close does not settle the tap at once, because the reward may still be on its way. A
    // failed show settles it immediately with false.
    rewarded->OnClosed.Add(this, [this] { RunRoutine(this, CompleteAfterClose()); });
    rewarded->OnShowFailed.Add(this, [this] { EndRewarded(ReloadAfterFailureSeconds, false); });
}

void AdsController::OnEnable() {
    Model().OnShowBanner.Bind(this, &AdsController::ShowBanner);
    Model().OnHideBanner.Bind(this, &AdsController::HideBanner);
    Model().OnIsInterstitialLoaded.Bind(this, &AdsController::IsInterstitialLoaded);
    Model().OnShowInterstitial.Bind(this, &AdsController::ShowInterstitial);
    Model().OnIsRewardedLoaded.Bind(this, &AdsController::IsRewardedLoaded);
    Model().OnShowRewarded.Bind(this, &AdsController::ShowRewarded);
}

void AdsController::OnDisable() {
    Model().OnShowBanner.Unbind();
    Model().OnHideBanner.Unbind();
    Model().OnIsInterstitialLoaded.Unbind();
    Model().OnShowInterstitial.Unbind();
    Model().OnIsRewardedLoaded.Unbind();
    Model().OnShowRewarded.Unbind();
}

void AdsController::Start() {
    AdsConsent::Instance().Changed.Add(this, &AdsController::OnConsentChanged);
    AdsConsent::Instance().PlayerWaiting.Bind(this, [this] { return tapIsWaiting; });
    // Consent may already have been given, in which case no change need follow to start the
    // service.
    TryInitialize();
}

void AdsController::OnDestroy() {
    if (interstitial) interstitial->Empty();
    if (rewarded) rewarded->Empty();
    if (banner) banner->Destroy();
}

// Starting the service

bool AdsController::Ready() const { return gmaReady && AdsConsent::Instance().CanRequestAds(); }

// `OnInitializeAnswer` loads only once, so consent that returns later has to start the loads here.
// The model is told even when nothing was loaded, since `IsRewardedLoaded` also depends on whether
// consent needs the player.
void AdsController::OnConsentChanged() {
    TryInitialize();
    if (Ready()) LoadBoth();
    Model().RewardedLoaded();
}

void AdsController::TryInitialize() {
    if (initStarted || !AdsConsent::Instance().CanRequestAds()) return;
    const int attempt = ++initAttempt;
    // Set before the call, so that nothing can start a second attempt while this one is under way.
    // `FailInitialization` clears it again.
    initStarted = true;
    Log::Info("[ADS-GMA] CanRequestAds=true; MobileAds.Initialize");
    try {
        // The answer may come on another thread and after this controller is gone, so the
        // reference is tested only once the call is back on the main thread.
        Services().ads->Initialize([controller = Ref(this), attempt](bool hasStatus) {
            AdsMainThread::Run([controller, attempt, hasStatus] {
                if (controller) controller->OnInitializeAnswer(attempt, hasStatus);
            });
        });
        RunRoutine(this, WatchInitialization(attempt));
    } catch (const std::exception& exception) {
        RunRoutine(this, FailInitialization(exception.what()));
    }
}

// A late yes is as good as a punctual one, but a late no is ignored. If attempt 1 times out at 45
// s and attempt 2 starts at 75 s, a yes to attempt 1 at 80 s still makes ads ready; the answer to
// attempt 2 then returns at the first line, and its watchdog ends quietly.
void AdsController::OnInitializeAnswer(int attempt, bool hasStatus) {
    if (gmaReady) return;
    const bool awaited = attempt == initAttempt && initStarted;
    if (!hasStatus) {
        if (awaited) RunRoutine(this, FailInitialization("no status"));
        return;
    }
    // A late yes can arrive between two attempts, when this is false. Setting it keeps the pending
    // retry from initializing again.
    initStarted = true;
    gmaReady = true;
    Log::Info("[ADS-GMA] Initialized{}", awaited ? "" : " (late answer, used)");
    LoadBoth();
    // A banner requested before the service was ready was only remembered, so it is shown now.
    if (bannerWanted) ShowBanner();
}

Routine AdsController::WatchInitialization(int attempt) {
    co_await RealSeconds(InitWatchdogSeconds);
    if (attempt != initAttempt || !initStarted || gmaReady) co_return;
    co_await FailInitialization(fmt::format("no answer in {} s", InitWatchdogSeconds));
}

Routine AdsController::FailInitialization(std::string reason) {
    Log::Warning("[ADS-GMA] Initialize failed ({}); retrying in {} s, on a consent change or a rewarded tap", reason,
                 InitRetrySeconds);
    // Cleared before the wait, so that a consent change or a rewarded tap can retry sooner than
    // the 30 s. If that attempt is running or has succeeded, the call after the wait does nothing.
    initStarted = false;
    co_await RealSeconds(InitRetrySeconds);
    TryInitialize();
}

void AdsController::LoadBoth() {
    interstitial->LoadAfter(0);
    rewarded->LoadAfter(0);
}

// `tap` counts from the request, not from the video, so no interstitial can slip in while the
// player waits for a reward.
void AdsController::UpdateBusyFlag() const { Model().SetIsFullscreenAdBusy(interstitialShown || tap); }

// Interstitials

void AdsController::ShowInterstitial() {
    if (!IsInterstitialLoaded() || tap || interstitialShown) return;
    interstitialShown = true;
    UpdateBusyFlag();
    // Counted before the show, so one that fails also uses up a place under the session cap.
    Model().SetInterstitialsShownThisSession(Model().InterstitialsShownThisSession() + 1);
    Log::Info("[ADS-INTER] show #{}", Model().InterstitialsShownThisSession());
    try {
        interstitial->Held()->Show({});
    } catch (const std::exception& exception) {
        Log::Error("[ADS-GMA] Interstitial show error: {}", exception.what());
        return EndInterstitial("show error", ReloadAfterFailureSeconds);
    }
    // True once the slot has let go of this very ad, even if it holds a newer one by then. The
    // weak pointer keeps the watch from prolonging the ad's life.
    const auto finished = [this, ad = std::weak_ptr(interstitial->Held())] { return !interstitial->Holds(ad); };
    const auto release = [this] { EndInterstitial("cap released", ReloadAfterCloseSeconds); };
    RunRoutine(this, Ads::AdPresentationCap::Watch(finished, [] { return false; }, release));
}

void AdsController::EndInterstitial(std::string_view how, double reloadDelay) {
    // Several endings can report the same ad. The exchange lets only the first of them record the
    // end time, from which the cooldown is counted.
    if (std::exchange(interstitialShown, false)) {
        Model().SetLastInterstitialEndTime(static_cast<float>(Time::Unscaled()));
        UpdateBusyFlag();
        Log::Info("[ADS-INTER] ended: {}", how);
    }
    interstitial->Empty();
    interstitial->LoadAfter(reloadDelay);
}

// Rewarded videos

bool AdsController::IsRewardedLoaded() const {
    // Without a video the answer is still true when consent needs the player, because the tap
    // itself leads to the consent request in `WaitForReadiness`.
    return rewarded->CanShow() || (!tap && AdsConsent::Instance().ConsentNeedsPlayer());
}

void AdsController::ShowRewarded(const Listener<bool>& callback) {
    if (tap) {
        Log::Warning("[ADS-RV] Show requested while another rewarded tap is in progress; no reward");
        callback(false);
        return;
    }
    tap = std::make_shared<RewardedTap>(RewardedTap{callback});
    UpdateBusyFlag();
    RunRoutine(this, WaitForRewarded());
}

Routine AdsController::WaitForRewarded() {
    RewardedWait wait{Time::Unscaled()};
    tapIsWaiting = true;
    // With a video at hand the loop is skipped and the show follows directly.
    while (!rewarded->CanShow()) {
        if (const std::optional<std::string> reason = KeepWaiting(wait)) {
            tapIsWaiting = false;
            Log::Info("[ADS-RV] tap: {}; no reward", *reason);
            CompleteTap(false);
            co_return;
        }
        co_await RealSeconds(RewardedCheckSeconds);
    }
    tapIsWaiting = false;
    PresentRewarded();
}

std::optional<std::string> AdsController::KeepWaiting(RewardedWait& wait) {
    const double now = Time::Unscaled();
    if (now - wait.startTime > RewardedTotalWaitSeconds) {
        return fmt::format("gave up after {} s", RewardedTotalWaitSeconds);
    }
    if (!Ready()) return WaitForReadiness(wait);

    // The load clock starts at the first check that finds ads ready, so time spent on consent does
    // not count against the load.
    if (!wait.loadStartTime) {
        wait.loadStartTime = now;
        wait.failuresAtLoadStart = rewarded->FailedTotal();
    }
    // Comparing totals catches a failure that falls between two checks and ignores those from
    // before. If 3 loads had failed at the start, a total of 4 ends the wait.
    if (rewarded->FailedTotal() != wait.failuresAtLoadStart) return "load failed (no fill/error)";
    if (now - *wait.loadStartTime > RewardedLoadWaitSeconds) return "load timed out";
    if (!rewarded->IsLoading() && !rewarded->Held()) {
        Log::Info("[ADS-RV] tap: slot empty, loading now");
        rewarded->LoadAfter(0);
    }
    return std::nullopt;
}

std::optional<std::string> AdsController::WaitForReadiness(RewardedWait& wait) {
    AdsConsent& consent = AdsConsent::Instance();
    if (consent.CanRequestAds() && !initStarted) {
        // Tries at once instead of waiting for the rest of the 30 s retry delay.
        TryInitialize();
    } else if (!consent.IsBusy() && (!initStarted || gmaReady)) {
        if (wait.consentAsked) return "ads not allowed (consent/offline); last=" + consent.LastError();
        wait.consentAsked = true;
        consent.RequestOnUserDemand();
    }
    return std::nullopt;
}

void AdsController::PresentRewarded() {
    try {
        // The reward goes to this very tap, so one that is reported late can never pay for the next.
        rewarded->Held()->Show([shownFor = std::weak_ptr(tap)] {
            AdsMainThread::Run([shownFor] {
                if (const auto stillOpen = shownFor.lock()) stillOpen->rewardReceived = true;
            });
        });
    } catch (const std::exception& exception) {
        Log::Error("[ADS-GMA] Rewarded show error: {}", exception.what());
        return EndRewarded(ReloadAfterFailureSeconds, false);
    }
    const auto finished = [this, ad = std::weak_ptr(rewarded->Held())] { return !rewarded->Holds(ad); };
    // Read at the moment of release, so a video ended by the cap still pays if its reward has been
    // reported.
    const auto earned = [this] { return tap && tap->rewardReceived; };
    const auto release = [this, earned] { EndRewarded(ReloadAfterCloseSeconds, earned()); };
    RunRoutine(this, Ads::AdPresentationCap::Watch(finished, earned, release));
}

Routine AdsController::CompleteAfterClose() {
    // Emptying first tells the presentation watch that the ad is over. `tap` stays set during the
    // wait, so a late reward still finds it and a new tap is refused. The reload is asked for 0.25
    // s after the close with a delay of 1 s, about 1.25 s in all.
    rewarded->Empty();
    co_await RealSeconds(LateRewardSeconds);
    rewarded->LoadAfter(ReloadAfterCloseSeconds);
    CompleteTap(tap && tap->rewardReceived);
}

void AdsController::EndRewarded(double reloadDelay, bool success) {
    rewarded->Empty();
    rewarded->LoadAfter(reloadDelay);
    CompleteTap(success);
}

void AdsController::CompleteTap(bool success) {
    // Cleared before the callback runs, so the callback may ask for another video without being
    // refused. The local pointer keeps the listener alive meanwhile. The end time is set for a tap
    // that found no video too.
    const std::shared_ptr<RewardedTap> completed = std::exchange(tap, nullptr);
    Model().SetLastRewardedEndTime(static_cast<float>(Time::Unscaled()));
    UpdateBusyFlag();
    if (completed) completed->callback(success);
}

// The banner

void AdsController::ShowBanner() {
    // Remembered even if nothing can be shown yet; `OnInitializeAnswer` repeats the request later.
    bannerWanted = true;
    const std::string& unitId = Model().BannerAdUnitId();
    if (!Ready() || IsBlank(unitId)) return;
    try {
        // Created on the first use and then kept, as hiding does not destroy it.
        if (!banner) {
            banner = Services().ads->CreateBanner(unitId);
            Ads::TrackRevenue(banner, AdFormat::Banner, unitId);
            banner->LoadAd();
        }
        banner->Show();
    } catch (const std::exception& exception) {
        // The death screen asks for the banner, and must open without it.
        Log::Warning("[ADS-GMA] Banner show error: {}", exception.what());
    }
}

void AdsController::HideBanner() {
    bannerWanted = false;
    if (banner) Log::Guarded("[ADS-GMA] Hiding the banner", [this] { banner->Hide(); });
}

}  // namespace Veldra::Controllers
