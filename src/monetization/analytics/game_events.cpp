/*
 * Turns moments of play into named events for both analytics services. From OnEnable on, the
 * controller listens to the game's models, and its handlers pass an event name and at most one
 * parameter through SendEvent to SendAnalyticsEvent. That function cleans the name and hands the
 * event to the main service and, once it is initialized, to the second one. The controller also
 * keeps a tester flag, worked out anew when remote values change, which is reported to the
 * services and holds back purchase events.
 */
#include "monetization/analytics/game_events.h"

#include <algorithm>

#include "framework/cloud/gpg_manager.h"
#include "framework/controllers/controller_base.h"
#include "framework/purchases/purchases_model.h"
#include "framework/tutorial_model.h"
#include "items/building/building_model.h"
#include "items/crafting/craft_model.h"
#include "monetization/analytics/analytics.h"
#include "monetization/analytics/remote_config.h"
#include "monetization/analytics/tester_config.h"
#include "platform/building/piece.h"
#include "platform/services/device_service.h"
#include "platform/services/service_calls.h"
#include "platform/services/services.h"
#include "player/damage/player_damageable.h"
#include "player/damage/target.h"
#include "player/leveling/leveling.h"
#include "quests/storyline/main_quests_model.h"
#include "world/creatures/enemies_model.h"

namespace Veldra {
namespace {

// Replaces letter for letter, so the length stays the same: "Boss 2.1" becomes "Boss_2_1".
std::string SanitizeForByteBrew(std::string text) {
    std::ranges::replace_if(text, [](char letter) { return letter == ' ' || letter == '.' || letter == ':'; }, '_');
    return text;
}

/// Of two keys that come out alike, the later one's value is kept.
EventParameters WithSanitizedKeys(const EventParameters& parameters) {
    EventParameters sanitized;
    for (const auto& [rawKey, value] : parameters) {
        const std::string key = SanitizeForByteBrew(rawKey);
        // With "a b" = 1 followed by "a.b" = 2, both keys become "a_b". The first entry is erased
        // before the second is added, which leaves "a_b" = 2.
        std::erase_if(sanitized, [&key](const auto& earlier) { return earlier.first == key; });
        if (!key.empty()) sanitized.emplace_back(key, value);
    }
    return sanitized;
}

}  // namespace

void SendAnalyticsEvent(const std::string& name, const EventParameters& parameters) {
    const std::string sanitized = SanitizeForByteBrew(name);
    // The main service is given the raw keys, and Custom leaves out those it cannot use. A key
    // such as "a b" therefore reaches the second service as "a_b" but not the main one. This call
    // stands before the test below, so it does not depend on the second service being initialized.
    OrvaneFirebaseAnalytics::Instance().Custom(sanitized, parameters);
    MetricsService& metrics = *Services().metrics;
    if (!metrics.IsInitialized() || sanitized.empty()) return;
    // Events are sent from within the game's own, whose other listeners must still be called.
    Log::Guarded("Sending an analytics event", [&] { metrics.CustomEvent(sanitized, WithSanitizedKeys(parameters)); });
}

}  // namespace Veldra

namespace Veldra::Controllers {
namespace {

// The text that NameOf gives for a value is the event name the services receive, so the names here
// are reported data and not just internal labels.
enum class CustomEventNames {
    EnemyKilled,
    PlayerDeath,
    BuildingPlaced,
    PurchaseMaked,
    LevelComplete,
    TutorialStepComplete,
    TutorialComplete,
    CraftItem,
    MainQuestComplete,
    NewChapterStarted,
};

enum class CustomParameterNames { Name, Level, Step, IntID };

void SendEvent(CustomEventNames event) { SendAnalyticsEvent(std::string(NameOf(event))); }

template <class Value>
void SendEvent(CustomEventNames event, CustomParameterNames parameter, const Value& value) {
    // The value travels as text: level 7 is sent as the string "7".
    SendAnalyticsEvent(std::string(NameOf(event)), {{std::string(NameOf(parameter)), fmt::format("{}", value)}});
}

}  // namespace

/// Turns the notable moments of play into analytics events, and tells the services whether this is a tester.
class ByteBrewAnalyticsController : public ControllerBase {
protected:
    void OnEnable() override {
        ListenToProgress();
        ListenToStoryline();
        ListenToPlay();
        Listen(GameModels().purchasesModel->OnPurchaseMade, this, &ByteBrewAnalyticsController::OnPurchaseMade);
        // OnDisable gives the same pair of object and method to RemoveUpdated, which finds the
        // entry by comparing. Without that removal the configuration would go on calling a
        // disabled controller.
        OrvaneRemoteConfig::Instance().AddUpdated(
            {this, &ByteBrewAnalyticsController::UpdateTesterFlagFromRemoteConfig});
        // Updates that came before the subscription are not repeated, so the current values are
        // taken here.
        UpdateTesterFlagFromRemoteConfig();
        SyncTesterFlagFromRemoteConfig();
    }

    void OnDisable() override {
        OrvaneRemoteConfig::Instance().RemoveUpdated(
            {this, &ByteBrewAnalyticsController::UpdateTesterFlagFromRemoteConfig});
    }

private:
    using enum CustomEventNames;
    using Parameter = CustomParameterNames;

