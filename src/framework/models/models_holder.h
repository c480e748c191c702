/*
 * Declares one holder with a reference per model, and the macro by which a model's source file
 * enters itself there. VELDRA_MODEL registers the type together with a binder, a lambda without
 * captures that tests a component with dynamic_cast and stores a match in the named field. When
 * the holder awakes, it runs the binders over the components of its object tree, and from then on
 * code reaches the models through GameModels(). Adding a model therefore takes three matching
 * edits: the class declaration, the field, and the macro line in the model's source file.
 */
#pragma once

#include "platform/scene/component.h"

namespace Veldra {
// The names are enough for the Ref fields below. Code that uses the objects themselves includes
// their headers, as models_holder.cpp does.
class Camera;
class WaterDetector;
}  // namespace Veldra

namespace Veldra::Models {

// Only declared here, so that a change to one model rebuilds its users and nothing else.
class AITargetGoupsModel;
class AchievementPopupViewModel;
class AchievementsModel;
class AdsModel;
class ArmorModel;
class AutoAttackModel;
class BuildingModel;
class CinematicsModel;
class CoinsModel;
class CollectionsModel;
class ConsumeItemModel;
class ControllersModel;
class ControllsModel;
class CraftMachineModel;
class CraftMachineViewModel;
class CraftModel;
class DailyRewardsModel;
class DayNightCycleModel;
class DestroyableItemsDroperModel;
class DungeonSavesModel;
class EnemiesModel;
class EquipmentDamageModel;
class FishingMiniGameModel;
class FrameEventsModel;
class GamePauseModel;
class GeneralSoundsModel;
class HotbarViewModel;
class HungerThirstDamageModel;
class IAPModel;
class IconsModel;
class InCombatModel;
class InteractionCursorsModel;
class InteractionHintViewModel;
class ItemsWeightModel;
class LevelingModel;
class LocalizationModel;
class LootViewModel;
class MainMenuViewModel;
class MainQuestsModel;
class MapModel;
class MapTeleportsModel;
class MessageViewModel;
class MiningResourcesModel;
class MoveToOtherInventoryActionModel;
class NpcInteractionModel;
class OfferPopupViewModel;
class OutlineModel;
class PetHealthModel;
class PetLevelingModel;
class PetStateModel;
class PickupSpawnersModel;
class PlayerArmorModel;
class PlayerAttackBonusesModel;
class PlayerAttackCriticalModel;
class PlayerAttackDamageModel;
class PlayerAttributesModel;
class PlayerCallForHelpModel;
class PlayerDeathModel;
class PlayerFallDamageModel;
class PlayerFoodModel;
class PlayerHealthModel;
class PlayerInputReferenceModel;
class PlayerJumpModel;
class PlayerManaModel;
class PlayerStaminaModel;
class PlayerWaterModel;
class PointersModel;
class PurchasesModel;
class QualityModel;
class QuestsMessagesModel;
class QuestsModel;
class RateGameModel;
class RaycastModel;
class SceneTransitionModel;
class ShowEquipmentPackOfferModel;
class ShowInterstitialModel;
class ShowStarterPackOfferModel;
class SleepingModel;
class SoundModel;
class StoreModel;
class TargetsModel;
class TeleportToStartModel;
class TreasureHuntModel;
class TutorialMessagesModel;
class TutorialModel;
class WorldObjectsModel;
class WorldTargetsModel;

/// The one registry of all models. Each field takes the model of its class found on or below this object; one that the
/// content lacks stays empty. It survives scene loads, and a later copy destroys its own object.
class ModelsHolder : public Component {
public:
    // Describes only the three player references. The model fields are left out because the
    // binders fill them in Awake.
    static void Describe(Schema<ModelsHolder>& schema);

    /// Puts the component in its field if it is the model in question.
    using Binder = void (*)(ModelsHolder& holder, Component& component);
    // The result is always true and says nothing about the binder, which is appended without a
    // test for duplicates. One that is added after Awake is not run for the holder already filled,
    // since the components are gone through only once.
    static bool RegisterBinder(Binder binder);

