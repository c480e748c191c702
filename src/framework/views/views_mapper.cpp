#include "framework/views/views_mapper.h"

#include <algorithm>

namespace Veldra::Views {

std::span<const ViewConfigData> ViewsMapper::Datas() {
    using C = ViewConfigID;
    using V = ViewID;
    using enum LayerID;
    static constexpr ViewConfigData rows[] = {
        {C::ControllButtons, V::ControllButtons, "ControllButtonsView", "ControllButtonsViewController",
         ButtonsSafeArea},
        {C::PlayerInventory, V::PlayerInventory, "PlayerInventoryView", "PlayerInventoryViewController", Window},
        {C::InventoryButton, V::InventoryButton, "InventoryButtonView", "InventoryButtonViewController",
         ButtonsSafeArea},
        {C::PlayerIndicators, V::PlayerIndicators, "PlayerIndicatorsView", "PlayerIndicatorsViewController",
         ButtonsSafeArea},
        {C::EnemyHealth, V::EnemyHealth, "EnemyHealthView", "", First},
        {C::DefaultCursor, V::DefaultCursor, "DefaultCursorView", "", First},
        {C::Experience, V::Experience, "ExperienceView", "ExperienceViewController", Base},
        {C::Message, V::Message, "MessageView", "MessageViewController", Base},
        {C::LootCursor, V::InteractCursor, "InteractCursorView", "LootCursorViewController", Base},
        {C::PickupCursor, V::InteractCursor, "InteractCursorView", "PickupCursorViewController", Base},
        {C::Craft, V::Craft, "CraftView", "CraftViewController", Window},
        {C::CraftButton, V::CraftButton, "CraftButtonView", "CraftButtonViewController", ButtonsSafeArea},
        {C::LootInventory, V::LootInventory, "LootInventoryView", "LootInventoryViewController", Window},
        {C::Hotbar, V::Hotbar, "HotbarView", "HotbarViewController", Base},
        {C::HotbarWindow, V::Hotbar, "HotbarView", "HotbarViewController", Window},
        {C::InventoryMonitor, V::InventoryMonitor, "InventoryMonitorView", "InventoryMonitorViewController",
         OverWindow},
        {C::PlayerAttributes, V::PlayerAttributes, "PlayerAttributesView", "PlayerAttributesViewController", Window},
        {C::QuestionPopup, V::QuestionPopup, "QuestionPopupView", "QuestionPopupViewController", Popup},
        {C::CraftMachineCursor, V::InteractCursor, "InteractCursorView", "CraftMachineCursorViewController", Base},
        {C::CraftMachine, V::CraftMachine, "CraftMachineView", "CraftMachineViewController", Window},
        {C::RecipesPopup, V::RecipesPopup, "RecipesPopupView", "RecipesPopupViewController", Popup},
        {C::Death, V::Death, "DeathView", "DeathViewController", Popup},
        {C::QuantityPickerPopup, V::QuantityPickerPopup, "QuantityPickerPopupView", "QuantityPickerPopupViewController",
         Popup},
        {C::PlaceBuilding, V::PlaceBuilding, "PlaceBuildingView", "PlaceBuildingViewController", Base},
        {C::MainMenu, V::MainMenu, "MainMenuView", "MainMenuViewController", Window},
        {C::TalentsButton, V::TalentsButton, "TalentsButtonView", "TalentsButtonViewController", ButtonsSafeArea},
        {C::Coins, V::Coins, "CoinsView", "CoinsViewController", ButtonsSafeArea},
        {C::BuildingHealth, V::BuildingHealth, "BuildingHealthView", "BuildingHealthViewController", Base},
        {C::Quests, V::Quests, "QuestsView", "QuestsViewController", Window},
        {C::QuestsButton, V::QuestsButton, "QuestsButtonView", "QuestsButtonViewController", ButtonsSafeArea},
        {C::Sleep, V::Sleep, "SleepView", "SleepViewController", Popup},
        {C::SleepCursor, V::InteractCursor, "InteractCursorView", "SleepCursorViewController", Base},
        {C::ActivateByItemsCursor, V::ActivateByItemsCursor, "ActivateByItemsCursorView",
         "ActivateByItemsCursorViewController", Base},
        {C::Settings, V::Settings, "SettingsView", "SettingsViewController", Popup},
        {C::SettingsButton, V::SettingsButton, "SettingsButtonView", "SettingsButtonViewController", ButtonsSafeArea},
        {C::StoreButton, V::StoreButton, "StoreButtonView", "StoreButtonViewController", ButtonsSafeArea},
        {C::Store, V::Store, "StoreView", "StoreViewController", Popup},
        {C::PurchaseResultPopup, V::PurchaseResultPopup, "PurchaseResultPopupView", "PurchaseResultPopupViewController",
         Popup},
        {C::ControllsTutorial, V::ControllsTutorial, "ControllsTutorialView", "ControllsTutorialViewController",
         ButtonsSafeArea},
        {C::BowTutorial, V::BowTutorial, "BowTutorialView", "BowTutorialViewController", Base},
        {C::Pointers, V::Pointers, "PointersView", "PointersViewController", First},
        {C::MainQuestInteractableCursor, V::InteractCursor, "InteractCursorView",
         "MainQuestInteractableCursorViewController", Base},
        {C::DebugCommandsButton, V::DebugCommandsButton, "DebugCommandsButtonView", "DebugCommandsButtonViewController",
         ButtonsSafeArea},
        {C::DebugCommands, V::DebugCommands, "DebugCommandsView", "DebugCommandsViewController", Window},
        {C::PlayerDamaged, V::PlayerDamaged, "PlayerDamagedView", "PlayerDamagedViewController", OverWindow},
        {C::DungeonEntranceCursor, V::DungeonEntranceCursor, "DungeonEntranceCursorView",
         "DungeonEntranceCursorViewController", Base},
        {C::RateMePopup, V::RateMePopup, "RateMePopupView", "RateMePopupViewController", Popup},
        {C::ToolHint, V::ToolHint, "ToolHintView", "ToolHintViewController", Base},
        {C::TutorialMessages, V::TutorialMessages, "TutorialMessagesView", "TutorialMessagesViewController", Base},
        {C::FreeCoinsButton, V::FreeCoinsButton, "FreeCoinsButtonView", "FreeCoinsButtonViewController",
         ButtonsSafeArea},
        {C::QuestsMessages, V::QuestsMessages, "QuestsMessagesView", "QuestsMessagesViewController", ButtonsSafeArea},
        {C::MapButton, V::MapButton, "MapButtonView", "MapButtonViewController", ButtonsSafeArea},
        {C::Map, V::Map, "MapView", "MapViewController", Window},
        {C::OfferPopup, V::OfferPopup, "OfferPopupView", "OfferPopupViewController", Popup},
        {C::SceneLoading, V::SceneLoading, "SceneLoadingView", "SceneLoadingViewController", OverPopup},
        {C::PuzzleSwitchCursor, V::InteractCursor, "InteractCursorView", "SwitchCursorViewController", Base},
        {C::SettingsGeneral, V::SettingsGeneral, "SettingsGeneralView", "SettingsGeneralViewController", Popup},
        {C::SettingsGraphics, V::SettingsGraphics, "SettingsGraphicsView", "SettingsGraphicsViewController", Popup},
        {C::Dialog, V::Dialog, "DialogView", "DialogViewController", Window},
        {C::StartDialogCursor, V::InteractCursor, "InteractCursorView", "StartDialogCursorViewController", Base},
        {C::TrapCursor, V::InteractCursor, "InteractCursorView", "TrapCursorViewController", Base},
        {C::InteractionHint, V::InteractionHint, "InteractionHintView", "InteractionHintViewController", Base},
        {C::Fishing, V::Fishing, "FishingView", "FishingViewController", Base},
        {C::FishingResult, V::FishingResult, "FishingResultView", "FishingResultViewController", Base},
        {C::Achievements, V::Achievements, "AchievementsView", "AchievementsViewController", Window},
        {C::DailyQuests, V::DailyQuests, "DailyQuestsView", "DailyQuestsViewController", Window},
        {C::MainQuests, V::MainQuests, "MainQuestsView", "MainQuestsViewController", Window},
        {C::AchievementPopup, V::AchievementPopup, "AchievementPopupView", "AchievementPopupViewController", Base},
        {C::Collections, V::Collections, "CollectionsView", "CollectionsViewController", Window},
        {C::BuyPopup, V::BuyPopup, "BuyPopupView", "", Popup},
        {C::BuildingButton, V::BuildingButton, "BuildingButtonView", "BuildingButtonViewController", ButtonsSafeArea},
        {C::RemoveBuilding, V::RemoveBuilding, "RemoveBuildingView", "RemoveBuildingViewController", Base},
        {C::Pet, V::Pet, "PetView", "PetViewController", Window},
        {C::PetCursor, V::InteractCursor, "InteractCursorView", "PetCursorViewController", Base},
        {C::DailyRewards, V::DailyRewards, "DailyRewardsPopupView", "DailyRewardsPopupViewController", Popup},
        {C::SaveProblem, V::SaveProblem, "SaveProblemView", "SaveProblemViewController", Base},
    };
    return rows;
}

const ViewConfigData* ViewsMapper::GetConfigData(ViewConfigID id) {
    const auto found = std::ranges::find(Datas(), id, &ViewConfigData::viewConfigID);
    return found == Datas().end() ? nullptr : &*found;
}

}  // namespace Veldra::Views
