/*
 * Implements two equip toggles, one for armour slots and one for items held in hand. In both,
 * CanInvokeInternal does more than answer: it also picks the equip or unequip caption, so it has
 * to run before the caption is shown. Armour moves between two named collections of the player's
 * inventory, while hand items go through the character's bridge component.
 */
#include "items/actions/localized_item_action.h"
#include "items/inventory/player_inventory.h"
#include "platform/inventory/character_inventory_bridge.h"
#include "player/vitals/vitals.h"

namespace Veldra {
namespace {

/// Puts armour on, in place of what is in its slot, or takes it off.
class ArmorEquipUnequipItemAction : public LocalizedItemAction {
public:
    static void Describe(Schema<ArmorEquipUnequipItemAction>& schema) {
        schema.Base<LocalizedItemAction>();
        schema.Field(VELDRA_MEMBER(ArmorEquipUnequipItemAction, equipKey));
        schema.Field(VELDRA_MEMBER(ArmorEquipUnequipItemAction, unequipKey));
        schema.Field(VELDRA_MEMBER(ArmorEquipUnequipItemAction, defaultCollectionName));
        schema.Field(VELDRA_MEMBER(ArmorEquipUnequipItemAction, equippedCollectionName));
    }

    ArmorEquipUnequipItemAction() : LocalizedItemAction("Key_Equip") {}

private:
    bool CanInvokeInternal(const ItemInfo& info, ItemUser*) override {
        // Set ahead of the checks, so that an action that cannot be used still has the caption for
        // where the item is now.
        SetLocalizationKey(info.collection == Bag() ? equipKey : unequipKey);
        if (!Bag() || !Worn()) return false;
        // An item in the bag can be worn if some slot takes it, even an occupied one, since SwapIn
        // exchanges the two.
        if (info.collection == Bag()) return Worn()->GetTargetSlotIndex(*info.item) != ItemStack::NoSlot;
        // Taking off needs room for the whole amount: with 2 to move and space for 1, the answer
        // is no.
        return info.collection != Worn() || Bag()->CanAddItem(*info.item, info.amount) == info.amount;
    }

    void InvokeActionInternal(const ItemInfo& info, ItemUser*) override {
        if (info.collection == Bag()) {
            // The collections are used unchecked here, relying on CanInvokeInternal having found
            // both.
            Worn()->SwapIn(info);
        } else if (info.collection == Worn()) {
            Worn()->GiveItem(info, *Bag());
        }
    }

    // Looked up by name at each call, so no pointer to a collection is held between uses.
    ItemCollection* Bag() const { return PlayerInventory().GetItemCollection(defaultCollectionName); }
    ItemSlotCollection* Worn() const { return PlayerInventory().GetSlotCollection(equippedCollectionName); }

    std::string equipKey = "Key_Equip";
    std::string unequipKey = "Key_Unequip";
    std::string defaultCollectionName{PlayerCollections::Default};
    std::string equippedCollectionName{PlayerCollections::EquippedArmor};
};

/// Takes a weapon or tool in hand, or puts it away.
class LocalizedCharacterEquipUnequipItemAction : public LocalizedItemAction {
public:
    static void Describe(Schema<LocalizedCharacterEquipUnequipItemAction>& schema) {
        schema.Base<LocalizedItemAction>();
        schema.Field(VELDRA_MEMBER(LocalizedCharacterEquipUnequipItemAction, m_equipKey));
        schema.Field(VELDRA_MEMBER(LocalizedCharacterEquipUnequipItemAction, m_unequipKey));
    }

    LocalizedCharacterEquipUnequipItemAction() : LocalizedItemAction("Key_Equip") {}

private:
    bool CanInvokeInternal(const ItemInfo& info, ItemUser* user) override {
        const auto* bridge = user ? user->GetComponent<CharacterInventoryBridge>() : nullptr;
        // Leaves before the caption and m_Equip are touched, so both keep their last values when
        // there is no user, no bridge or no health left.
        if (!bridge || GameModels().playerHealthModel->IsEmpty()) return false;
        // Remembered for InvokeActionInternal, which does not work out the direction again. The
        // check must therefore have run last for the same item, or the move could go the wrong
        // way.
        m_Equip = !bridge->IsEquipmentCollection(info.collection);
        SetLocalizationKey(m_Equip ? m_equipKey : m_unequipKey);
        return true;
    }

    void InvokeActionInternal(const ItemInfo& info, ItemUser* user) override {
        // The user and the bridge are not tested again, as CanInvokeInternal refuses when either
        // is missing.
        user->GetComponent<CharacterInventoryBridge>()->MoveEquip(info, m_Equip);
    }

    std::string m_equipKey = "Key_Equip";
    std::string m_unequipKey = "Key_Unequip";
    bool m_Equip = true;
};

}  // namespace

VELDRA_TYPE(ArmorEquipUnequipItemAction);
VELDRA_TYPE(LocalizedCharacterEquipUnequipItemAction);

}  // namespace Veldra
