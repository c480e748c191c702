/*
 * Runs the player's side of a fishing attempt, while the mini-game model holds its state. The
 * model's start event opens the window, takes away the gameplay input and activates the rod's
 * ability; its cancel, win and lose events lead to `End`, which undoes all three. Closing the
 * window, dying or equipping an item asks the model to cancel and does not call `End` itself.
 */
#include "framework/controllers/controller_base.h"
#include "items/inventory/player_inventory.h"
#include "platform/character/character_events.h"
#include "platform/character/character_locomotion.h"
#include "platform/character/item_abilities.h"
#include "platform/inventory/character_inventory_bridge.h"
#include "platform/inventory/inventory.h"
#include "player/movement/player_placement.h"
#include "player/vitals/vitals.h"
#include "world/fishing/fishing_mini_game_model.h"
#include "world/fishing/fishing_result.h"
#include "world/fishing/fishing_window.h"

namespace Veldra {

/// Holds the rod in its fishing pose while an attempt runs.
class Fishing : public ItemAbility {
public:
    static void Describe(Schema<Fishing>& schema) {
        schema.Field(VELDRA_MEMBER(Fishing, idleAnimationsSubstateIndex));
        schema.Field(VELDRA_MEMBER(Fishing, pullingAnimationsSubstateIndex));
    }

    std::optional<int> GetItemSubstateIndex(int /*slot*/) const override {
        // The pose is worked out from the model's state on each query, so there is no copy to keep
        // in step.
        const bool isPulling = GameModels().fishingMiniGameModel->State() == Models::FishingState::Pulling;
        return isPulling ? pullingAnimationsSubstateIndex : idleAnimationsSubstateIndex;
    }

private:
    int idleAnimationsSubstateIndex = 0;
    int pullingAnimationsSubstateIndex = 1;
};

VELDRA_TYPE(Fishing);

}  // namespace Veldra

namespace Veldra::Controllers {

/// Gives the player the fishing window in place of the controls for an attempt, and pays out a catch.
class FishingController : public ControllerBase {
    static Models::FishingMiniGameModel& Game() { return *GameModels().fishingMiniGameModel; }

    void OnEnable() override {
        Listen(Game().OnStartFishing, this, &FishingController::Begin);
        Listen(Game().OnCancel, this, &FishingController::End);
        Listen(Game().OnWin, this, [this] { Conclude(true); });
        Listen(Game().OnLose, this, [this] { Conclude(false); });
        Listen(GameModels().playerHealthModel->OnDeath, this, &FishingController::CancelIfFishing);
        const Ref bridge = GameModels().playerGO->GetComponent<CharacterInventoryBridge>();
        Listen(bridge->OnEquipItem, this, &FishingController::CancelIfFishing);
    }

    void Begin() {
        window.Show(Views::ViewConfigID::Fishing);
        Event<>& closing = Ref(window.As<Views::FishingView>())->OnClose;
        // Cleared first, so that a handler left from an earlier showing cannot cancel a second
        // time.
        closing.Clear();
        closing.Add(&Game(), &Models::FishingMiniGameModel::CancelFishing);
        SetFishing(true);
    }

    void Conclude(bool won) {
        const ItemDefinition& prize = *Game().FishingItem().itemDefinition;
        if (won) PlayerInventory().MainItemCollection().AddItem(prize, 1);
        // The result gets the prize's icon after a loss as well; only a win adds the item.
        result.Show(Views::ViewConfigID::FishingResult, Views::FishingResultViewControllerData(won, prize.Icon()));
        End();
    }

    void End() {
        if (auto* view = window.As<Views::FishingView>()) {
            // Cleared before the closing animation, so that another close while it plays does not
            // reach the game. The window is hidden once the animation reports back.
            view->OnClose.Clear();
            view->PlayClosing({this, [this] { window.Hide(); }});
        }
        SetFishing(false);
    }

    void CancelIfFishing() {
        // Death and equipping also happen outside an attempt, when there is nothing to cancel.
        if (Game().IsFishing()) Game().CancelFishing();
    }

    static void SetFishing(bool fishing) {
        // The ability and the input are opposites: `fishing` as true activates the one and raises
        // false for the other.
        PlayerLocomotion().TrySetAbilityActive(PlayerLocomotion().GetAbility<Fishing>(), fishing);
        GameModels().playerGO->NamedEvent(CharacterEvents::OnEnableGameplayInput).Raise(!fishing);
    }

    Views::ShownView window, result;
};

VELDRA_TYPE(FishingController);

}  // namespace Veldra::Controllers
