/*
 * Rebuilds the player's equipment bonuses whenever the equipped weapons or armor change.
 * `OnEnable` subscribes `Recompute` to both collections and runs it once; `SumBonuses` adds up the
 * values by type, and `Recompute` hands each model its total. No running total is kept, so an item
 * taken off needs no subtraction.
 */
#include "framework/controllers/controller_base.h"
#include "items/inventory/player_inventory.h"
#include "platform/inventory/inventory.h"
#include "player/damage/combat_models.h"
#include "player/equipment/equipment_attributes.h"
#include "player/vitals/vitals.h"

namespace Veldra::Controllers {

/// Sums the bonuses of everything equipped into the player's numbers, afresh at every change.
class EquipmentBonusesController : public ControllerBase {
    static constexpr std::string_view Collections[] = {PlayerCollections::EquippedWeapon,
                                                       PlayerCollections::EquippedArmor};

    void OnEnable() override {
        // An inventory without one of them has nothing equipped there.
        for (const std::string_view name : Collections) {
            if (ItemCollection* collection = PlayerInventory().GetItemCollection(name))
                Listen(collection->OnUpdate, this, &EquipmentBonusesController::Recompute);
        }
        // Items equipped before the subscription have no update left to raise, so the first totals
        // are worked out here.
        Recompute();
    }

    static std::map<EquipmentAttributeType, float> SumBonuses() {
        std::map<EquipmentAttributeType, float> sums;
        for (const std::string_view name : Collections) {
            const ItemCollection* collection = PlayerInventory().GetItemCollection(name);
            if (!collection) continue;
            for (const ItemStack& stack : collection->Stacks()) {
                // The bonuses are read from the stack's item, so a stack counts once whatever its
                // size. An item without the attribute adds nothing.
                const auto* bonuses = stack.item->Attribute<EquipmentAttributes>("EquipmentAttributes");
                if (!bonuses) continue;
                // A type met for the first time starts at 0, so armor values of 3 and 4.5 on two
                // items end as 7.5.
                for (const EquipmentAttribute& bonus : *bonuses) sums[bonus.attributeType] += bonus.value;
            }
        }
        return sums;
    }

    void Recompute() {
        using enum EquipmentAttributeType;
        // Not const, because the lookups below insert 0 for a type that no equipped item gives.
        // Those zeros have to be passed on: they clear the bonus left by an item just taken off.
        std::map<EquipmentAttributeType, float> sums = SumBonuses();
        const Models::ModelsHolder& models = GameModels();
        // Each setter receives the whole total, not a difference. A new attribute type needs its
        // own line here, or its sum reaches no model.
        models.playerHealthModel->SetEquipmentBonus(sums[Health]);
        models.playerManaModel->SetEquipmentBonus(sums[Mana]);
        models.playerWaterModel->SetEquipmentBonus(sums[Water]);
        models.playerFoodModel->SetEquipmentBonus(sums[Food]);
        models.playerArmorModel->SetEquipmentArmorBonus(sums[Armor]);
        models.playerAttackBonusesModel->SetEquipmentMeleeAttackBonus(sums[MeleeAttack]);
        models.playerAttackBonusesModel->SetEquipmentRangeAttackBonus(sums[RangeAttack]);
        models.playerAttackBonusesModel->SetEquipmentMagicAttackBonus(sums[MagicAttack]);
        models.playerAttackCriticalModel->SetEquipmentCriticalChanceBonus(sums[CritChance]);
        models.playerStaminaModel->SetEquipmentBonus(sums[Stamina]);
    }
};

VELDRA_TYPE(EquipmentBonusesController);

}  // namespace Veldra::Controllers
