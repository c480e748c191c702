/*
 * Plays the craft tab from the player's side: choosing a recipe, unlocking it with points and
 * making the item from what is in the bag. Results are read from the labels, the bag and the craft
 * model's event, and a restart in the middle shows what is saved.
 */
#include "framework/hub/main_menu_view_model.h"
#include "items/crafting/craft_model.h"
#include "items/crafting/craft_view.h"
#include "player/leveling/leveling.h"
#include "support/items_fixture.h"

namespace Veldra {
namespace {

class CraftingTest : public ItemsFixture {
protected:
    // Needs the craft tab to be open. A recipe without a button there is not tapped, and the
    // earlier selection stays.
    void SelectRecipe(std::string_view name) {
        for (Views::RecipeButtonView* button : Find<Views::CraftView>().recipeButtons) {
            if (button->RecipeID() == CraftingRecipe::Find(name)->ID()) ui.Tap(*button);
        }
    }
};

TEST_F(CraftingTest, AnAxeIsMadeOnceFromWhatIsInTheBag) {
    std::vector<ItemDefinitionAmount> crafted;
    GameModels().craftModel->OnItemCrafted.Add(&PlayerInventory(),
                                               [&](const ItemDefinitionAmount& made) { crafted.push_back(made); });
    Give("Wood", 3);
    Give("Stone", 2);
    ui.Tap("Craft Button");
    // The label reads held/needed: 3 wood for the 2 an axe takes. After one axe it is 1/2, so the
    // second tap on Make must do nothing.
    EXPECT_EQ(ui.TextOf("Ingredient 1"), "3/2");
    EXPECT_THAT(ui.Audit(), testing::IsEmpty());

    ui.Tap("Make");
    ui.Tap("Make");
    EXPECT_THAT(crafted, testing::ElementsAre(ItemDefinitionAmount{&Def("Axe Stone"), 1}));
    EXPECT_EQ(InBag("Axe Stone"), 1);
    EXPECT_EQ(ui.TextOf("Ingredient 1"), "1/2");

    ui.Tap("Ingredient 2");
    EXPECT_EQ(ui.TextOf("Ingredient Card/Item Name"), "Stone");
}

TEST_F(CraftingTest, ARecipeNeedsItsLevelThenItsPointsAndStaysLearned) {
    ui.Tap("Craft Button");
    SelectRecipe("Bow Wood");
    EXPECT_EQ(ui.TextOf("Details/Locked"), "Unlocks at level 3");

    GameModels().levelingModel->SetPlayerLevel(3);
    ui.Tap("Unlock");
    EXPECT_EQ(ui.TextOf("Recipes/Points"), "Craft points: 3");
    EXPECT_TRUE(ui.IsShown("Make"));

    RestartWorld();
    GameModels().mainMenuViewModel->Show(MainMenuTabs::Craft, CraftingRecipe::Find("Bow Wood")->ID());
    Step();
    EXPECT_EQ(ui.TextOf("Product/Item Name"), "Hunting Bow");
    EXPECT_TRUE(ui.IsShown("Make"));

    GameModels().craftModel->ResetSpendedCraftPoints();
    // Giving the points back locks the bow again, and with nothing spent the reset button goes
    // too.
    EXPECT_TRUE(ui.IsShown("Unlock"));
    EXPECT_FALSE(ui.IsShown("Recipes/Reset"));
}

}  // namespace
}  // namespace Veldra
