/*
 * Implements the inventory actions that use up an item, for the player or for the pet. The shared
 * base decides whether an item can be used and runs the fixed steps: remove one, apply the effect,
 * report it to the shared consume model, play the sound and grant loot. The derived actions supply
 * the effect through TakeEffect, and feeding adds conditions of its own before the shared ones.
 */
#include "framework/general_sounds_model.h"
#include "items/actions/localized_item_action.h"
#include "items/consume_item_model.h"
#include "platform/inventory/item_collection.h"
#include "player/damage/in_combat_model.h"
#include "player/vitals/vitals.h"
#include "world/pet/pet_models.h"

namespace Veldra {
namespace {

/// Uses one item up for its effect. All such actions share one cooldown.
class ConsumingItemAction : public LocalizedItemAction {
protected:
    using LocalizedItemAction::LocalizedItemAction;

    static float Gain(const Item& item, std::string_view attribute) {
        // An attribute the item lacks counts as 0, so one item may carry any mix of effects and
        // leave the other values as they were.
        return static_cast<float>(item.AttributeOr(attribute, 0));
    }

    bool CanInvokeInternal(const ItemInfo& info, ItemUser*) override {
        return !GameModels().consumeItemModel->IsInCooldown() && MainCollectionHolding(info);
    }

private:
    virtual void TakeEffect(const Item& item) = 0;

    void InvokeActionInternal(const ItemInfo& info, ItemUser*) override {
        // Dereferenced without a check: CanInvokeInternal must have found this collection first.
        // It is looked up before the removal because the loot goes into it afterwards.
        ItemCollection& collection = *MainCollectionHolding(info);
        // Takes one from the stack whatever amount info carries, so a stack of 5 becomes 4.
        collection.RemoveItem(info.WithAmount(1));
        TakeEffect(*info.item);
        GameModels().consumeItemModel->ItemConsumed(info.item->Definition());
        GameModels().generalSoundsModel->PlaySound(&Models::GeneralSoundsModel::Sounds::consume);
        GrantLoot(*info.item, collection);
    }
};

/// Eats or drinks one.
class ConsumeItemActions : public ConsumingItemAction {
public:
    ConsumeItemActions() : ConsumingItemAction("Key_Consume") {}

private:
    void TakeEffect(const Item& item) override {
        const Models::ModelsHolder& models = GameModels();
        // The gain is added to the current value: 30 health and an item with 20 passes 50. A
        // negative attribute would lower it in the same way.
        models.playerHealthModel->SetHealth(models.playerHealthModel->Health() + Gain(item, "Health"));
        models.playerManaModel->SetMana(models.playerManaModel->Mana() + Gain(item, "Mana"));
        models.playerFoodModel->SetFood(models.playerFoodModel->Food() + Gain(item, "Food"));
        models.playerWaterModel->SetWater(models.playerWaterModel->Water() + Gain(item, "Water"));
    }
};

/// Gives one to the pet. A fallen pet cannot be fed back to its feet in the middle of a fight.
class FeedItemAction : public ConsumingItemAction {
public:
    FeedItemAction() : ConsumingItemAction("Key_Feed") {}

private:
    bool CanInvokeInternal(const ItemInfo& info, ItemUser* user) override {
        const Models::ModelsHolder& models = GameModels();
        // Both must hold to block feeding: a fallen pet can be fed outside combat, and a hurt one
        // that still has health can be fed during it.
        const bool isDownInFight = models.petHealthModel->IsEmpty() && models.inCombatModel->IsPlayerInCombat();
        return models.petStateModel->IsSummoned() && !isDownInFight &&
               ConsumingItemAction::CanInvokeInternal(info, user);
    }

    void TakeEffect(const Item& item) override {
        const Models::ModelsHolder& models = GameModels();
        models.petHealthModel->SetHealth(models.petHealthModel->Health() + Gain(item, "Health"));
        models.petLevelingModel->AddExperience(item.AttributeOr("PetExp", 0));
    }
};

}  // namespace

VELDRA_TYPE(ConsumeItemActions);
VELDRA_TYPE(FeedItemAction);

}  // namespace Veldra
