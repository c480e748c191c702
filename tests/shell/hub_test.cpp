/*
 * Drives the main menu through its view model and through taps, and checks which views are shown
 * and whether the game time stands still. Most checks follow their action with no frame run in
 * between by the test itself, so the views have to react within the call. The menu's state carries
 * over within a test, which is why the order of Show(), Tap() and Hide() matters.
 */
#include "framework/hub/main_menu_view.h"
#include "framework/purchases/coins_model.h"
#include "framework/tutorial_model.h"
#include "framework/views/views_system.h"
#include "platform/localization/localization.h"
#include "player/vitals/vitals.h"
#include "support/engine_test.h"

namespace Veldra::Views {
namespace {

class HubTest : public EngineTest {
protected:
    HubTest() { BootWorld(); }

    static Models::MainMenuViewModel& Menu() { return *GameModels().mainMenuViewModel; }
    static bool IsShown(ViewConfigID id) { return GameViews().IsShow(id); }
};

TEST_F(HubTest, PausesTheGameUntilItIsClosed) {
    Menu().Show(MainMenuTabs::Inventory);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(IsShown(ViewConfigID::PlayerInventory));
    // Set while the menu is open: the header has to follow the model, and it shows the digits
    // without separators.
    GameModels().coinsModel->SetCoins(1234567);
    EXPECT_EQ(ui.TextOf("Hub/Header/Balance"), "1234567");

    ui.Tap("Hub/Header/Close");
    EXPECT_FALSE(IsShown(ViewConfigID::MainMenu));
    EXPECT_FALSE(IsShown(ViewConfigID::PlayerInventory));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HubTest, SwitchesTabsByTapOrByReopening) {
    Menu().Show(MainMenuTabs::Inventory);
    Menu().Show(MainMenuTabs::Talents);
    // Show() on an open menu does not change the tab; it takes a tap, or Hide() and a new Show().
    EXPECT_FALSE(IsShown(ViewConfigID::PlayerAttributes));
    ui.Tap("Talents Tab");
    EXPECT_TRUE(IsShown(ViewConfigID::PlayerAttributes));
    EXPECT_FALSE(IsShown(ViewConfigID::PlayerInventory));
    EXPECT_TRUE(Find<TabsButtonView>("Hub/Talents Tab").IsSelected());

    Menu().Hide();
    Menu().Show(MainMenuTabs::Inventory);
    EXPECT_TRUE(IsShown(ViewConfigID::PlayerInventory));
    EXPECT_FALSE(Find<TabsButtonView>("Hub/Talents Tab").IsSelected());
    // Hide() ended the earlier pause, so reopening has to pause again.
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(HubTest, TheQuestsTabComesWithTheEndOfTheTutorial) {
    // The locale is set before the menu opens, so the audit at the end sees the Russian labels
    // with the additional tab among them.
    Engine::Get<Localization>().SetSelectedLocale(*Localization::FindLocale("ru"));
    Menu().Show(MainMenuTabs::Talents);
    EXPECT_FALSE(ui.IsShown("Quests Tab"));
    EXPECT_FALSE(ui.IsShown("Loot Tab"));
    // The menu stays open here: the tab must appear without reopening it.
    GameModels().TutorialModel->SetIsTutorialComplete(true);
    EXPECT_TRUE(ui.IsShown("Quests Tab"));
    EXPECT_THAT(ui.Audit(), testing::IsEmpty());
}

TEST_F(HubTest, ClosesWhenThePlayerDies) {
    Menu().Show(MainMenuTabs::Talents);
    GameModels().playerHealthModel->SetHealth(0);
    EXPECT_FALSE(IsShown(ViewConfigID::MainMenu));
}

}  // namespace
}  // namespace Veldra::Views