    void ListenToProgress() {
        const Ref<Models::TutorialModel> tutorial = GameModels().TutorialModel;
        Listen(tutorial->OnTutorialStepCompleteChanged, this,
               [tutorial] { SendEvent(TutorialStepComplete, Parameter::Step, tutorial->CompletedStep()); });
        // Every assignment is reported, whatever its value, but not the saved state that the model announces at load.
        Listen(tutorial->OnIsTutorialCompleteChanged, this, [tutorial] {
            if (tutorial->IsRestored()) SendEvent(TutorialComplete);
        });
        Listen(GameModels().levelingModel->OnLevelUP, this,
               [] { SendEvent(LevelComplete, Parameter::Level, GameModels().levelingModel->PlayerLevel()); });
    }

    void ListenToStoryline() {
        const Ref<Models::MainQuestsModel> quests = GameModels().mainQuestsModel;
        Listen(quests->OnQuestIsCompleteChanged, this, [](int questID, bool isComplete) {
            // The event also carries changes to incomplete, which are not reported.
            if (isComplete) SendEvent(MainQuestComplete, Parameter::IntID, questID);
        });
        Listen(quests->OnActiveChapterChanged, this, [quests] {
            // Without data for the active chapter there is no identifier to send, so the event is
            // left out.
            const auto* chapter = quests->ActiveChapterData();
            if (chapter) SendEvent(NewChapterStarted, Parameter::IntID, chapter->id);
        });
    }

    void ListenToPlay() {
        Listen(GameModels().buildingModel->OnPiecePlaced, this, [](PieceBehaviour& piece, const PieceSocket*) {
            SendEvent(BuildingPlaced, Parameter::Name, piece.Name());
        });
        Listen(GameModels().enemiesModel->OnDeathFrom, this, [](const Target* enemy, const Target* killer) {
            // Deaths without a known killer, and those caused by anything outside the player's
            // group, are left out.
            if (!enemy || !killer || killer->GetGroupID() != GroupID::Player) return;
            SendEvent(EnemyKilled, Parameter::Name, enemy->GetTargetID());
        });
        Listen(PlayerDamageable::OfPlayer().OnDeathFrom, this, [](const Target* attacker) {
            // A death without an attacker is still reported, with an empty name.
            SendEvent(PlayerDeath, Parameter::Name, attacker ? NameOf(attacker->GetTargetID()) : "");
        });
        Listen(GameModels().craftModel->OnItemCrafted, this, [](const ItemDefinitionAmount& crafted) {
            SendEvent(CraftItem, Parameter::Name, crafted.definition ? crafted.definition->Name() : "");
        });
    }

    void OnPurchaseMade(const Purchase& purchase) const {
        // Uses the flag from the last update and does not search the tester lists again.
        if (Engine::Current().Options().development || isTesterForIapAnalytics) return;
        SendEvent(PurchaseMaked, Parameter::Name, purchase.Name());
    }

    /// Follows the second service's remote values from now on, and takes them at once if they are already there.
    void SyncTesterFlagFromRemoteConfig() {
        MetricsService& metrics = *Services().metrics;
        if (!metrics.IsInitialized()) return;
        // Keeps a second OnEnable from subscribing again, because OnDisable does not take this
        // subscription back.
        if (!std::exchange(remoteConfigSubscriptionAdded, true)) {
            metrics.WhenRemoteValuesUpdated(
                Listener<>(this, &ByteBrewAnalyticsController::UpdateTesterFlagFromRemoteConfig));
        }
        if (metrics.HasRemoteValues()) UpdateTesterFlagFromRemoteConfig();
    }

    void UpdateTesterFlagFromRemoteConfig() {
        isTesterForIapAnalytics = IsTesterForFirebase();
        // Stands before the test below because it works at any time: until the main service is
        // ready, the value is kept and sent later. The second service is told nothing while it is
        // not initialized.
        OrvaneFirebaseAnalytics::Instance().SetTester(isTesterForIapAnalytics);
        MetricsService& metrics = *Services().metrics;
        if (!metrics.IsInitialized()) return;
        metrics.SetUserAttribute("IsTester", isTesterForIapAnalytics);
        Log::Info("[ByteBrewTester][Android] ConfigKey={}, IsTester={}, gpgs_local_user_id='{}', device_unique_id='{}'",
                  OrvaneRemoteConfig::AndroidTesterKey, FlagText(isTesterForIapAnalytics),
                  GPGManager::LastSignedInUserId(), Services().device->UniqueIdentifier());
    }

    bool remoteConfigSubscriptionAdded = false;
    bool isTesterForIapAnalytics = false;
};

/// These two hold their places among the controllers, and have nothing to do on this platform.
class AnalyticsEventsController : public ControllerBase {};
class AppTrackingTransparencyController : public ControllerBase {};

VELDRA_TYPE(ByteBrewAnalyticsController);
VELDRA_TYPE(AnalyticsEventsController);
VELDRA_TYPE(AppTrackingTransparencyController);

}  // namespace Veldra::Controllers
