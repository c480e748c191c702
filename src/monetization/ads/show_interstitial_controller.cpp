/*
 * Turns the closing of certain views and a respawn into tries at an interstitial, with at most one
 * try pending. The timing policy is tested at the trigger, so a hopeless try never starts waiting.
 * Otherwise a routine lets scene loading and touches pass, then tests the policy again together
 * with the calm of the moment. A refused try is dropped, and the next trigger starts afresh. The
 * ad itself is requested through `AdsModel`, which also supplies the session count and the end
 * times that the policy needs.
 */
#include <array>

#include "framework/ads_model.h"
#include "framework/controllers/controller_base.h"
#include "framework/purchases/purchases_model.h"
#include "framework/scenes/scene_transition_model.h"
#include "framework/tutorial_model.h"
#include "framework/views/views_system.h"
#include "monetization/ads/interstitial_policy.h"
#include "monetization/ads/show_interstitial_model.h"
#include "monetization/analytics/remote_config.h"
#include "monetization/prompts/rate_game_model.h"
#include "platform/input/input.h"
#include "platform/services/analytics_service.h"
#include "platform/services/service_calls.h"
#include "platform/services/services.h"
#include "platform/storage/preferences.h"
#include "player/damage/in_combat_model.h"
#include "player/death/player_death_model.h"
#include "player/vitals/vitals.h"

