/*
 * Follows the route of a quest step that asks for a placed building piece and checks which view it
 * ends in. Each case puts an item in the bag, opens the main menu on its quests tab and hands
 * GoToStep() a step made on the spot. The menu must close in both cases, but the building mode may
 * open only for a real building item.
 */
#include "quests/window/step_routes.h"

#include "framework/hub/main_menu_view_model.h"
#include "framework/views/views_system.h"
#include "items/inventory/player_inventory.h"
#include "platform/inventory/inventory.h"
#include "platform/inventory/item_definition.h"
#include "quests/conditions/condition_records.h"
#include "quests/storyline/storyline_data.h"
#include "support/engine_test.h"

namespace Veldra::Views {
namespace {

class StepRoutesTest : public EngineTest {
protected:
    void SetUp() override {
        // Named like a building, but not one: it is no item of the building category.
        BootWithShippedContent(R"({"items": [
          {"name": "Test Kit", "id": 9990, "category": "Resources", "attributes": {
            "Icon": "item_fire", "LocName": "Key_Fire", "Description": "Key_Fire_Description",
            "BuildingPieceName": "Test Piece", "Weight": 1}}]})",
                               1);
        WaitForWorld();
        RunFor(0.5);
    }

    static void GoToBuild(std::string_view piece) {
        MainQuestStepData step;
        auto condition = std::make_unique<PlacedBuildingPieceConditionData>();
        condition->buildingName = piece;
        // The name is set before this move, which leaves `condition` null.
        step.questConditionData = std::move(condition);
        GoToStep(step);
    }
};

TEST_F(StepRoutesTest, TheBuildingRouteLeadsToTheBuildingModeOnlyForABuildingItem) {
    // The decoy goes first: nothing here closes the building mode, so after the Fire case it could
    // still be open.
    for (const auto& [item, piece, isPlaced] :
         {std::tuple{"Test Kit", "Test Piece", false}, std::tuple{"Fire", "Fire", true}}) {
        SCOPED_TRACE(item);
        PlayerInventory().MainItemCollection().AddItem(*ItemDefinition::Find(item), 1);
        GameModels().mainMenuViewModel->Show(MainMenuTabs::Quests);
        RunFor(0.2);
        GoToBuild(piece);
        EXPECT_EQ(GameViews().IsShow(ViewConfigID::PlaceBuilding), isPlaced);
        EXPECT_FALSE(GameViews().IsShow(ViewConfigID::MainMenu));
    }
}

}  // namespace
}  // namespace Veldra::Views
