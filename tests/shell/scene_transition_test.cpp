/*
 * Moves the player between the island and a small test scene, and checks where they arrive, what
 * is saved on the way and what a restart brings back. SetUp() boots the shipped content together
 * with the vault, notes the starting place and records the current scene index at each finished
 * save. The tests then travel by direct calls or by stepping into trigger zones, and
 * RestartWorld() shows what the save really held. The last test boots by itself, since it measures
 * the first launch from its beginning.
 */
#include "framework/models/game_pause_model.h"
#include "framework/purchases/coins_model.h"
#include "framework/saving/time_auto_save.h"
#include "framework/scenes/scene_transition_model.h"
#include "framework/startup/load_main_scene.h"
#include "framework/views/views_system.h"
#include "platform/character/character_locomotion.h"
#include "platform/storage/preferences.h"
#include "platform/storage/save_system.h"
#include "support/engine_test.h"

namespace Veldra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// These repeat the numbers in VaultScene: its buildIndex, the index its stairs lead to and the
// positions of its objects. Change both together.
constexpr int Island = 2, Vault = 90;
const Vec3 VaultDoor{10, 0, 0}, VaultStairs{-10, 0, 0}, VaultPad{0, 0, 10}, VaultLedge{0, 0, -10};

// The floor's box is 1 high with its centre at -0.5, so its top lies at height 0, where the places
// below are.
constexpr std::string_view VaultScene = R"({"scenes": [{"name": "Test Vault", "buildIndex": 90, "children": [
  {"name": "Floor", "BoxCollider": {"center": [0, -0.5, 0], "size": [60, 1, 60]}},
  {"name": "Exits", "SceneExitRecorder": {"allSceneExits": ["Door"]}},
  {"name": "Door", "position": [10, 0, 0], "SceneExit": {"exitID": "Door"}},
  {"name": "Stairs", "position": [-10, 0, 0], "BoxCollider": {"size": 2, "isTrigger": true}, "DetectPlayerZone": {},
   "SceneEntrance": {"entranceToSceneIndex": 2}},
  {"name": "Pad", "position": [0, 0, 10], "rotation": [0, 90, 0], "BoxCollider": {"size": [1, 2, 6], "isTrigger": true},
   "DetectPlayerZone": {}, "Teleport": {"teleportPoint": "Ledge"}},
  {"name": "Ledge", "position": [0, 0, -10]}]}]})";

class SceneTransitionTest : public EngineTest {
protected:
    void SetUp() override {
        BootWithShippedContent(VaultScene, LoadMainScene::MainSceneIndex);
        WaitForWorld();
        // Taken only when the world is ready, since the tests compare later arrivals on the island
        // with it.
        start = GameModels().playerGO->Position();
        Engine::Get<SaveSystem>().OnSaveEnded.Add(&Model(), [this] { savedIn.push_back(Model().CurrentSceneIndex()); });
    }

    static Models::SceneTransitionModel& Model() { return *GameModels().sceneTransitionModel; }
    static bool IsAt(Vec3 place) { return Distance(GameModels().playerGO->Position(), place) < 0.5f; }
    static void PutAt(Vec3 place) { Find<CharacterLocomotion>().SetPositionAndRotation(place, {}); }

    void EnterVault() {
        Model().TransitScene(Vault, "Door");
        WaitForWorld();
    }

    Vec3 start;
    std::vector<int> savedIn;
};

TEST_F(SceneTransitionTest, QuittingInAnotherSceneBringsThePlayerBackThere) {
    Model().TransitScene(Vault, "Door");
    EXPECT_TRUE(GameViews().IsShow(Views::ViewConfigID::SceneLoading));
    // A request during a running transition must be ignored: the player ends at the door and not
    // at the origin.
    Model().TransitScene(Vault, Vec3(0));
    WaitForWorld();
    EXPECT_TRUE(IsAt(VaultDoor));
    // There is one save, and it is made while the island is still the current scene.
    EXPECT_THAT(savedIn, ElementsAre(Island));
    EXPECT_FALSE(GameViews().IsShow(Views::ViewConfigID::SceneLoading));
    EXPECT_FALSE(Engine::Get<Scenes>().IsLoaded(Island));

    // The ledge is away from the door, so the check after the restart can tell a restored position
    // from a repeated entrance.
    PutAt(VaultLedge);
    GameModels().coinsModel->SetCoins(77);
    RestartWorld();
    EXPECT_EQ(Model().CurrentSceneIndex(), Vault);
    EXPECT_TRUE(IsAt(VaultLedge));
    EXPECT_EQ(GameModels().coinsModel->Coins(), 77);
}