namespace Veldra::Controllers {
namespace {

namespace Policy = Ads::InterstitialPolicy;
using Views::ViewConfigID;

constexpr const char* SessionCountKey = "ads_inter_sessions";
constexpr double TriggerDelay = 1;
constexpr double TouchWaitMax = 3;
constexpr double TouchCheckSeconds = 0.2;
constexpr double SceneLoadWaitMax = 90;
constexpr double SceneCheckSeconds = 0.5;
constexpr double ReviewQuietSeconds = 60;
constexpr float MinCooldown = 60;

// The views whose closing triggers a try are listed too: one that is opened again during the wait
// stops the ad.
constexpr std::array BlockingViews{ViewConfigID::Death,
                                   ViewConfigID::MainMenu,
                                   ViewConfigID::Store,
                                   ViewConfigID::CraftMachine,
                                   ViewConfigID::SceneLoading,
                                   ViewConfigID::Dialog,
                                   ViewConfigID::BuyPopup,
                                   ViewConfigID::OfferPopup,
                                   ViewConfigID::DailyRewards,
                                   ViewConfigID::RateMePopup,
                                   ViewConfigID::PurchaseResultPopup,
                                   ViewConfigID::QuestionPopup,
                                   ViewConfigID::Map,
                                   ViewConfigID::Settings,
                                   ViewConfigID::Fishing,
                                   ViewConfigID::FishingResult,
                                   ViewConfigID::PlaceBuilding,
                                   ViewConfigID::QuantityPickerPopup,
                                   ViewConfigID::AchievementPopup,
                                   ViewConfigID::LootInventory,
                                   ViewConfigID::Sleep};

/// The remote configuration's value, or else the second analytics service's.
float Remote(const std::string& key, float fallback) {
    if (const std::optional<float> value = OrvaneRemoteConfig::Instance().TryRemoteNumber(key)) return *value;
    const MetricsService& metrics = *Services().metrics;
    // Until the service has its values the fallback stands, as it does for text that cannot be
    // parsed.
    if (!metrics.IsInitialized() || !metrics.HasRemoteValues()) return fallback;
    return ParseRemoteNumber(metrics.RemoteValue(key)).value_or(fallback);
}

/// The model's timing, with each remote value in place of its own. Without the model, the built-in timing.
Policy::Settings CurrentSettings() {
    const Ref<Models::ShowInterstitialModel> model = GameModels().showInterstitialModel;
    Policy::Settings settings = model ? model->Settings() : Policy::Settings::Default();
    // Each value is stored as it is read, so an exception leaves the earlier ones replaced and the
    // later ones as they were.
    try {
        // The switch travels as a number: true falls back to 1, and a remote 0 turns interstitials
        // off.
        settings.Enabled = Remote(Policy::EnabledKey, settings.Enabled ? 1 : 0) > 0;
        settings.FirstSessionDelay = Remote(Policy::FirstSessionDelayKey, settings.FirstSessionDelay);
        settings.SessionStartDelay = Remote(Policy::SessionStartDelayKey, settings.SessionStartDelay);
        // The floor holds for remote and model values alike: 30 becomes 60, while 240 stays 240.
        settings.Cooldown = std::max(MinCooldown, Remote(Policy::CooldownKey, settings.Cooldown));
        settings.AfterRewarded = Remote(Policy::AfterRewardedKey, settings.AfterRewarded);
        settings.MaxPerSession =
            static_cast<int>(Remote(Policy::MaxPerSessionKey, static_cast<float>(settings.MaxPerSession)));
    } catch (const std::exception& exception) {
        Log::Warning("[ADS-INTER] remote config: {}", exception.what());
    }
    return settings;
}

bool IsBetweenScenes() { return GameModels().sceneTransitionModel->IsSceneTransition(); }
bool IsPlayerTouching() { return Engine::Get<Input>().IsAnythingHeld(); }

/// The first reason why this is a bad moment to interrupt the player.
std::optional<std::string> CalmBlocker() {
    const Models::ModelsHolder& models = GameModels();
    // Also true while a rewarded tap is still waiting for its video.
    if (models.adsModel->IsFullscreenAdBusy()) return "another full-screen ad / rewarded tap";
    if (models.inCombatModel->IsPlayerInCombat()) return "in combat";
    if (IsBetweenScenes()) return "scene transition";
    if (models.playerHealthModel->IsEmpty()) return "player dead";
    if (Time::Scale() <= 0 || Time::IsHeld()) return "game paused";
    if (IsPlayerTouching()) return "player input";
    // Empty until a review flow has taken place, and then this rule does not block.
    const std::optional<double> review = models.rateGameModel->LastReviewFlowTime();
    if (review && Time::Unscaled() - *review < ReviewQuietSeconds) return "Play review flow";
    for (const ViewConfigID view : BlockingViews) {
        if (GameViews().IsShow(view)) return fmt::format("view open: {}", view);
    }
    // Tested last, so the log gives this reason only when the moment was otherwise calm.
    if (!models.adsModel->IsInterstitialLoaded()) return "not loaded";
    return std::nullopt;
}

}  // namespace

/// Shows an interstitial at a break of play, if the policy allows one and the moment is calm.
class ShowInterstitialController : public ControllerBase {
protected:
    void Awake() override {
        Preferences& preferences = Engine::Get<Preferences>();
        const int sessions = preferences.GetInt(SessionCountKey);
        // Judged by the count before this session is added to it.
        firstSession = sessions == 0;
        // Stops at the largest int, since adding 1 there would overflow, which is undefined for
        // signed numbers.
        if (sessions < std::numeric_limits<int>::max()) preferences.SetInt(SessionCountKey, sessions + 1);
    }

    void OnEnable() override {
        ListenForClose(ViewConfigID::MainMenu, "menu closed");
        ListenForClose(ViewConfigID::CraftMachine, "craft machine closed");
        ListenForClose(ViewConfigID::Store, "store closed");
        // A respawn can bring a scene load, which has to finish before the moment can be judged.
        Listen(GameModels().playerDeathModel->OnRestart, this,
               [this] { Consider("respawn after death", /*waitForSceneLoad=*/true); });
    }

    // Without this a try that is still waiting could show its ad after the controller was
    // disabled.
    void OnDisable() override { pending.Stop(); }

private:
    void ListenForClose(ViewConfigID view, const char* trigger) {
        Listen(GameViews().OnEndHide()[view], this, [this, trigger] { Consider(trigger, /*waitForSceneLoad=*/false); });
    }

