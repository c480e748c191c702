/*
 * Builds through the game's own window and buttons, so that a piece stands only where the game
 * lets a player put it. Build adds the item to the bag, has Choose tap its way to the item's cell,
 * and has PlaceAt look at the spot and tap the place button; BuildHut strings such calls together.
 * PlaceAt and CloseWindow need the window to be open already.
 */
#include "driver/building_driver.h"

#include <algorithm>
#include <stdexcept>

#include "driver/game_driver.h"
#include "framework/models/models_holder.h"
#include "framework/widgets/button_views.h"
#include "items/building/building_model.h"
#include "items/building/place_building_view.h"
#include "items/inventory/player_inventory.h"
#include "platform/building/build_manager.h"
#include "platform/building/piece.h"
#include "platform/inventory/crafting.h"
#include "platform/inventory/inventory.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/rect_transform.h"

namespace Veldra {
namespace {

const Vec3 HutSite{500, 13.6f, 112};
constexpr float Storey = 2.7f;

}  // namespace

void BuildingDriver::Choose(std::string_view item) {
    if (!UiDriver::IsShown("Build Window")) {
        game.ui.Tap("Building Button");
        game.RunFor(0.3);
    }
    // An earlier choice is still showing, and the tabs and cells are tapped in the list behind it.
    if (UiDriver::IsShown("Chosen")) game.ui.Tap("Chosen/Back");

    auto& page = UiDriver::Target("Build Window").object.GetComponent<Views::PlaceBuildingView>()->ListPage();
    const auto& categories = GameModels().buildingModel->BuildingCategories();
    // The model and the page must keep the same order: a recipe at index 5 of category 2 is
    // reached through tabButtons[2] and itemViews[5].
    for (size_t tab = 0; tab < categories.size(); ++tab) {
        const auto& recipes = categories[tab].buildingRecipes;
        const auto found = std::ranges::find(recipes, CraftingRecipe::Find(item));
        if (found == recipes.end()) continue;
        game.ui.Tap(*page.tabButtons[tab]);
        game.RunFor(0.1);
        const Component& cell = *page.itemViews[found - recipes.begin()];
        // A cell further down the list has to be scrolled into view before it can be tapped; the
        // short run lets the scrolling take effect.
        page.itemsScroll->Reveal(*cell.GetComponent<RectTransform>());
        game.RunFor(0.1);
        return game.ui.Tap(cell);
    }
    throw std::runtime_error(fmt::format("the build window has no {}", item));
}

PieceBehaviour* BuildingDriver::PlaceAt(Vec3 point) {
    // Refers to the manager's own list, so its size after the tap tells whether a piece was added.
    // A new piece is expected at the end.
    const auto& placed = BuildManager::Instance->PlacedPieces();
    const size_t before = placed.size();
    game.player.LookAt(point);
    game.ui.Tap("Build Window/Place");
    return placed.size() > before ? placed.back() : nullptr;
}

PieceBehaviour& BuildingDriver::Build(std::string_view item, Vec3 point) {
    PlayerInventory().MainItemCollection().AddItem(*ItemDefinition::Find(item));
    Choose(item);
    PieceBehaviour* piece = PlaceAt(point);
    if (!piece) throw std::runtime_error(fmt::format("{} does not fit at {} {} {}", item, point.x, point.y, point.z));
    return *piece;
}

void BuildingDriver::CloseWindow() {
    game.ui.Tap("Build Window/Close");
    game.RunFor(0.3);
}

PieceBehaviour& BuildingDriver::BuildHut() {
    game.player.PlaceAt(HutSite);
    game.RunFor(0.5);
    PieceBehaviour& foundation = Build("Foundation", GameModels().playerGO->Position() + Axis::Forward * 4.0f);
    // Later points count from where the first foundation really came to stand, not from where the
    // player looked.
    const Vec3 origin = foundation.Position();
    const auto standAt = [&](Vec3 spot) {
        game.player.PlaceAt(origin + spot);
        game.RunFor(0.4);
    };
    const auto build = [&](std::string_view item, Vec3 middle) { Build(item, origin + middle); };
    // Half a storey, 1.35, is the height of a wall's middle: 1.35 downstairs and 2.7 + 1.35 = 4.05
    // upstairs.
    const float wall = Storey / 2;

    build("Foundation", {3, 0, 0});
    standAt({0, 0, 0});
    build("WallDoor", {0, wall, -1.5f});
    build("Wall", {0, wall, 1.5f});
    build("WallWindow", {-1.5f, wall, 0});
    build("Wall", {3, wall, 1.5f});
    build("WallWindow", {3, wall, -1.5f});
    build("Floor", {0, Storey, 0.2f});
    standAt({6.5f, 0, 0});
    build("Stairs", {2.8f, wall, 0});
    // Stands on the floor laid above, which must therefore come before the upstairs walls.
    standAt({0, Storey, 0});
    build("WallWindow", {0, Storey + wall, -1.5f});
    build("Wall", {0, Storey + wall, 1.5f});
    build("Wall", {-1.5f, Storey + wall, 0});
    build("Roof", {0, 2 * Storey + 0.75f, 0.2f});
    standAt({0, 0, -7});
    build("Stairs", {0, -wall, -2.8f});
    CloseWindow();
    return foundation;
}

}  // namespace Veldra
