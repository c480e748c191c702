/*
 * Turns the building model's events into orders for the builder, and charges for what gets built.
 * A selection starts placement, an attempt places the piece if the player can still pay, and the
 * price is taken when the builder's report comes back through the model. The selected definition
 * links these steps; PieceName, Recipe and RemoveItemOrResources dereference it, so it has to be
 * set before they run.
 */
#include "framework/controllers/controller_base.h"
#include "framework/messages/message_view_model.h"
#include "framework/models/models_holder.h"
#include "framework/scenes/scene_transition_model.h"
#include "items/building/building_model.h"
#include "items/inventory/player_inventory.h"
#include "platform/building/build_manager.h"
#include "platform/building/builder.h"
#include "platform/building/piece.h"
#include "platform/inventory/crafting.h"
#include "platform/inventory/inventory.h"
#include "player/vitals/vitals.h"
#include "world/objects/world_objects_model.h"

namespace Veldra::Controllers {

/// Drives the builder for the selected item, and takes the price of each piece.
class BuildingController : public ControllerBase {
    void OnEnable() override {
        Models::BuildingModel& model = *GameModels().buildingModel;
        Listen(model.OnBuildingItemSelected, this, &BuildingController::Select);
        Listen(model.OnTryPlaceBuilding, this, &BuildingController::TryPlace);
        Listen(model.OnPiecePlaced, this, &BuildingController::OnPiecePlaced);
        Listen(model.OnPieceFailedToPlace, this, &BuildingController::ReportRefusal);
        Listen(model.OnBuildingItemDeselected, this, &BuildingController::LeavePlacement);
        Listen(model.OnCancelBuildingMode, this, &BuildingController::LeavePlacement);
        Listen(GameModels().playerHealthModel->OnDeath, this, &BuildingController::LeavePlacement);

        Models::SceneTransitionModel& scenes = *GameModels().sceneTransitionModel;
        // Asks the scene model afresh on each call, so the same function serves the start and the
        // end of a transition.
        const auto allowInMainWorld = [&scenes] { Builder().SetBuildingAllowed(scenes.IsDefaultSceneShown()); };
        Listen(scenes.OnSceneTransitionStarted, this, allowInMainWorld);
        Listen(scenes.OnSceneTransitionFinished, this, allowInMainWorld);
        // Called once by hand, because no transition need follow to set the first value.
        allowInMainWorld();
    }

    void OnDisable() override { LeavePlacement(); }

    static BuilderBehaviour& Builder() { return *BuilderBehaviour::Instance; }

    void LeavePlacement() {
        // The builder may already be gone when this is disabled, so the instance is tested before
        // Builder dereferences it.
        if (BuilderBehaviour::Instance) Builder().ChangeMode(BuildMode::None);
    }

    void Select(const ItemDefinition& item) {
        buildingItemDefinition = &item;
        // An item that can't be paid for is remembered, but the builder keeps its present mode.
        if (!HasItemOrResources()) return;
        // Ends the placement of the previous piece before another one is selected.
        LeavePlacement();
        Builder().SelectPiece(BuildManager::Instance->GetPieceByName(PieceName()));
        Builder().ChangeMode(BuildMode::Placement);
    }

    void TryPlace() {
        if (HasItemOrResources()) {
            Builder().PlacePiece();
        } else {
            LeavePlacement();
        }
    }

    void OnPiecePlaced(PieceBehaviour& piece, const PieceSocket*) {
        if (!buildingItemDefinition) return;
        // Registration and payment are for a piece of the selected kind; the announcement at the
        // end is made for other pieces as well.
        if (piece.Name() == PieceName()) {
            if (auto* object = piece.GetComponent<WorldObject>()) {
                GameModels().worldObjectsModel->RegisterCreatedWorldObject(*object);
            }
            RemoveItemOrResources();
            // With 2 such items in the bag, the first piece leaves placement on for the second.
            // After the second it ends, unless the recipe can still be crafted.
            if (!HasItemOrResources()) LeavePlacement();
        }
        GameModels().buildingModel->BuildingItemPlaced(piece, *buildingItemDefinition);
    }

    void ReportRefusal(const PieceBehaviour& piece) {
        const char* key = PieceRequireFoundation(piece) ? "Key_Failed_Require_Foundation" : "Key_Failed_Location";
        GameModels().messageViewModel->ShowMessage(Localize(Tables::Other, key), MessageColor::Red);
    }

    static bool PieceRequireFoundation(const PieceBehaviour& piece) {
        const auto* collision = piece.FindCondition<ExternalCollisionCondition>();
        return !piece.RequireSocket() && collision && !collision->RequireBuildableSurface();
    }

    std::string PieceName() const { return buildingItemDefinition->AttributeOr<std::string>("BuildingPieceName", ""); }
    const CraftingRecipe* Recipe() const { return GameModels().buildingModel->FindRecipe(*buildingItemDefinition); }

    // Asks for the finished item before the ingredients, the same order in which
    // RemoveItemOrResources takes them.
    bool HasItemOrResources() const {
        if (!buildingItemDefinition) return false;
        if (PlayerInventory().MainItemCollection().HasItem(*buildingItemDefinition)) return true;
        return Recipe() && CraftingProcessor::CanCraft(*Recipe(), PlayerInventory());
    }

    void RemoveItemOrResources() const {
        ItemCollection& bag = PlayerInventory().MainItemCollection();
        // A result of 0 means that the player had no finished item, so the ingredients pay. With
        // both in the bag, the ingredients are left alone.
        if (bag.RemoveItem(*buildingItemDefinition) == 0 && Recipe()) bag.RemoveItems(Recipe()->Ingredients());
    }

    /// Of the last selection, which it outlasts.
    const ItemDefinition* buildingItemDefinition = nullptr;
};

VELDRA_TYPE(BuildingController);

}  // namespace Veldra::Controllers
