#pragma once

#include "platform/inventory/interactable.h"
#include "platform/inventory/item.h"

namespace Veldra {

class AudioClip;

/// Raised on an item object's object when it is given another item.
inline constexpr EventName<> OnItemObjectChanged{"ItemObject_OnItemChanged"};
/// Raised on a pickup's object when all of its stack has been taken, just before the pickup is destroyed.
inline constexpr EventName<> OnItemPickupTaken{"ItemPickup_OnTaken"};

/// One stack of an item, in the world.
class ItemObject : public Component {
public:
    const ItemPtr& GetItem() const { return held.item; }
    int Amount() const { return held.amount; }
    const ItemInfo& Info() const { return held; }

    void SetItem(ItemPtr item, int amount);
    void SetAmount(int amount) { held.amount = amount; }

private:
    ItemInfo held;
};

/// Hands its item object's stack to whoever interacts with it, and is gone once all of it has been taken.
class ItemPickup : public Component {
public:
    /// The template of the pickups that hold what an inventory had no room for.
    static constexpr std::string_view DefaultTemplate = "Item Pickup";

    static void Describe(Schema<ItemPickup>& schema);

    static ItemPickup& Spawn(const Template<ItemPickup>& original, const ItemInfo& info, Vec3 position);
    static void DropAtFeet(const Inventory& owner, const ItemInfo& info);

    ItemObject& GetItemObject() const { return *itemObject; }

private:
    void OnEnable() override;
    void HandOver(InventoryInteractor& interactor);

    Ref<ItemObject> itemObject;
    Ref<Interactable> interactable;
    const AudioClip* pickupSound = nullptr;
};

}  // namespace Veldra
