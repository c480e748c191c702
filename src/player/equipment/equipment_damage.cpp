#include "player/equipment/equipment_damage.h"

#include "framework/controllers/controller_base.h"
#include "framework/general_sounds_model.h"
#include "items/inventory/player_inventory.h"
#include "platform/inventory/inventory.h"
#include "platform/inventory/item_collection.h"
#include "player/damage/player_damageable.h"
#include "player/death/player_death_model.h"

namespace Veldra::Models {

VELDRA_MODEL(EquipmentDamageModel, equipmentDamageModel);

void EquipmentDamageModel::Describe(Schema<EquipmentDamageModel>& schema) {
    schema.Field(VELDRA_MEMBER(EquipmentDamageModel, equipmentDamage));
}

}  // namespace Veldra::Models

namespace Veldra::Controllers {

/// Wears the weapon with each use, a piece of armour with each hit taken, and everything with a restart.
class EquipmentDamageController : public ControllerBase {
    /// None if the inventory has no such collection of slots, and then nothing in it wears.
    static Ref<ItemSlotCollection> Slots(std::string_view name) { return PlayerInventory().GetSlotCollection(name); }

    static float UsualWear() { return GameModels().equipmentDamageModel->EquipmentDamage(); }

    void OnEnable() override {
        weapons = Slots(PlayerCollections::EquippedWeapon);
        armor = Slots(PlayerCollections::EquippedArmor);
        Listen(PlayerDamageable::OfPlayer().OnTakeDamage, this, [this] {
            if (armor && armor->SlotCount() > 0) Wear(armor, Random().Range(0, armor->SlotCount()), UsualWear());
        });
        Listen(GameModels().equipmentDamageModel->OnFPItemUsed, this, [this] { Wear(weapons, 0, UsualWear()); });
        Listen(GameModels().playerDeathModel->OnRestart, this, &EquipmentDamageController::TakeDeathPenalty);
    }

    /// Wears every piece of armour, then the weapon in hand, by a share of its full durability.
    void TakeDeathPenalty() {
        for (int slot = 0; armor && slot < armor->SlotCount(); ++slot) WearByShare(armor, slot);
        WearByShare(weapons, 0);
    }

    void WearByShare(ItemSlotCollection* slots, int slot) const {
        const ItemPtr item = slots ? slots->GetItemInfoAtSlot(slot).item : nullptr;
        const float* full = item ? item->Attribute<float>("DurabilityMax") : nullptr;
        if (full) Wear(slots, slot, GameModels().playerDeathModel->EquipmentDurabilityRelativePenalty() * *full);
    }

    void Wear(ItemSlotCollection* slots, int slot, float amount) const {
        const ItemInfo worn = slots ? slots->GetItemInfoAtSlot(slot) : ItemInfo();
        const float* durability = worn.item ? worn.item->Attribute<float>("Durability") : nullptr;
        if (!durability) return;
        const float left = *durability - amount;
        worn.item->SetAttribute("Durability", left);
        if (left > 0) return;
        slots->RemoveItem(worn);
        if (weapons == slots)
            GameModels().generalSoundsModel->PlaySound(&Models::GeneralSoundsModel::Sounds::itemBroken);
    }

    Ref<ItemSlotCollection> weapons, armor;
};

VELDRA_TYPE(EquipmentDamageController);

}  // namespace Veldra::Controllers
