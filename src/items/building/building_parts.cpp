/*
 * The parts of a building piece that deal with its damage, its end and its absence from view. A
 * loss of support deletes the world object, and the spilling of contents hangs on that object's
 * OnPredelete. RemoveBuilding deletes it too, but switches the spill off first. While the default
 * scene is away, the piece is hidden and its physics condition sleeps, so that it isn't taken for
 * unsupported.
 */
#include "items/building/building_parts.h"

#include "framework/models/models_holder.h"
#include "framework/scenes/scene_transition_model.h"
#include "platform/audio/audio.h"
#include "platform/building/piece.h"
#include "platform/character/projectile.h"
#include "platform/core/random.h"
#include "platform/inventory/crafting.h"
#include "platform/inventory/inventory.h"
#include "platform/inventory/item_pickup.h"
#include "platform/render/mesh_renderer.h"
#include "world/objects/world_object.h"

namespace Veldra {
namespace {

/// Spills a collapsing piece's contents, and a share of what it was made of.
class BuildingDestroyDropItems : public Component {
public:
    static void Describe(Schema<BuildingDestroyDropItems>& schema) {
        schema.Link(VELDRA_MEMBER(BuildingDestroyDropItems, worldObject)).Required();
        schema.Field(VELDRA_MEMBER(BuildingDestroyDropItems, inventories));
        // The recipe and the inventories may be left unset; a piece then spills whatever it does
        // have.
        schema.Field(VELDRA_MEMBER(BuildingDestroyDropItems, buildingRecipe));
        schema.Field(VELDRA_MEMBER(BuildingDestroyDropItems, recipeItemsDropQuantity));
        schema.Field(VELDRA_MEMBER(BuildingDestroyDropItems, centerOffset));
        schema.Field(VELDRA_MEMBER(BuildingDestroyDropItems, dropRadius));
        schema.Field(VELDRA_MEMBER(BuildingDestroyDropItems, itemPickupTemplate)).Required();
    }

private:
    void OnEnable() override {
        // The inventories have to be read while they still exist, hence the event ahead of the
        // deletion.
        Listen(worldObject->OnPredelete, this, [this](WorldObject&) { DropAll(); });
    }

    void DropAll() const {
        for (const Inventory* inventory : inventories) {
            ItemCollection& contents = inventory->MainItemCollection();
            // Copied first, since RemoveAll leaves the collection with nothing to walk through.
            const std::vector<ItemStack> stacks = contents.Stacks();
            contents.RemoveAll();
            for (const ItemStack& stack : stacks) Drop(stack.item, stack.amount);
        }
        if (!buildingRecipe) return;
        for (const auto& [definition, amount] : buildingRecipe->Ingredients()) {
            // Each ingredient is rounded up by itself: at the default share of 0.5, an amount of 5
            // drops 3 and an amount of 1 still drops 1.
            Drop(Item::Create(*definition), CeilToInt(recipeItemsDropQuantity * static_cast<float>(amount)));
        }
    }

    void Drop(ItemPtr item, int amount) const {
        // For random values from 0 to 1, this spreads half a unit to either side and up to one
        // unit upwards, not below the centre. With a dropRadius of 0.2, that is 0.1 sideways and
        // 0.2 up.
        const Vec3 scatter{Random().Value() - 0.5f, Random().Value(), Random().Value() - 0.5f};
        ItemPickup::Spawn(itemPickupTemplate, {std::move(item), amount},
                          Position() + centerOffset + scatter * dropRadius);
    }

    Ref<WorldObject> worldObject;
    std::vector<Ref<Inventory>> inventories;
    const CraftingRecipe* buildingRecipe = nullptr;
    float recipeItemsDropQuantity = 0.5f;
    Vec3 centerOffset{0, 0.3f, 0};
    float dropRadius = 0.2f;
    Template<ItemPickup> itemPickupTemplate;
};

/// Takes a piece out of the saved game when it has lost its support.
class BuildingDestroyByPhysics : public Component {
public:
    static void Describe(Schema<BuildingDestroyByPhysics>& schema) {
        schema.Link(VELDRA_MEMBER(BuildingDestroyByPhysics, pieceBehaviour)).Required();
        schema.Link(VELDRA_MEMBER(BuildingDestroyByPhysics, worldObject)).Required();
    }

private:
    void OnEnable() override {
        // A piece without this condition has no loss of support to report, so there is nothing to
        // listen to.
        if (auto* physics = pieceBehaviour->FindCondition<ExternalPhysicsCondition>()) {
            Listen(physics->OnAffectedByPhysics, this, [this] { worldObject->DelelteWorldObject(false); });
        }
    }

