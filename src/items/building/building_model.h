#pragma once

#include <vector>

#include "framework/items/item_sources.h"
#include "platform/localization/localization.h"
#include "platform/scene/component.h"

namespace Veldra {
class CraftingRecipe;
class ItemDefinition;
class PieceBehaviour;
struct PieceSocket;
}  // namespace Veldra

namespace Veldra::Models {

/// The catalogue of buildings, the one chosen for placing, and the events of the building mode.
class BuildingModel : public Component, public IItemSource {
public:
    struct Category {
        static void Describe(Schema<Category>& schema);

        StringKey<Tables::UI> nameKey;
        /// Each makes a building item; its ingredients pay for a piece when the player has no such item.
        std::vector<const CraftingRecipe*> buildingRecipes;
    };

    static void Describe(Schema<BuildingModel>& schema);
    void AddItemSources(ItemSources& sources) const override;

    const std::vector<Category>& BuildingCategories() const { return buildingCategories; }
    /// The first in the catalogue that makes the item, or none.
    const CraftingRecipe* FindRecipe(const ItemDefinition& item) const;

    const ItemDefinition* SelectedBuildingItem() const { return selectedBuildingItem; }
    void SelectBuildingItem(const ItemDefinition& item);
    void DeselectBuildingItem();

    void TryPlaceBuilding() { OnTryPlaceBuilding.Raise(); }
    void PiecePlaced(PieceBehaviour& piece, const PieceSocket* socket) { OnPiecePlaced.Raise(piece, socket); }
    void BuildingItemPlaced(PieceBehaviour& piece, const ItemDefinition& item) {
        OnBuildingItemPlaced.Raise(piece, item);
    }
    void PieceFailedToPlace(const PieceBehaviour& piece) { OnPieceFailedToPlace.Raise(piece); }
    void CancelBuildingMode() { OnCancelBuildingMode.Raise(); }

    /// Whether the build window is shown.
    bool BuildingModeViewActive() const { return buildingModeViewActive; }
    void SetBuildingModeViewActive(bool active);

    Event<const ItemDefinition&> OnBuildingItemSelected;
    Event<> OnBuildingItemDeselected;
    Event<> OnTryPlaceBuilding;
    Event<PieceBehaviour&, const PieceSocket*> OnPiecePlaced;
    Event<PieceBehaviour&, const ItemDefinition&> OnBuildingItemPlaced;
    Event<const PieceBehaviour&> OnPieceFailedToPlace;
    Event<> OnCancelBuildingMode;
    Event<> OnBuildingModeViewActiveChanged;

private:
    void OnEnable() override;

    std::vector<Category> buildingCategories;
    const ItemDefinition* selectedBuildingItem = nullptr;
    bool buildingModeViewActive = false;
};

}  // namespace Veldra::Models