    // Claimed at the start of Awake, before any model is bound. GameModels() dereferences it
    // without a test, so it must not be called before a holder has awoken. Being inline, it can be
    // defined in this header and still be one object for the whole program.
    static inline Ref<ModelsHolder> Instance;

    // This and the next two references are named in Describe and have no binder, unlike the models
    // that follow.
    Ref<GameObject> playerGO;
    Ref<Camera> playerMainCamera;
    Ref<WaterDetector> playerWaterDetector;

    // Framework
    Ref<ControllersModel> controllersModel;
    // Filled by the line VELDRA_MODEL(Models::MessageViewModel, messageViewModel) in
    // message_view.cpp. The macro writes to the field by name, so renaming a field stops that line
    // from compiling. A forgotten macro line, however, still compiles and leaves the field empty.
    Ref<MessageViewModel> messageViewModel;
    Ref<FrameEventsModel> frameEventsModel;
    Ref<GamePauseModel> gamePauseModel;
    Ref<GeneralSoundsModel> generalSoundsModel;
    Ref<MainMenuViewModel> mainMenuViewModel;
    // The binder matches by dynamic_cast, so a component of a class derived from CoinsModel is
    // taken as well. If several components fit, each overwrites the one before, and the last in
    // the holder's component list stays.
    Ref<CoinsModel> coinsModel;
    Ref<PurchasesModel> purchasesModel;
    Ref<AdsModel> adsModel;
    // The field has the same name as its class, so the type is written with its namespace.
    // Unqualified, the name would mean the class in this declaration and the field in the rest of
    // the class body, which the language does not allow.
    Ref<Models::TutorialModel> TutorialModel;
    Ref<QualityModel> qualityModel;
    Ref<LocalizationModel> localizationModel;
    Ref<SoundModel> soundModel;
    Ref<TeleportToStartModel> teleportToStartModel;
    Ref<SceneTransitionModel> sceneTransitionModel;
    Ref<DungeonSavesModel> dungeonSavesModel;
    Ref<CinematicsModel> cinematicsModel;

    // Player
    Ref<PlayerHealthModel> playerHealthModel;
    Ref<PlayerFoodModel> playerFoodModel;
    Ref<PlayerWaterModel> playerWaterModel;
    Ref<PlayerManaModel> playerManaModel;
    Ref<PlayerStaminaModel> playerStaminaModel;
    Ref<PlayerFallDamageModel> playerFallDamageModel;
    Ref<HungerThirstDamageModel> hungerThirstDamageModel;
    Ref<LevelingModel> levelingModel;
    Ref<PlayerAttributesModel> playerAttributesModel;
    Ref<PlayerJumpModel> playerJumpModel;
    Ref<SleepingModel> sleepingModel;
    Ref<PlayerDeathModel> playerDeathModel;
    Ref<RaycastModel> raycastModel;
    Ref<InteractionCursorsModel> interactionCursorsModel;
    Ref<InteractionHintViewModel> interactionHintViewModel;
    Ref<OutlineModel> outlineModel;
    Ref<TargetsModel> targetsModel;
    Ref<AITargetGoupsModel> aiTargetGoupsModel;
    Ref<ArmorModel> armorModel;
    Ref<PlayerAttackBonusesModel> playerAttackBonusesModel;
    Ref<PlayerAttackCriticalModel> playerAttackCriticalModel;
    Ref<PlayerAttackDamageModel> playerAttackDamageModel;
    Ref<PlayerArmorModel> playerArmorModel;
    Ref<EquipmentDamageModel> equipmentDamageModel;
    Ref<InCombatModel> inCombatModel;
    Ref<AutoAttackModel> autoAttackModel;
    // Class and field share a name here too, hence the qualified type.
    Ref<Models::ControllsModel> ControllsModel;
    Ref<PlayerInputReferenceModel> playerInputReferenceModel;