    Ref<PieceBehaviour> pieceBehaviour;
    Ref<WorldObject> worldObject;
};

/// Pieces live in the main scene, and so outlast the island: this hides one, and holds it up, while that is away.
class DeactivateBuildingWhileSceneLoading : public Component {
public:
    static void Describe(Schema<DeactivateBuildingWhileSceneLoading>& schema) {
        schema.Link(VELDRA_MEMBER(DeactivateBuildingWhileSceneLoading, pieceBehaviour)).Required();
        schema.Field(VELDRA_MEMBER(DeactivateBuildingWhileSceneLoading, renderers));
        schema.Field(VELDRA_MEMBER(DeactivateBuildingWhileSceneLoading, holders));
    }

private:
    void Awake() override {
        // Flames, smoke, lights and sounds go with their piece.
        if (renderers.empty()) {
            // Done when no list was set. Inactive children are included, so that a part switched
            // on later is covered too.
            for (Component* part : Owner().GetComponentsInChildren<Component>(Inactive::Include)) {
                if (dynamic_cast<Drawable*>(part) || dynamic_cast<FrameContributor*>(part) ||
                    dynamic_cast<AudioSource*>(part))
                    renderers.emplace_back(part);
            }
        }
        Models::SceneTransitionModel& scenes = *GameModels().sceneTransitionModel;
        Listen(scenes.OnSceneTransitionStarted, this, &DeactivateBuildingWhileSceneLoading::FollowWorld);
        Listen(scenes.OnSceneTransitionFinished, this, &DeactivateBuildingWhileSceneLoading::FollowWorld);
        // The piece may awake during a transition or while another scene is shown, so the state is
        // set now and not at the next event.
        FollowWorld();
    }

    void FollowWorld() {
        const bool shown = GameModels().sceneTransitionModel->IsDefaultSceneShown();
        // Sleeps exactly while the piece is hidden. With the ground away, the condition could
        // otherwise report a lost support, and BuildingDestroyByPhysics would delete the piece for
        // good.
        if (auto* physics = pieceBehaviour->FindCondition<ExternalPhysicsCondition>()) physics->SetSleeping(!shown);
        for (Component* renderer : renderers) renderer->SetEnabled(shown);
        for (GameObject* holder : holders) holder->SetActive(shown);
    }

    Ref<PieceBehaviour> pieceBehaviour;
    std::vector<Ref<Component>> renderers;
    /// Parts whose models come and go, and which are therefore hidden whole.
    std::vector<Ref<GameObject>> holders;
};

}  // namespace

VELDRA_TYPE(BuildingHealth);
VELDRA_TYPE(BuildingDamageble);
VELDRA_TYPE(BuildingDestroyDropItems);
VELDRA_TYPE(BuildingDestroyByPhysics);
VELDRA_TYPE(DeactivateBuildingWhileSceneLoading);

void BuildingHealth::Describe(Schema<BuildingHealth>& schema) {
    schema.Base<Saved<BuildingHealthData>>();
    schema.Field(VELDRA_MEMBER(BuildingHealth, fullHealth));
}

void BuildingDamageble::Describe(Schema<BuildingDamageble>& schema) {
    schema.Link(VELDRA_MEMBER(BuildingDamageble, buildingHealth)).Required();
    schema.Link(VELDRA_MEMBER(BuildingDamageble, worldObject)).Required();
    schema.Link(VELDRA_MEMBER(BuildingDamageble, pieceBehaviour)).Required();
    schema.Field(VELDRA_MEMBER(BuildingDamageble, repairItem)).Required();
    // Optional: a piece without it gives back its contents, but nothing for itself.
    schema.Field(VELDRA_MEMBER(BuildingDamageble, buildingItem));
    schema.Field(VELDRA_MEMBER(BuildingDamageble, fullRepairItemsCount));
}

void BuildingDamageble::RemoveBuilding() {
    // The player gets the building item on removal, so spilling a share of the ingredients as well
    // would pay out twice. It has to be off before the deletion below.
    if (auto* drops = Owner().GetComponentInParent<BuildingDestroyDropItems>()) drops->SetEnabled(false);
    pieceBehaviour->ChangeState(PieceState::Remove);
    // Lodged projectiles are children of the piece and would be deleted with it, so they are
    // detached first.
    for (Projectile* lodged : pieceBehaviour->Owner().GetComponentsInChildren<Projectile>()) {
        lodged->Owner().SetParent(nullptr, true);
    }
    // Comes last, because the steps above still work on the objects that this deletes.
    worldObject->DelelteWorldObject(true);
}

}  // namespace Veldra