    // Gathered anew at each call, so the second test sees remote values and ad end times that
    // arrived during the wait.
    std::optional<std::string> TimingBlocker() const {
        const Models::AdsModel& ads = *GameModels().adsModel;
        return Policy::Blocker(CurrentSettings(),
                               {.now = static_cast<float>(Time::Unscaled()),
                                .firstSession = firstSession,
                                .tutorialComplete = GameModels().TutorialModel->IsTutorialComplete(),
                                .paidPlayer = GameModels().purchasesModel->AnyRealMoneyPurchaseWasMade(),
                                .shownThisSession = ads.InterstitialsShownThisSession(),
                                .lastInterstitialEnd = ads.LastInterstitialEndTime(),
                                .lastRewardedEnd = ads.LastRewardedEndTime()});
    }

    // Tests and logs in one step; true means that the caller must stop.
    static bool Skips(const char* trigger, const std::optional<std::string>& reason) {
        if (reason) Log::Info("[ADS-INTER] skip ({}): {}", trigger, *reason);
        return reason.has_value();
    }

    void Consider(const char* trigger, bool waitForSceneLoad) {
        // A trigger during a pending try is dropped without a log line, because the first operand
        // ends the test.
        if (pending.IsRunning() || Skips(trigger, TimingBlocker())) return;
        pending = StartRoutine(ShowWhenCalm(trigger, waitForSceneLoad));
    }

    // `trigger` is kept as a bare pointer across the waits, so it must outlive the routine, as the
    // string literals passed here do.
    Routine ShowWhenCalm(const char* trigger, bool waitForSceneLoad) {
        if (waitForSceneLoad) {
            const double sceneDeadline = Time::Unscaled() + SceneLoadWaitMax;
            // Waits before the first look, so a transition that begins up to 0.5 s after the
            // restart is still noticed. If it outlasts the 90 s, `CalmBlocker` refuses the ad.
            do {
                co_await RealSeconds(SceneCheckSeconds);
            } while (IsBetweenScenes() && Time::Unscaled() < sceneDeadline);
        }
        co_await RealSeconds(TriggerDelay);
        // The limit ends only the waiting: a player still touching the screen then is refused by
        // `CalmBlocker`. Without a scene load, the decision therefore falls between 1 s and a
        // little over 4 s after the trigger.
        const double touchDeadline = Time::Unscaled() + TouchWaitMax;
        while (IsPlayerTouching() && Time::Unscaled() < touchDeadline) co_await RealSeconds(TouchCheckSeconds);

        // The policy is asked again because the wait can exceed 90 s, in which a rewarded tap may
        // have ended and begun its own quiet period.
        if (Skips(trigger, TimingBlocker()) || Skips(trigger, CalmBlocker())) co_return;
        Log::Info("[ADS-INTER] show ({}) at {} s, firstSession={}", trigger, static_cast<int64_t>(Time::Unscaled()),
                  FlagText(firstSession));
        // Returns no result: the handler in `AdsController` checks once more and may still
        // decline.
        GameModels().adsModel->ShowInterstitial();
    }

    // Fixed in `Awake` for the whole run; it selects which of the two start delays applies.
    bool firstSession = false;
    // Serves both to refuse a second try and to cancel the first.
    RoutineHandle pending;
};

VELDRA_TYPE(ShowInterstitialController);

}  // namespace Veldra::Controllers

namespace Veldra::Models {

VELDRA_MODEL(ShowInterstitialModel, showInterstitialModel);

// Only `settings` is listed, so a field added to the model stays unknown to the schema until it is
// listed here as well.
void ShowInterstitialModel::Describe(Schema<ShowInterstitialModel>& schema) {
    schema.Field(VELDRA_MEMBER(ShowInterstitialModel, settings));
}

}  // namespace Veldra::Models