    // Items, crafting and building
    Ref<CraftModel> craftModel;
    Ref<CraftMachineModel> craftMachineModel;
    Ref<CraftMachineViewModel> craftMachineViewModel;
    Ref<LootViewModel> lootViewModel;
    Ref<HotbarViewModel> hotbarViewModel;
    Ref<IconsModel> iconsModel;
    Ref<MoveToOtherInventoryActionModel> moveToOtherInventoryActionModel;
    Ref<ConsumeItemModel> consumeItemModel;
    Ref<ItemsWeightModel> itemsWeightModel;
    Ref<BuildingModel> buildingModel;

    // World and creatures
    Ref<WorldObjectsModel> worldObjectsModel;
    Ref<EnemiesModel> enemiesModel;
    Ref<MiningResourcesModel> miningResourcesModel;
    Ref<PickupSpawnersModel> pickupSpawnersModel;
    Ref<DestroyableItemsDroperModel> destroyableItemsDroperModel;
    Ref<DayNightCycleModel> dayNightCycleModel;
    Ref<TreasureHuntModel> treasureHuntModel;
    Ref<FishingMiniGameModel> fishingMiniGameModel;
    Ref<PetHealthModel> petHealthModel;
    Ref<PetStateModel> petStateModel;
    Ref<PetLevelingModel> petLevelingModel;
    Ref<PlayerCallForHelpModel> playerCallForHelpModel;

    // Quests
    Ref<MainQuestsModel> mainQuestsModel;
    Ref<QuestsModel> questsModel;
    Ref<QuestsMessagesModel> questsMessagesModel;
    Ref<AchievementsModel> achievementsModel;
    Ref<AchievementPopupViewModel> achievementPopupViewModel;
    Ref<CollectionsModel> collectionsModel;
    Ref<PointersModel> pointersModel;
    Ref<WorldTargetsModel> worldTargetsModel;
    Ref<MapModel> mapModel;
    Ref<MapTeleportsModel> mapTeleportsModel;
    // The field is not named after its class. That works because VELDRA_MODEL takes the type and
    // the field name as separate arguments, and the macro line has to use this name.
    Ref<NpcInteractionModel> nPCModel;

    // Tutorial
    Ref<TutorialMessagesModel> tutorialMessagesModel;

    // Monetization
    Ref<IAPModel> iAPModel;
    Ref<StoreModel> storeModel;
    Ref<RateGameModel> rateGameModel;
    Ref<DailyRewardsModel> dailyRewardsModel;
    Ref<OfferPopupViewModel> offerPopupViewModel;
    Ref<ShowStarterPackOfferModel> showStarterPackOfferModel;
    Ref<ShowEquipmentPackOfferModel> showEquipmentPackOfferModel;
    Ref<ShowInterstitialModel> showInterstitialModel;

protected:
    // Claims Instance first, and a copy that loses the claim returns before it binds anything, so
    // the models of the first holder stay in place. Only a holder that has bound its models is
    // kept across scene loads. Code that reaches one model from another through GameModels()
    // depends on this having run.
    void Awake() override;
};

}  // namespace Veldra::Models

namespace Veldra {

/// The registry: `GameModels().coinsModel->Coins()`. It exists from the main scene's first creation step on.
inline Models::ModelsHolder& GameModels() { return *Models::ModelsHolder::Instance; }

}  // namespace Veldra

/// In place of `VELDRA_TYPE` for a model: also names its field in the registry.
// T is a type and field a member name: neither can stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define VELDRA_MODEL(T, field)                                                       \
    VELDRA_TYPE(T);                                                                  \
    VELDRA_REGISTER(::Veldra::Models::ModelsHolder::RegisterBinder(                  \
        [](::Veldra::Models::ModelsHolder& holder, ::Veldra::Component& component) { \
            if (auto* model = dynamic_cast<T*>(&component)) holder.field = model;    \
        }))
// NOLINTEND(bugprone-macro-parentheses)
