/*
 * Checks the map from uncovering cells to paying for a teleport and arriving there. Cells open
 * around a position, a teleport's widget shows once its place is uncovered, and tapping the widget
 * leads to a popup that takes coins or a video. The map stops game time while it is open, and a
 * finished journey must set it running again. Teleport points and their widgets are matched by
 * index throughout.
 */
#include "framework/models/models_holder.h"
#include "framework/purchases/coins_model.h"
#include "framework/scenes/scene_transition_model.h"
#include "framework/views/views_system.h"
#include "monetization/services_test.h"
#include "monetization/store/buy_popup.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "quests/map/map_models.h"
#include "quests/map/map_view.h"

namespace Veldra {
namespace {

using Views::ViewConfigID;

class MapTest : public ServicesTest {
protected:
    static Models::MapModel& Map() { return *GameModels().mapModel; }
    static auto OpenCells() { return std::ranges::count(Map().OpenCellsData(), true); }
    static const auto& Points() { return GameModels().mapTeleportsModel->TeleportPoints(); }
    // Relies on the view listing its widgets in the same order as `Points()`.
    static Views::TeleportPointView& Widget(size_t index) { return *Find<Views::MapView>().teleportPoints[index]; }
    static Views::BuyPopupView& Popup() { return Find<Views::BuyPopupView>(); }
};

TEST_F(MapTest, ItUncoversAroundThePlayerAndStaysUncovered) {
    BootWorld();
    // Long enough for the game to uncover the cells around the player by itself; the tests below
    // wait 3.1 seconds for the same reason.
    RunFor(3.1);
    EXPECT_EQ(OpenCells(), 9);
    Map().CheckNewOpenCells(-30, 20);
    EXPECT_EQ(OpenCells(), 13);
    Map().CheckNewOpenCells(5000, 20);
    EXPECT_FALSE(Map().CheckIfPointOnMapOpen(1001, 20));

    RestartWorld();
    // Still 13, so the far point at 5000 opened nothing and the restart lost nothing.
    EXPECT_EQ(OpenCells(), 13);
    ui.Tap("Map Button");
    EXPECT_EQ(Time::Scale(), 0);
    // Fog covers exactly the closed cells: 387 here and 13 open make 400.
    EXPECT_EQ(std::ranges::count_if(Find<Views::MapView>().cells, [](const Image* fog) { return fog->Enabled(); }),
              387);
    EXPECT_TRUE(Widget(0).Owner().ActiveSelf());
    EXPECT_FALSE(Widget(1).Owner().ActiveSelf());
    EXPECT_THAT(ui.Audit(), testing::IsEmpty());
}

TEST_F(MapTest, EveryTeleportCostsWhatItSaysEndsOnFirmGroundAndIsHeard) {
    BootWorld();
    // Has to cover all the journeys together, since a player short of coins is sent to the store
    // instead.
    GameModels().coinsModel->SetCoins(1000);
    int arrivals = 0;
    Engine::Get<Audio>().OnPlayed.Add(&Find<AudioListener>(), [&arrivals](const AudioClip& clip) {
        if (clip.Name() == "TeleportArrival") ++arrivals;
    });
    for (size_t index = 0; index < Points().size(); ++index) {
        const Vec3 place = Points()[index].position;
        // Uncovers the destination first; otherwise its widget would be hidden and could not be
        // tapped.
        Map().CheckNewOpenCells(place.x, place.z);
        const int coins = GameModels().coinsModel->Coins();
        ui.Tap("Map Button");
        ui.Tap(Widget(index));
        // The price is read from the popup, so the check compares what is charged with what the
        // player was told.
        const int price = std::stoi(Popup().CoinsPriceText().Text());
        ui.Tap(Popup().CoinsButton());
        RunFor(0.5);
        EXPECT_EQ(GameModels().coinsModel->Coins(), coins - price);
        EXPECT_LT(Distance(GameModels().playerGO->Position(), place), 0.4f) << Points()[index].pointName;
        EXPECT_FALSE(GameViews().IsShow(ViewConfigID::BuyPopup));
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(arrivals, static_cast<int>(index) + 1) << "one sound for each journey";
    }
}

TEST_F(MapTest, WithoutCoinsTheStoreOpensOverIt) {
    BootWorld();
    GameModels().coinsModel->SetCoins(0);
    RunFor(3.1);
    ui.Tap("Map Button");
    ui.Tap(Widget(0));
    ui.Tap(Popup().CoinsButton());
    EXPECT_TRUE(GameViews().IsShow(ViewConfigID::Store));
    EXPECT_TRUE(GameViews().IsShow(ViewConfigID::Map));
}

TEST_F(MapTest, AWatchedVideoPaysForTheWay) {
    LaunchIntoWorld();
    const Vec3 place = Points()[1].position;
    Map().CheckNewOpenCells(place.x, place.z);
    ui.Tap("Map Button");
    ui.Tap(Widget(1));
    ui.Tap(Popup().AdsButton());
    RunFor(0.5);
    WatchAd();
    EXPECT_LT(Distance(GameModels().playerGO->Position(), place), 0.4f);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MapTest, AwayFromTheIslandNothingUncoversAndATeleportLeadsBack) {
    // The floor's top is at -1 + 2 / 2 = 0 and it spans 690 to 710 both ways, so the player sent
    // to (700, 0, 700) lands on it.
    BootWithShippedContent(R"({"scenes": [{"name": "Cellar", "buildIndex": 40, "children": [
        {"name": "Floor", "BoxCollider": {"center": [700, -1, 700], "size": [20, 2, 20]}}]}]})",
                           1);
    WaitForWorld();
    const Vec3 place = Points()[1].position;
    Map().CheckNewOpenCells(place.x, place.z);
    GameModels().sceneTransitionModel->TransitScene(40, Vec3(700, 0, 700));
    WaitForWorld();
    RunFor(3.1);
    EXPECT_FALSE(Map().CheckIfPointOnMapOpen(700, 700));

    ui.Tap("Map Button");
    EXPECT_FALSE(ui.IsShown("Chart/You"));
    ui.Tap(Widget(1));
    ui.Tap(Popup().CoinsButton());
    // The teleport has to load the island's scene again, so arrival takes more than the half
    // second used above.
    WaitForWorld();
    EXPECT_TRUE(GameModels().sceneTransitionModel->IsInDefaultScene());
    EXPECT_LT(Distance(GameModels().playerGO->Position(), place), 0.4f);
}

}  // namespace
}  // namespace Veldra
