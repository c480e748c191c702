#include "framework/interaction/interaction_object.h"
#include "framework/models/models_holder.h"
#include "framework/scenes/scene_transition_model.h"
#include "platform/inventory/item_pickup.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/render_world.h"
#include "platform/scene/scenes.h"
#include "world/objects/world_objects_model.h"

// What the game adds to an item that lies in the world. Only content names these.
namespace Veldra {
namespace {

/// Takes an item object out of the world, and out of the saved game when it is part of that.
void RemoveItemObject(GameObject& object) {
    WorldObject* placed = object.GetComponent<WorldObject>();
    if (placed && placed->SaveKeyPostfix() != 0) return placed->DelelteWorldObject(true);
    Destroy(&object);
}

/// Makes a stack that is left lying in the main world one of the placed objects of the saved game, so that it lies
/// where it was after a load until it is taken or expires. While the player is in another world it is neither drawn nor
/// simulated, like a building, so that it does not fall through the ground that is gone. One left in another world
/// belongs to that world's scene, and goes with it.
class DroppedItemObject : public Component {
public:
    static void Describe(Schema<DroppedItemObject>& schema) {
        schema.Link(VELDRA_MEMBER(DroppedItemObject, worldObject)).Required();
        schema.Link(VELDRA_MEMBER(DroppedItemObject, itemObject)).Required();
    }

private:
    /// Whether it has its place among the placed objects: a new one gets it in its first-frame step, and a restored one
    /// before that.
    bool IsPlaced() const { return worldObject->SaveKeyPostfix() != 0; }

    void OnEnable() override {
        Models::SceneTransitionModel& scenes = *GameModels().sceneTransitionModel;
        Listen(scenes.OnSceneTransitionStarted, this, &DroppedItemObject::FollowWorld);
        Listen(scenes.OnSceneTransitionFinished, this, &DroppedItemObject::FollowWorld);
        Listen(Owner().NamedEvent(OnItemPickupTaken), this, &DroppedItemObject::Taken);
        FollowWorld();
    }

    void Start() override {
        if (IsPlaced()) {
            // A record of an item that the content no longer has leaves nothing to pick up.
            if (!itemObject->GetItem() || itemObject->Amount() <= 0) worldObject->DelelteWorldObject(true);
            return;
        }
        const Models::SceneTransitionModel& scenes = *GameModels().sceneTransitionModel;
        if (scenes.IsDefaultSceneShown()) {
            Models::WorldObjectsModel& placed = *GameModels().worldObjectsModel;
            if (GameObject* holder = placed.WorldObjectsHolder()) Owner().SetParent(holder, /*keepWorldPlace=*/true);
            placed.RegisterCreatedWorldObject(*worldObject);
            return;
        }
        followsMainWorld = false;
        GameObject* world = Engine::Get<Scenes>().RootOf(scenes.CurrentSceneIndex());
        if (world) Owner().SetParent(world, /*keepWorldPlace=*/true);
        FollowWorld();
    }

    void Taken() {
        // The pickup destroys itself.
        if (IsPlaced()) worldObject->DelelteWorldObject(false);
    }

    void FollowWorld() {
        const bool shown = !followsMainWorld || GameModels().sceneTransitionModel->IsDefaultSceneShown();
        const auto setShown = [shown](const auto& parts) {
            for (Component* part : parts) part->SetEnabled(shown);
        };
        // The body takes its shape from the colliders that are on, so it goes first and comes back last.
        if (!shown) setShown(Owner().GetComponents<RigidBody>());
        setShown(Owner().GetComponents<Collider>());
        setShown(Owner().GetComponents<Drawable>());
        if (shown) setShown(Owner().GetComponents<RigidBody>());
    }

    Ref<WorldObject> worldObject;
    Ref<ItemObject> itemObject;
    bool followsMainWorld = true;
};

/// Clears away an item that nobody picks up. It counts real time, so a pause does not keep it.
class ItemObjectDestroyer : public Component {
public:
    static void Describe(Schema<ItemObjectDestroyer>& schema) {
        schema.Field(VELDRA_MEMBER(ItemObjectDestroyer, lifeTimeSec));
    }

private:
    void Start() override { StartRoutine(Expire()); }

    Routine Expire() {
        co_await RealSeconds(lifeTimeSec);
        RemoveItemObject(Owner());
    }

    float lifeTimeSec = 300;
};

/// Gives the interaction cursor the icon and name of the item.
class ItemObjectItemInfoSetter : public Component {
public:
    static void Describe(Schema<ItemObjectItemInfoSetter>& schema) {
        schema.Link(VELDRA_MEMBER(ItemObjectItemInfoSetter, itemObject)).Required();
        schema.Link(VELDRA_MEMBER(ItemObjectItemInfoSetter, interactionObject)).Required();
    }

private:
    void Awake() override {
        itemObject->Owner().NamedEvent(OnItemObjectChanged).Add(this, &ItemObjectItemInfoSetter::ShowItem);
    }

    void ShowItem() {
        const ItemDefinition* definition = itemObject->Info().Definition();
        const auto* nameKey = definition ? definition->Attribute<std::string>("LocName") : nullptr;
        if (!nameKey || !definition->Icon()) return;
        interactionObject->SetIcon(definition->Icon());
        interactionObject->SetNameKey(*nameKey);
    }

    Ref<ItemObject> itemObject;
    Ref<InteractionObject> interactionObject;
};

}  // namespace

VELDRA_TYPE(DroppedItemObject);
VELDRA_TYPE(ItemObjectDestroyer);
VELDRA_TYPE(ItemObjectItemInfoSetter);

}  // namespace Veldra