TEST_F(SceneTransitionTest, ZonesTeleportThePlayerAndLeadBackToTheStart) {
    EnterVault();
    // The pad's box is 1 by 6 along its own x and z, and turned by 90 degrees about y. In the
    // world it reaches 3 along x but only 0.5 along z. So 2 along z is outside, though it would be
    // inside without the rotation, and 2 along x is inside.
    PutAt(VaultPad + Vec3(0, 0, 2));
    RunFor(0.2);
    EXPECT_FALSE(IsAt(VaultLedge));
    PutAt(VaultPad + Vec3(2, 0, 0));
    RunFor(0.2);
    EXPECT_TRUE(IsAt(VaultLedge));

    // The stairs name a scene but no exit, so the player arrives at the island's start.
    PutAt(VaultStairs);
    ASSERT_TRUE(RunUntil([] { return Model().CurrentSceneIndex() == Island; }, 5));
    EXPECT_TRUE(IsAt(start));
}

TEST_F(SceneTransitionTest, ASaveOnArrivalWaitsUntilThePlayerIsPlaced) {
    // Saves at the very moment the transition reports its end. If the player were placed only
    // after that, the restart would not find them at the door.
    Model().OnSceneTransitionFinished.Add(&Model(), [] { Find<TimeAutoSave>().Save(); });
    EnterVault();
    // With the timer off, no later save of its own can replace the one made on arrival.
    Find<TimeAutoSave>().SetEnabled(false);
    RestartWorld();
    EXPECT_EQ(Model().CurrentSceneIndex(), Vault);
    EXPECT_TRUE(IsAt(VaultDoor));
}

TEST_F(SceneTransitionTest, AnIndexThatNamesNoWorldIsRefusedOrReplaced) {
    EnterVault();
    Model().TransitScene(LoadMainScene::MainSceneIndex);
    Model().TransitScene(404);
    EXPECT_FALSE(Model().IsSceneTransition());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Refusing"), HasSubstr("Refusing")));

    // Sets the index past the checks of TransitScene(), so that the restart meets a saved scene
    // that does not exist.
    Model().SetCurrentSceneIndex(404);
    RestartWorld();
    EXPECT_EQ(Model().CurrentSceneIndex(), Island);
    EXPECT_TRUE(IsAt(start));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("404")));
}

TEST_F(SceneTransitionTest, TheGameSavesEveryMinuteEvenWhilePausedAndOnGoingToTheBackground) {
    // One frame now lasts a second, which makes the minutes cheap to run. As the menu's pause is
    // on, the timer cannot depend on game time.
    frameSeconds = 1;
    GameModels().gamePauseModel->Pause(Models::GamePauseSource::MainMenu);
    RunFor(58);
    EXPECT_EQ(savedIn.size(), 0u);
    // 58 + 12 = 70 seconds: past the first minute and short of the second, so exactly one save.
    RunFor(12);
    EXPECT_EQ(savedIn.size(), 1u);
    Engine::Current().SetPaused(true);
    EXPECT_EQ(savedIn.size(), 2u);

    RestartWorld();
    Find<TimeAutoSave>().Save();
    // The 70 seconds come from the run before the restart. Time::Unscaled() covers only the
    // present run, so the sum shows that play time adds up over launches.
    EXPECT_NEAR(Engine::Get<Preferences>().GetFloat("TotalPlayTime"), 70 + Time::Unscaled(), 1);
}

using LaunchTest = EngineTest;

TEST_F(LaunchTest, TheSecondLaunchSkipsTheIntroAndPutsThePlayerWhereTheyLeft) {
    frameSeconds = 0.05;
    Boot(ShippedContent());
    WaitForWorld();
    // The intro takes more than 20 seconds of the first launch, yet must leave at least 10 before
    // the watchdog's limit. The second launch below has to stay under 5.
    EXPECT_GT(Time::Unscaled(), 20);
    EXPECT_LT(Time::Unscaled(), LoadMainScene::LoadWatchdogSeconds - 10);

    const Vec3 start = GameModels().playerGO->Position();
    Find<CharacterLocomotion>().SetPositionAndRotation(start + Vec3(3, 0, 0), {});
    RunFor(1);
    // Read after a second of running, so that the comparison uses the place where the character
    // has settled.
    const Vec3 left = GameModels().playerGO->Position();
    RestartWorld();
    EXPECT_LT(Time::Unscaled(), 5);
    EXPECT_LT(Distance(GameModels().playerGO->Position(), left), 0.1f);
}

}  // namespace
}  // namespace Veldra
