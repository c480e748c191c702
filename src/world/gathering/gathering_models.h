#pragma once

#include "platform/scene/component.h"

namespace Veldra {
class DestroyableItemsDroper;
class ItemDefinition;
struct ItemInfo;
}  // namespace Veldra

namespace Veldra::Models {

/// Tells of what the player picks from bushes and off the ground.
class PickupSpawnersModel : public Component {
public:
    void SpawnerItemPickup(const ItemInfo& added) { OnSpawnerItemPickup.Raise(added); }

    Event<const ItemInfo&> OnSpawnerItemPickup;
};

/// Tells of what the player cuts and mines, with the count.
class MiningResourcesModel : public Component {
public:
    void ResourcesMined(const ItemDefinition& definition, int count) { OnResourcesMined.Raise(definition, count); }

    Event<const ItemDefinition&, int> OnResourcesMined;
};

/// Tells of broken barrels and vases.
class DestroyableItemsDroperModel : public Component {
public:
    void ItemsDroperDestroyed(DestroyableItemsDroper& itemsDropper) { OnItemsDropperDestroyed.Raise(itemsDropper); }

    Event<DestroyableItemsDroper&> OnItemsDropperDestroyed;
};

}  // namespace Veldra::Models
