/*
 * Keeps the carried weight in itemsWeightModel up to date and acts on the result. An update of a
 * listened-to collection or a change of the capacity leads to Sum, which adds up the collections,
 * stores the total in the model, and then lets the model's overload test decide whether the
 * slowing ability is active and whether the repeating message runs. The controller holds no
 * overload flag of its own, so the model has to be written before that test is read.
 */
#include "framework/controllers/controller_base.h"
#include "framework/messages/message_view_model.h"
#include "items/inventory/items_weight_model.h"
#include "items/inventory/player_inventory.h"
#include "platform/character/character_locomotion.h"
#include "platform/character/movement_abilities.h"
#include "platform/localization/localization.h"

namespace Veldra::Controllers {
namespace {

constexpr int OverloadAbilityIndex = 8;
constexpr float MessageInterval = 8;

// An item without the attribute "Weight" counts as 0. A stack of 4 items that weigh 2.5 each adds
// 10.
float WeightOf(const ItemCollection& collection) {
    float weight = 0;
    for (const ItemStack& stack : collection.Stacks()) {
        weight += stack.item->AttributeOr("Weight", 0.0f) * static_cast<float>(stack.amount);
    }
    return weight;
}

/// Sums what the player carries; slows an overloaded player down, and keeps saying why.
class ItemsWeightController : public ControllerBase {
    void OnEnable() override {
        using namespace PlayerCollections;
        // OnEnable can run more than once, and without this the collections would be listed, and
        // weighed, twice.
        collections.clear();
        for (const std::string_view name : {Default, EquippedWeapon, EquippedArmor}) {
            ItemCollection* collection = PlayerInventory().GetItemCollection(name);
            // A collection the inventory does not have is left out, so Sum can dereference each
            // entry.
            if (!collection) continue;
            collections.emplace_back(collection);
            Listen(collection->OnUpdate, this, &ItemsWeightController::Sum);
        }
        Listen(GameModels().itemsWeightModel->OnMaxWeightChanged, this, &ItemsWeightController::Sum);
        Sum();
        StartRoutine(UpdateSpeedNextFrame());
    }

    void Sum() {
        float weight = 0;
        for (const ItemCollection* collection : collections) weight += WeightOf(*collection);
        Models::ItemsWeightModel& model = *GameModels().itemsWeightModel;
        model.SetAllItemsWeight(weight);
        // Reads the overload state from the model, so it must follow SetAllItemsWeight.
        UpdateSpeed();

        if (!model.IsInventoryOverloaded()) {
            messageRoutine.Stop();
        } else if (!messageRoutine.IsRunning()) {
            messageRoutine = StartRoutine(RepeatMessage());
        }
    }

    static void UpdateSpeed() {
        auto* locomotion = GameModels().playerGO->GetComponent<CharacterLocomotion>();
        auto* slowDown = locomotion ? locomotion->GetAbility<SpeedChange>(OverloadAbilityIndex) : nullptr;
        if (slowDown) locomotion->TrySetAbilityActive(slowDown, GameModels().itemsWeightModel->IsInventoryOverloaded());
    }

    static Routine UpdateSpeedNextFrame() {
        co_await NextFrame();
        UpdateSpeed();
    }

    static Routine RepeatMessage() {
        while (true) {
            // The first message comes a frame after the overload begins, and the following ones
            // after waits of MessageInterval.
            co_await NextFrame();
            GameModels().messageViewModel->ShowMessage(Localize(Tables::Other, "Key_Inventory_Overloaded"),
                                                       MessageColor::Red);
            co_await Seconds(MessageInterval);
        }
    }

    std::vector<Ref<ItemCollection>> collections;
    RoutineHandle messageRoutine;
};

}  // namespace

VELDRA_TYPE(ItemsWeightController);

}  // namespace Veldra::Controllers
