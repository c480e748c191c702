#pragma once

#include <functional>
#include <map>
#include <vector>

#include "world/objects/world_object.h"

namespace Veldra::Models {

class WorldObjectsProvider : public ProviderSOBase<WorldObjectID, Template<WorldObject>> {};

struct WorldObjectSaveData {
    static void Describe(Schema<WorldObjectSaveData>& schema);
    bool operator==(const WorldObjectSaveData&) const = default;

    WorldObjectID id = WorldObjectID::PickupBag;
    int saveKeyPostfix = 0;
};

struct WorldObjectsData {
    static void Describe(Schema<WorldObjectsData>& schema);

    /// The last one handed out. None is used twice.
    int saveKeyPostfix = 0;
    /// In the order of creation.
    std::vector<WorldObjectSaveData> worldObjectSaveDatas;
};

/// The objects that the player has placed: the saved list of them, and the live ones by kind.
class WorldObjectsModel : public Saved<WorldObjectsData> {
public:
    static void Describe(Schema<WorldObjectsModel>& schema);

    int SaveKeyPostfix() const { return data.saveKeyPostfix; }
    void SetSaveKeyPostfix(int postfix) { data.saveKeyPostfix = postfix; }
    std::vector<WorldObjectSaveData>& WorldObjectSaveDatas() { return data.worldObjectSaveDatas; }
    const WorldObjectsProvider& Provider() const { return *worldObjectsProvider; }
    GameObject* WorldObjectsHolder() const { return worldObjectsHolder; }

    /// Makes an object that already stands in the world part of the saved game.
    void RegisterCreatedWorldObject(WorldObject& object) { OnRegisterCreatedWorldObject.Raise(object); }
    /// None for a kind without a template, and while the controller is off.
    WorldObject* CreateWorldObject(WorldObjectID id, Vec3 position, Quat rotation) const {
        return OnCreateWorldObject ? OnCreateWorldObject(id, position, rotation) : nullptr;
    }
    void WorldObjectCreated(WorldObject& object) { OnWorldObjectCreated.Raise(object); }
    void WorldObjectRestored(WorldObject& object) { OnWorldObjectRestored.Raise(object); }
    void PredeleteWorldObject(WorldObject& object) { OnPredeleteWorldObject.Raise(object); }

    std::map<WorldObjectID, std::vector<Ref<WorldObject>>> ActiveWorldObjects;
    std::function<WorldObject*(WorldObjectID, Vec3, Quat)> OnCreateWorldObject;
    Event<WorldObject&> OnRegisterCreatedWorldObject;
    Event<WorldObject&> OnWorldObjectCreated;
    Event<WorldObject&> OnWorldObjectRestored;
    Event<WorldObject&> OnPredeleteWorldObject;
    Event<> OnApplyData;

private:
    void OnApplied() override { OnApplyData.Raise(); }

    const WorldObjectsProvider* worldObjectsProvider = nullptr;
    Ref<GameObject> worldObjectsHolder;
};

}  // namespace Veldra::Models
