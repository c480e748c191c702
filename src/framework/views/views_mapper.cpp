/*
 * Holds the constant table that ties each view config to its view id, view class, controller class
 * and layer, and finds rows by config id. `ViewsSystem` asks for a row at each show, then gets the
 * template by the view id and the controller by its class name. The class names also serve as pool
 * keys, so rows with the same name share pooled instances. They are plain strings, so a misspelt
 * one still compiles and comes to light only when the content is checked or the view is shown.
 */
#include "framework/views/views_mapper.h"

#include <algorithm>

namespace Veldra::Views {

/// A row whose config and view share the id `X` and whose classes are registered as `XView` and `XViewController`.
#define VELDRA_VIEW_ROW(id, layer) {C::id, V::id, #id "View", #id "ViewController", layer}

// The row macro expands to `C`, `V` and a bare layer name, so these must be in scope where it is
// used. For example, `VELDRA_VIEW_ROW(Craft, Window)` becomes `{C::Craft, V::Craft, "CraftView",
// "CraftViewController", Window}`.
std::span<const ViewConfigData> ViewsMapper::Datas() {
    using C = ViewConfigID;
    using V = ViewID;
    using enum LayerID;
    // Rows are written out where the macro's naming does not fit: the config shares a view, as
    // `LootCursor` and `PickupCursor` share `InteractCursor`; it has no controller, as `BuyPopup`;
    // or its classes are named otherwise, as `DailyRewardsPopupView` for `DailyRewards`. `Hotbar`
    // and `HotbarWindow` differ only in config id and layer. A new config needs its row here, or
    // `ViewsSystem::Show` logs an error and returns null.
    static constexpr ViewConfigData rows[] = {
        VELDRA_VIEW_ROW(ControllButtons, ButtonsSafeArea),
        VELDRA_VIEW_ROW(PlayerInventory, Window),
        VELDRA_VIEW_ROW(InventoryButton, ButtonsSafeArea),
        VELDRA_VIEW_ROW(PlayerIndicators, ButtonsSafeArea),
        {C::EnemyHealth, V::EnemyHealth, "EnemyHealthView", "", First},
        {C::DefaultCursor, V::DefaultCursor, "DefaultCursorView", "", First},
        VELDRA_VIEW_ROW(Experience, Base),
        VELDRA_VIEW_ROW(Message, Base),
        {C::LootCursor, V::InteractCursor, "InteractCursorView", "LootCursorViewController", Base},
        {C::PickupCursor, V::InteractCursor, "InteractCursorView", "PickupCursorViewController", Base},
        VELDRA_VIEW_ROW(Craft, Window),
        VELDRA_VIEW_ROW(CraftButton, ButtonsSafeArea),
        VELDRA_VIEW_ROW(LootInventory, Window),
        VELDRA_VIEW_ROW(Hotbar, Base),
        {C::HotbarWindow, V::Hotbar, "HotbarView", "HotbarViewController", Window},
        VELDRA_VIEW_ROW(InventoryMonitor, OverWindow),
        VELDRA_VIEW_ROW(PlayerAttributes, Window),
        VELDRA_VIEW_ROW(QuestionPopup, Popup),
        {C::CraftMachineCursor, V::InteractCursor, "InteractCursorView", "CraftMachineCursorViewController", Base},
        VELDRA_VIEW_ROW(CraftMachine, Window),
        VELDRA_VIEW_ROW(RecipesPopup, Popup),
        VELDRA_VIEW_ROW(Death, Popup),
        VELDRA_VIEW_ROW(QuantityPickerPopup, Popup),
        VELDRA_VIEW_ROW(PlaceBuilding, Base),
        VELDRA_VIEW_ROW(MainMenu, Window),
        VELDRA_VIEW_ROW(TalentsButton, ButtonsSafeArea),
        VELDRA_VIEW_ROW(Coins, ButtonsSafeArea),
        VELDRA_VIEW_ROW(BuildingHealth, Base),
        VELDRA_VIEW_ROW(Quests, Window),
        VELDRA_VIEW_ROW(QuestsButton, ButtonsSafeArea),
        VELDRA_VIEW_ROW(Sleep, Popup),
        {C::SleepCursor, V::InteractCursor, "InteractCursorView", "SleepCursorViewController", Base},
        VELDRA_VIEW_ROW(ActivateByItemsCursor, Base),
        VELDRA_VIEW_ROW(Settings, Popup),
        VELDRA_VIEW_ROW(SettingsButton, ButtonsSafeArea),
        VELDRA_VIEW_ROW(StoreButton, ButtonsSafeArea),
        VELDRA_VIEW_ROW(Store, Popup),
        VELDRA_VIEW_ROW(PurchaseResultPopup, Popup),
        VELDRA_VIEW_ROW(ControllsTutorial, ButtonsSafeArea),
        VELDRA_VIEW_ROW(BowTutorial, Base),
        VELDRA_VIEW_ROW(Pointers, First),
        {C::MainQuestInteractableCursor, V::InteractCursor, "InteractCursorView",
         "MainQuestInteractableCursorViewController", Base},
        VELDRA_VIEW_ROW(DebugCommandsButton, ButtonsSafeArea),
        VELDRA_VIEW_ROW(DebugCommands, Window),
        VELDRA_VIEW_ROW(PlayerDamaged, OverWindow),
        VELDRA_VIEW_ROW(DungeonEntranceCursor, Base),
        VELDRA_VIEW_ROW(RateMePopup, Popup),
        VELDRA_VIEW_ROW(ToolHint, Base),
        VELDRA_VIEW_ROW(TutorialMessages, Base),
        VELDRA_VIEW_ROW(FreeCoinsButton, ButtonsSafeArea),
        VELDRA_VIEW_ROW(QuestsMessages, ButtonsSafeArea),
        VELDRA_VIEW_ROW(MapButton, ButtonsSafeArea),
        VELDRA_VIEW_ROW(Map, Window),
        VELDRA_VIEW_ROW(OfferPopup, Popup),
        VELDRA_VIEW_ROW(SceneLoading, OverPopup),
        {C::PuzzleSwitchCursor, V::InteractCursor, "InteractCursorView", "SwitchCursorViewController", Base},
        VELDRA_VIEW_ROW(SettingsGeneral, Popup),
        VELDRA_VIEW_ROW(SettingsGraphics, Popup),
        VELDRA_VIEW_ROW(Dialog, Window),
        {C::StartDialogCursor, V::InteractCursor, "InteractCursorView", "StartDialogCursorViewController", Base},
        {C::TrapCursor, V::InteractCursor, "InteractCursorView", "TrapCursorViewController", Base},
        VELDRA_VIEW_ROW(InteractionHint, Base),
        VELDRA_VIEW_ROW(Fishing, Base),
        VELDRA_VIEW_ROW(FishingResult, Base),
        VELDRA_VIEW_ROW(Achievements, Window),
        VELDRA_VIEW_ROW(DailyQuests, Window),
        VELDRA_VIEW_ROW(MainQuests, Window),
        VELDRA_VIEW_ROW(AchievementPopup, Base),
        VELDRA_VIEW_ROW(Collections, Window),
        {C::BuyPopup, V::BuyPopup, "BuyPopupView", "", Popup},
        VELDRA_VIEW_ROW(BuildingButton, ButtonsSafeArea),
        VELDRA_VIEW_ROW(RemoveBuilding, Base),
        VELDRA_VIEW_ROW(Pet, Window),
        {C::PetCursor, V::InteractCursor, "InteractCursorView", "PetCursorViewController", Base},
        {C::DailyRewards, V::DailyRewards, "DailyRewardsPopupView", "DailyRewardsPopupViewController", Popup},
        VELDRA_VIEW_ROW(SaveProblem, Base),
    };
    // The span points into the static array, so it and pointers to its rows stay valid after the
    // call. `ViewsSystem` relies on this when it keeps a row's address with each use of a view.
    return rows;
}

#undef VELDRA_VIEW_ROW

const ViewConfigData* ViewsMapper::GetConfigData(ViewConfigID id) {
    // A linear search that takes the first match, so a second row with the same config id would
    // never be found. `std::span` is a borrowed range, so the iterator may outlive the temporary
    // that `Datas` returns.
    const auto found = std::ranges::find(Datas(), id, &ViewConfigData::viewConfigID);
    return found == Datas().end() ? nullptr : &*found;
}

}  // namespace Veldra::Views
