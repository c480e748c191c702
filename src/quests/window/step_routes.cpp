/*
 * Turns a quest step into a place to go, by the concrete type of the step's condition. Crafting
 * leads to the recipe in the hub, a world event to the map, and a building piece to the build
 * window or to its recipe. Other conditions just close the hub.
 */
#include "quests/window/step_routes.h"

#include "framework/hub/main_menu_view_model.h"
#include "framework/models/models_holder.h"
#include "framework/scenes/scene_transition_model.h"
#include "framework/views/views_system.h"
#include "items/building/building_model.h"
#include "items/building/place_building_view.h"
#include "items/crafting/craft_model.h"
#include "items/inventory/player_inventory.h"
#include "platform/inventory/crafting.h"
#include "player/leveling/leveling.h"
#include "quests/conditions/condition_records.h"
#include "quests/storyline/storyline_data.h"

namespace Veldra::Views {
namespace {

constexpr std::string_view BuildingsCategory = "Buildings";

Models::MainMenuViewModel& Hub() { return *GameModels().mainMenuViewModel; }

// Looks for the first recipe whose main output is this very definition, compared by pointer. The
// result is empty when the item cannot be crafted.
std::optional<uint32_t> FindRecipeID(const ItemDefinition* item) {
    for (const CraftingRecipe* recipe : GameContent().All<CraftingRecipe>()) {
        if (recipe->MainOutput().definition == item) return recipe->ID();
    }
    return std::nullopt;
}

// Both the category and the piece name must match, so an item of another category with the same
// piece name is passed over.
const ItemDefinition* FindBuildingItem(const std::string& pieceName) {
    for (const ItemDefinition* item : GameContent().All<ItemDefinition>()) {
        if (item->Category().Name() == BuildingsCategory &&
            item->AttributeOr<std::string>("BuildingPieceName", "") == pieceName)
            return item;
    }
    return nullptr;
}

// An item can be placed if its recipe is opened and the player's level is high enough, or if one
// is in the inventory. At level 4 with a recipe of level 5, a single item in stock still makes it
// placeable. The null test on the recipe must stay first, since the rest reads its id.
bool CanPlace(const ItemDefinition& item) {
    const Models::CraftModel& craft = *GameModels().craftModel;
    const CraftingRecipe* recipe = GameModels().buildingModel->FindRecipe(item);
    const bool isKnown = recipe && craft.IsRecipeOpened(recipe->ID()) &&
                         GameModels().levelingModel->PlayerLevel() >= craft.GetRecipeLevel(recipe->ID());
    return isKnown || PlayerInventory().GetItemAmount(item) > 0;
}

// A piece that cannot be placed yet leads to its recipe instead; if it has none, the hub just
// closes.
void GoToBuilding(const std::string& pieceName) {
    const ItemDefinition* item = FindBuildingItem(pieceName);
    if (!item) return Hub().Hide();
    if (CanPlace(*item)) return OpenBuildWindow(*item);
    Hub().Hide();
    if (const std::optional<uint32_t> recipeID = FindRecipeID(item)) Hub().Show(MainMenuTabs::Craft, recipeID);
}

void GoToMap() {
    // Outside the default scene nothing happens, and the hub stays open.
    if (!GameModels().sceneTransitionModel->IsInDefaultScene()) return;
    Hub().Hide();
    GameViews().Show(ViewConfigID::Map);
}

}  // namespace

// A step without a condition ends in the last branch, because dynamic_cast of a null pointer gives
// null.
void GoToStep(const MainQuestStepData& step) {
    const IQuestConditionData* condition = step.questConditionData.get();
    if (const auto* craft = dynamic_cast<const CraftItemConditionData*>(condition)) {
        Hub().Hide();
        Hub().Show(MainMenuTabs::Craft, FindRecipeID(craft->itemDefinition));
    } else if (dynamic_cast<const QuestsWorldEventItemConditionData*>(condition)) {
        GoToMap();
    } else if (const auto* placed = dynamic_cast<const PlacedBuildingPieceConditionData*>(condition)) {
        GoToBuilding(placed->buildingName);
    } else {
        Hub().Hide();
    }
}

}  // namespace Veldra::Views
