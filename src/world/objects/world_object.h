#pragma once

#include <vector>

#include "platform/inventory/inventory_saver.h"

namespace Veldra {

/// Saved games hold these numbers.
enum class WorldObjectID {
    PickupBag,
    Furnace,
    Campfire,
    TanningRack,
    DryingRack,
    Workbanch,
    WaterCollector,
    Chest,
    Loom,
    Fire,
    AlchemyTable,
    Foundation,
    Stairs,
    Wall,
    WallDoor,
    WallWindow,
    SlopedWallL,
    SlopedWallR,
    Floor,
    Ceilinig,
    Railing,
    Roof,
    SleepingBag,
    Bad,
    GardenBed,
    Fence,
    Obelisk,
    Statue,
    Table,
    Stool,
    Bookcase,
    Hide,
    CandleStand,
    Vase,
    Box,
    Barrel,
    Crystals = 37,
    Torch,
    Trap,
};

/// The saver of a placed object's inventory. It is disabled until that object has completed its key.
class MyInventorySaver : public InventorySaver {};

/// Something that the player has put into the world, and that comes back when the game is loaded.
class WorldObject : public Component {
public:
    static void Describe(Schema<WorldObject>& schema);

    WorldObjectID GetWorldObjectID() const { return worldObjectID; }
    const std::vector<Ref<Saver>>& Savers() const { return savers; }
    int SaveKeyPostfix() const { return saveKeyPostfix; }

    /// Appends the postfix to its savers' keys, which keeps their records apart from other objects', and restores them.
    void Initialize(int postfix);
    /// Whether the saved game holds a record under a key that this postfix would give one of its savers.
    bool HasRecordsUnder(int postfix) const;
    void DelelteWorldObject(bool destroyObject);

    Event<WorldObject&> OnPredelete;

private:
    void Check(ContentCheck& check) const override;

    WorldObjectID worldObjectID = WorldObjectID::PickupBag;
    std::vector<Ref<Saver>> savers;
    std::vector<Ref<MyInventorySaver>> inventorySavers;
    int saveKeyPostfix = 0;
};

}  // namespace Veldra
