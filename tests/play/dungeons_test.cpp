/*
 * Walks a simulated player through the mine, the temple, the hall beneath it and the tower, and
 * checks their puzzles, fights, saves and links to the story. Helpers push the joystick, pull
 * levers and pass through doors, while the models are set directly to bring the story to the step
 * a test needs. RestartWorld shows what survives a reload, TravelTo changes scene, and
 * ShiftWallClock lets the time pass after which a dungeon starts afresh. That reset happens on
 * entering from the island, so the order of these calls decides what a test sees.
 */
#include "driver/creature_driver.h"
#include "driver/dungeon_driver.h"
#include "framework/cinematics/cinematics_model.h"
#include "framework/dungeons/dungeon_saves_model.h"
#include "framework/scenes/scene_transition_model.h"
#include "framework/tutorial_model.h"
#include "platform/character/character_locomotion.h"
#include "platform/input/input.h"
#include "platform/render/sky.h"
#include "platform/ui/canvas.h"
#include "player/damage/damage_mediator.h"
#include "player/damage/player_damageable.h"
#include "player/damage/target.h"
#include "player/vitals/vitals.h"
#include "quests/storyline/main_quests_model.h"
#include "support/items_fixture.h"
#include "world/bosses/underground_boss_spawner.h"
#include "world/creatures/enemies_spawner.h"
#include "world/creatures/enemy_health.h"
#include "world/day_night/day_night_cycle_model.h"
#include "world/puzzles/activate_by_items.h"
#include "world/puzzles/puzzle_switches.h"
#include "world/puzzles/tower_lift.h"

namespace Veldra {
namespace {

class DungeonTest : public ItemsFixture {
protected:
    static int Scene() { return GameModels().sceneTransitionModel->CurrentSceneIndex(); }
    static Vec3 Here() { return GameModels().playerGO->Position(); }
    static Models::PlayerHealthModel& Vitality() { return *GameModels().playerHealthModel; }
    static bool IsOn(std::string_view path) { return Find<PuzzlePart>(path).IsOn(); }

    // The blow goes in by the creature's own damage path, with armour left out so that the numbers
    // are exact. It names no attacker, so a kill made this way is not credited to the player.
    static void Hit(const GameObject& creature, float damage) {
        creature.GetComponentInChildren<DamageMediator>()->DoDamage({.damage = damage, .ignorArmor = true});
    }

    /// Holds the joystick forward towards a place until the condition holds, and answers whether it came to.
    bool PushTowards(Vec3 place, const std::function<bool()>& condition, double seconds = 6) {
        bool holds = false;
        // The stop condition also stores its answer, which is how the caller tells arrival from
        // running out of time. The aim is 1.6 above the place, to keep the view level while
        // walking.
        player.Track([&] { return place + Axis::Up * 1.6f; }, 0, seconds, [&] { return holds = condition(); });
        RunFor(0.3);
        return holds;
    }

    // Pushes in a straight line without finding a way round, so it serves as a probe for closed
    // gates and barriers. A false answer still moves the player, who is left standing wherever the
    // push ended.
    bool CanWalkStraightTo(std::string_view path, double seconds = 6) {
        const Vec3 place = FindObject(path).Position();
        return PushTowards(place, [&] { return Distance(Here(), place) < 0.6f; }, seconds);
    }

    void GoThrough(std::string_view door, WorldScene to) {
        // The door's position is read once, before the push, because the door goes away with its
        // scene.
        ASSERT_TRUE(PushTowards(FindObject(door).Position(), [&] { return Scene() == to; })) << door;
        RunFor(1.2);
        // Checked again after the transition has had time to finish, so that being carried
        // straight back would show.
        ASSERT_EQ(Scene(), to);
    }

    void WalkOut(WorldScene to) {
        player.WalkTo(FindObject("Arrival").Position(), 0.6f);
        GoThrough("Way Out/Scene Door", to);
    }

    void KillGuards() {
        for (const EnemiesSpawner* spawner : Engine::Get<Scenes>().FindComponents<EnemiesSpawner>()) {
            // The Warden is left for the tests that fight it.
            if (spawner->EnemyTargetID() == TargetID::SkeletonTowerBoss) continue;
            // A spawner without its creature fails the test, so this also proves that the guards
            // are there.
            ASSERT_TRUE(spawner->SpawnedEnemy()) << spawner->Owner().Path();
            Hit(*spawner->SpawnedEnemy(), 1000);
        }
    }

    void Use(std::string_view path, std::string_view cursor = "Interact Cursor", float height = 1.2f) {
        Veldra::Use(*this, path, cursor, height);
    }
    void WalkAndPull(std::string_view path) { Veldra::WalkAndPull(*this, path); }
    void WaitForLift() { Veldra::WaitForLift(*this); }

    void BoardLift() {
        const Vec3 lift = FindObject("Lift").Position();
        // Stops four short of the lift and walks the rest in a straight line, which also proves
        // that nothing bars the way onto it.
        player.WalkTo(lift - Axis::Forward * 4.0f, 0.5f);
        ASSERT_TRUE(CanWalkStraightTo("Lift"));
    }

    // Brings the player to the brink, and something in the scene must deal the last blow within 20
    // seconds. Immunity therefore has to be off and an enemy or a burst at hand. Whichever dungeon
    // it happens in, the restart leads to the island.
    void DieAndRestart() {
        Vitality().SetHealth(1);
        ASSERT_TRUE(RunUntil([&] { return ui.IsShown("Death Window"); }, 20));
        ui.Tap("Death Window/Restart");
        WaitForWorld();
        ASSERT_EQ(Scene(), IslandScene);
    }

    static Models::MainQuestsModel& Storyline() { return *GameModels().mainQuestsModel; }
    // Asked of the spawner on each call, because travel and reloads may bring another body.
    static GameObject& Warden() { return *Ref(Find<EnemiesSpawner>("Warden").SpawnedEnemy()); }
};

TEST_F(DungeonTest, TheMineYieldsPowderCountsDownAndComesBackFresh) {
    ClearWildlife();
    StandBefore(*this, "Mine Door", 2.6f);
    EXPECT_TRUE(ui.IsShown("Entrance Cursor"));
    EXPECT_FALSE(ui.IsShown("Entrance Cursor/Timer"));
    GoThrough("Mine Door", MineScene);
    KillGuards();
    player.WalkTo(FindObject("Gallery").Position());
    // The gate is shut until the lever is pulled, so the next walk to the mill is proof that the
    // lever opened it.
    EXPECT_FALSE(CanWalkStraightTo("Mill Room"));
    WalkAndPull("Mill Lever");

    player.WalkTo(FindObject("Mill Room").Position(), 0.5f);
    Give("Coal", 5);
    Use("Powder Mill", "Device Cursor");
    EXPECT_EQ(InBag("Coal"), 5) << "nothing is taken while something is missing";
    EXPECT_THAT(ui.Audit(), testing::IsEmpty());
    Give("Iron Ore", 2);
    Use("Powder Mill", "Device Cursor");
    // Seven pieces were given, five of coal and two of ore. One left over means that the mill took
    // six.
    EXPECT_EQ(InBag("Coal") + InBag("Iron Ore"), 1);

    // The finished powder has to survive a reload before it is picked up.
    RestartWorld();
    player.WalkTo(FindObject("Powder").Position(), 1.8f);
    Use("Powder", "Interact Cursor", 0.4f);
    EXPECT_EQ(InBag("Blasting Powder"), 1);
    WalkOut(IslandScene);

    ClearWildlife();
    ShiftWallClock(Hour / 6);
    StandBefore(*this, "Mine Door", 2.6f);
    // The mine resets after ten hours. Ten minutes have been skipped and a little more was played,
    // so the timer shows between 09:40 and 09:49.
    EXPECT_THAT(ui.TextOf("Entrance Cursor/Timer"), testing::StartsWith("09:4"));
    GoThrough("Mine Door", MineScene);
    EXPECT_TRUE(IsOn("Mill Gate"));
    // What was taken stays taken until the reset.
    EXPECT_FALSE(FindObject("Powder/Crop").ActiveInHierarchy());

    RestartWorld(10 * Hour);
    EXPECT_TRUE(IsOn("Mill Gate")) << "a saved game is never reset around the player";
    // The ten hours are over, but the reset waits for the player to leave and come in again.
    TravelTo(*this, IslandScene, "Mine");
    TravelTo(*this, MineScene);
    EXPECT_FALSE(IsOn("Mill Gate"));
    EXPECT_TRUE(FindObject("Powder Mill").ActiveSelf());
    // Fails unless the guards have returned with the rest of the mine.
    KillGuards();
}

TEST_F(DungeonTest, TheTemplesPuzzlesAreSolvedByTouchAndItsTimedGateShutsNobodyIn) {
    Wield("Bow Wood");
    ClearWildlife();
    StandBefore(*this, "Temple Door", 3);
    GoThrough("Temple Door", TempleScene);
    KillGuards();

    WalkAndPull("Rune 3");
    // A rune flips itself and its neighbours, so from darkness the third one lights 2, 3 and 4.
    EXPECT_TRUE(!IsOn("Rune 1") && IsOn("Rune 2") && IsOn("Rune 3") && IsOn("Rune 4") && !IsOn("Rune 5"));
    WalkAndPull("Rune Reset");
    EXPECT_FALSE(IsOn("Rune 2") || IsOn("Rune 3") || IsOn("Rune 4"));
    WalkAndPull("Rune 1");
    // The half-solved puzzle is saved: 1 and 2 stay lit over the reload, and the fourth rune then
    // adds 3, 4 and 5, which opens the gate.
    RestartWorld();
    WalkAndPull("Rune 4");
    EXPECT_TRUE(IsOn("Sun Gate"));

    // The wrong order on purpose: with the flame skipped, both levers fall back. The loop below
    // pulls them in the right one.
    WalkAndPull("Moon Lever");
    WalkAndPull("Sun Lever");
    RunFor(0.6);
    EXPECT_FALSE(IsOn("Moon Lever") || IsOn("Sun Lever"));
    for (const char* lever : {"Moon Lever", "Flame Lever", "Sun Lever"}) WalkAndPull(lever);

    player.WalkTo(FindObject("Archers' Hall").Position() + Axis::Forward * 2.0f, 0.5f);
    player.LookAt(FindObject("Target").Position() + Axis::Up * 0.3f);
    // Holding draws the bow and letting go looses the arrow at the target.
    player.HoldAttack(true);
    RunFor(1.5);
    player.HoldAttack(false);
    ASSERT_TRUE(RunUntil([] { return IsOn("Timed Gate"); }, 2));
    ASSERT_TRUE(CanWalkStraightTo("Sanctum"));
    RunFor(5);
    // The gate has closed behind the player, and the lever on this side is the way out. The walk
    // back at the end depends on it.
    EXPECT_FALSE(CanWalkStraightTo("Archers' Hall"));
    WalkAndPull("Latch Lever");
    player.WalkTo(FindObject("Sanctum").Position());
    GoThrough("Stairs Down/Scene Door", HallScene);
    WalkOut(TempleScene);
    WalkOut(IslandScene);
}

TEST_F(DungeonTest, TheOrcIsFoughtBehindClosedDoorsAndReturnsOnlyWithTheTemple) {
    // The chief stands inactive until the player comes near the tomb, so his becoming active marks
    // the start of the fight.
    const auto startFight = [&] {
        ASSERT_TRUE(
            PushTowards(FindObject("Tomb").Position(), [] { return FindObject("Orc Chief").ActiveSelf(); }, 10));
    };
    // Killed before the story asks for him, the chief would not be back for that step until the temple resets.
    GameModels().TutorialModel->SetIsTutorialComplete(true);
    TravelTo(*this, TempleScene);
    TravelTo(*this, HallScene);
    EXPECT_FALSE(PushTowards(FindObject("Tomb").Position(), [] { return FindObject("Orc Chief").ActiveSelf(); }, 10));

    Storyline().SetActiveChapterID(4);
    RestartWorld();
    startFight();
    // Keeps the chief from killing the player while the closed door is tried. It has to end before
    // DieAndRestart, which needs a blow that counts.
    PlayerDamageable::OfPlayer().SetImmunity(true);
    EXPECT_FALSE(CanWalkStraightTo("Crypt"));
    PlayerDamageable::OfPlayer().SetImmunity(false);
    DieAndRestart();

    TravelTo(*this, TempleScene);
    // Switched directly, as a mark on the temple's state: while it stays lit, the temple has not
    // been reset.
    Find<PuzzleSwitch>("Rune 1").Switch();
    TravelTo(*this, HallScene);
    startFight();
    RestartWorld();
    // Reloaded in the middle of the fight, the chief is out again without anyone walking up to the
    // tomb.
    ASSERT_TRUE(RunUntil([] { return FindObject("Orc Chief").ActiveSelf(); }, 1));
    Hit(FindObject("Orc Chief"), 5000);
    RunFor(0.5);
    EXPECT_EQ(Storyline().GetQuestActiveStepIndex(403), 1);
    player.WalkTo(FindObject("Ward").Position(), 1.8f);
    Use("Ward", "Interact Cursor", 0.5f);
    EXPECT_EQ(InBag("Ward Crystal"), 1);

    // Longer than the ten hours, so the temple is now due for a reset. Passing between it and the
    // hall must not set that off.
    ShiftWallClock(11 * Hour);
    WalkOut(TempleScene);
    EXPECT_TRUE(IsOn("Rune 1")) << "coming up from the hall resets nothing";
    TravelTo(*this, HallScene);
    EXPECT_TRUE(Find<UndergroundBossSpawner>().IsBossKilled());

    TravelTo(*this, IslandScene, "Temple");
    TravelTo(*this, TempleScene);
    // Entering from the island resets the temple and, with it, the hall below, chief included.
    EXPECT_FALSE(IsOn("Rune 1"));
    TravelTo(*this, HallScene);
    EXPECT_FALSE(Find<UndergroundBossSpawner>().IsBossKilled());
    // The pending reset is cleared once it has been carried out, or the hall would start afresh on
    // the next visit too.
    EXPECT_FALSE(GameModels().dungeonSavesModel->GetIsNeedResetNestedScene(HallScene));
}

TEST_F(DungeonTest, ACinematicThatLosesItsSceneHandsTheControlsBack) {
    TravelTo(*this, MineScene);
    Find<PuzzleSwitch>("Mill Lever").Switch();
    // A few frames are enough to be inside the cinematic that the lever starts, and far from its
    // end.
    Step(3);
    EXPECT_TRUE(IsInCinematic() && PlayerDamageable::OfPlayer().Immunity());
    TravelTo(*this, TempleScene);
    // Leaving the scene has to end both the cinematic and the immunity that came with it, though
    // it did not play out.
    EXPECT_FALSE(IsInCinematic() || PlayerDamageable::OfPlayer().Immunity());
    EXPECT_TRUE(CanWalkStraightTo("Room Of Suns"));
}

TEST_F(DungeonTest, TheKeyThatReleasesTheOrcWorksInDevelopmentBuildsOnly) {
    TravelTo(*this, HallScene);
    for (const bool development : {false, true}) {
        // Set before the restart so that the new run starts with it. The false case goes first,
        // while the chief has not yet been released.
        options.development = development;
        RestartWorld();
        Engine::Get<Input>().FeedKey(Key::E, true);
        Step(2);
        EXPECT_EQ(FindObject("Orc Chief").ActiveSelf(), development);
    }
}

TEST_F(DungeonTest, PowderAndCrystalOpenTheWayToTheTowerOnlyWhenTheStoryGetsThereAndTheBarrowStaysSealed) {
    ClearWildlife();
    GameModels().TutorialModel->SetIsTutorialComplete(true);
    Give("Blasting Powder");
    Give("Ward Crystal");
    // The storyline binds the goals of its chapter when it starts.
    const auto reachStep = [&](int step) {
        Storyline().SetActiveChapterID(5);
        Storyline().SetQuestActiveStepIndex(501, step);
        RestartWorld();
        ClearWildlife();
    };

    // Spent early, the powder or the crystal would be gone before the step that needs them.
    Storyline().SetActiveChapterID(4);
    StandBefore(*this, "Rockfall", 3);
    RunFor(0.2);
    EXPECT_FALSE(ui.IsShown("Device Cursor"));
    EXPECT_FALSE(CanWalkStraightTo("Rockfall", 2));

    reachStep(1);
    StandBefore(*this, "Rockfall", 3);
    Use("Rockfall/Charge/Keg Place", "Device Cursor", 0.5f);
    EXPECT_EQ(InBag("Blasting Powder"), 0);
    EXPECT_TRUE(FindObject("Rockfall/Charge/Keg").ActiveSelf());
    // The keg burns for more than 4 and at most 5.5 seconds, and the story moves on with the blast
    // and not when the keg is placed.
    RunFor(4);
    EXPECT_EQ(Storyline().GetQuestActiveStepIndex(501), 1) << "the charge takes its time";
    RunFor(1.5);
    EXPECT_EQ(Storyline().GetQuestActiveStepIndex(501), 2);
    EXPECT_TRUE(CanWalkStraightTo("Rockfall"));

    StandBefore(*this, "Sealed Door");
    EXPECT_TRUE(ui.IsShown("Entrance Cursor/Coming Soon"));
    StandBefore(*this, "Magic Wall", 3.5f);
    EXPECT_FALSE(PushTowards(FindObject("Tower Door").Position(), [] { return Scene() == TowerScene; }, 2));
    // The push above left the player against the wall, so he is set back to where the cursor
    // appears.
    StandBefore(*this, "Magic Wall", 3.5f);
    Use("Magic Wall/Charge/Crystal Place", "Device Cursor", 0.2f);
    EXPECT_EQ(InBag("Ward Crystal"), 0);
    RunFor(6.5);
    EXPECT_EQ(Storyline().GetQuestActiveStepIndex(501), 3);
    // A day is more than the dungeons need to reset, yet the barriers on the island stay down.
    RestartWorld(Day);
    EXPECT_FALSE(FindObject("Magic Wall/Barrier").ActiveSelf());
    EXPECT_FALSE(FindObject("Rockfall/Barrier").ActiveSelf());
    GoThrough("Tower Door", TowerScene);
    WalkOut(IslandScene);
}

TEST_F(DungeonTest, ChargeAndCrystalSetInAnOlderGameGoOffWhenTheStoryGetsThere) {
    // An older game could set them before their steps: the devices are saved as used, while the story is behind.
    GameModels().TutorialModel->SetIsTutorialComplete(true);
    Storyline().SetActiveChapterID(5);
    // Marks a device as used at the step where it belongs. The next restart then carries that into
    // the save.
    const auto use = [&](int step, std::string_view device) {
        Storyline().SetQuestActiveStepIndex(501, step);
        RestartWorld();
        FindObject(device).GetComponent<ActivateByItems>()->SetActivated(true);
    };
    use(2, "Magic Wall/Charge/Crystal Place");
    use(1, "Rockfall/Charge/Keg Place");
    // The story is put back behind both devices, which gives the state to be tested: used, but not
    // yet wanted.
    Storyline().SetQuestActiveStepIndex(501, 0);
    RestartWorld();
    ClearWildlife();
    EXPECT_TRUE(FindObject("Rockfall/Barrier").ActiveSelf());

    // Finishes the first step, and the rest follows by itself. The keg goes off and brings step 2,
    // and only then does the crystal begin its own wait, hence two separate waits.
    Storyline().TriggerWorldQuestEvent("OdoWardenTold");
    RunFor(5.5);
    EXPECT_EQ(Storyline().GetQuestActiveStepIndex(501), 2);
    EXPECT_FALSE(FindObject("Rockfall/Barrier").ActiveSelf());
    RunFor(6.5);
    EXPECT_EQ(Storyline().GetQuestActiveStepIndex(501), 3);
    EXPECT_FALSE(FindObject("Magic Wall/Barrier").ActiveSelf());
}

TEST_F(DungeonTest, TheLiftOpensFloorByFloorAndCarriesOnAfterAReload) {
    TravelTo(*this, TowerScene);
    KillGuards();
    EXPECT_FALSE(Find<TowerLift>().IsCanMoveToFloor(1));
    WalkAndPull("Guard Room/Lever");
    BoardLift();
    Use("Lift/Up");
    RunFor(1.5);
    Use("Lift/Down");
    // The floor is already 1 although the lift is still on its way, so this is the floor it is
    // heading for.
    EXPECT_EQ(Find<TowerLift>().CurrentFloor(), 1) << "its own levers do nothing on the way";

    // Reloaded halfway: the lift must finish its ride and have the player on it when it reaches
    // the library.
    RestartWorld();
    EXPECT_TRUE(Find<TowerLift>().IsLiftMoving());
    WaitForLift();
    EXPECT_NEAR(Here().y, FindObject("Library").Position().y, 0.3);
    Use("Lift/Up");
    // The next floor stays locked until the levers of both studies have been pulled.
    EXPECT_FALSE(Find<TowerLift>().IsLiftMoving());

    ASSERT_TRUE(CanWalkStraightTo("Library"));
    WalkAndPull("Sun Study/Lever");
    WalkAndPull("Moon Study/Lever");
    // Sends the lift down without the player, so that the call lever has something to bring back.
    Find<TowerLift>().TryMoveToFloor(0);
    WalkAndPull("Library/Call");
    WaitForLift();
    BoardLift();
    Use("Lift/Up");
    WaitForLift();
    // From here on the player cannot be hurt, by the Warden or by anything on the ride down.
    PlayerDamageable::OfPlayer().SetImmunity(true);
    Hit(Warden(), 5000);
    ASSERT_TRUE(CanWalkStraightTo("Summit"));

    BoardLift();
    for (int floor = 2; floor > 0; --floor) {
        Use("Lift/Down");
        WaitForLift();
        EXPECT_EQ(Find<TowerLift>().CurrentFloor(), floor - 1);
        EXPECT_NEAR(Here().y, FindObject("Lift").Position().y, 0.3);
    }
    EXPECT_TRUE(Vitality().IsFull());
    ASSERT_TRUE(CanWalkStraightTo("Ground Floor"));
    WalkOut(IslandScene);
}

TEST_F(DungeonTest, TheWardensBubbleShieldsItSparesThoseInCoverAndNeverOutlastsADeath) {
    TravelTo(*this, TowerScene);
    const Vec3 center = Warden().Position();
    const EnemyHealth& health = *Warden().GetComponent<EnemyHealth>();
    const GameObject& bubble = *Warden().Find("Bubble");
    // A wound of 26 percent makes the Warden cast, and the hit of 100 that follows must leave its
    // health untouched. The three casts of this test take 78 percent, so it lives through them
    // all.
    const auto castAt = [&](Vec3 place) {
        Hit(Warden(), health.FullHealth() * 0.26f);
        ASSERT_TRUE(RunUntil([&] { return bubble.ActiveSelf(); }, 1));
        player.PlaceAt(place);
        const float before = health.Health();
        Hit(Warden(), 100);
        EXPECT_EQ(health.Health(), before);
    };
    const auto waitOut = [&] { ASSERT_TRUE(RunUntil([&] { return !bubble.ActiveSelf(); }, 6)); };

    const Vec3 column = FindObject("Cover").Position();
    // On the line from the Warden through the column, 1.6 past it, so that the column shields the
    // player from the burst.
    castAt(column + glm::normalize(column - center) * 1.6f);
    waitOut();
    EXPECT_TRUE(Vitality().IsFull());
    // The same burst in the open, seven away with nothing between, costs the player health and
    // leaves 30.
    castAt(center + Axis::Forward * 7.0f);
    waitOut();
    EXPECT_NEAR(Vitality().Health(), 30, 1);

    castAt(center + Axis::Forward * 7.0f);
    DieAndRestart();
    TravelTo(*this, TowerScene);
    // The Warden is looked up anew, since health and bubble above belong to the scene that was
    // left. The hit must count, so no shield has lasted over the death.
    Hit(Warden(), 100);
    EXPECT_FALSE(Warden().GetComponent<EnemyHealth>()->IsFull());
}

TEST_F(DungeonTest, TheWardenCastsItsBubbleInEveryFightWithIt) {
    // The bursts would otherwise wear the player down over three fights.
    PlayerDamageable::OfPlayer().SetImmunity(true);
    TravelTo(*this, TowerScene);
    // Kept to compare addresses. The test is about what a reused body remembers of its last fight,
    // so it proves something only if the body is the same.
    const GameObject* body = &Warden();
    const auto castsAtItsFirstWound = [&] {
        const GameObject& bubble = *Warden().Find("Bubble");
        Hit(Warden(), Warden().GetComponent<EnemyHealth>()->FullHealth() * 0.26f);
        const bool casts = RunUntil([&] { return bubble.ActiveSelf(); }, 1);
        // Waits for the bubble to fade before returning, so that the next fight does not begin
        // under it.
        EXPECT_TRUE(RunUntil([&] { return !bubble.ActiveSelf(); }, 6));
        return casts;
    };
    EXPECT_TRUE(castsAtItsFirstWound());

    // A player who runs from the fight, and comes back to it.
    TravelTo(*this, IslandScene, "Tower");
    TravelTo(*this, TowerScene);
    ASSERT_EQ(&Warden(), body) << "the pool hands out the same body again";
    EXPECT_TRUE(castsAtItsFirstWound());

    // A player who wins, and comes back once the tower has been reset.
    Hit(Warden(), 100000);
    TravelTo(*this, IslandScene, "Tower");
    // Well past the reset time, so the slain Warden is due to return.
    ShiftWallClock(Day + Hour);
    TravelTo(*this, TowerScene);
    ASSERT_EQ(&Warden(), body);
    EXPECT_TRUE(castsAtItsFirstWound());
}

TEST_F(DungeonTest, OnceTheWardenHasFallenACircleAtTheSummitTakesThePlayerDown) {
    GameModels().TutorialModel->SetIsTutorialComplete(true);
    Storyline().SetActiveChapterID(5);
    RestartWorld();
    TravelTo(*this, TowerScene);
    Hit(Warden(), 100000);
    const GameObject& wayDown = FindObject("Way Down");
    const Vec3 landing = FindObject("Summit/Call").Position() + Vec3(-1, 0, 0);
    player.PlaceAt(landing);
    ASSERT_FALSE(wayDown.ActiveInHierarchy()) << "not while the storm lasts";

    Storyline().SetQuestIsComplete(504, true);
    Step();
    ASSERT_TRUE(wayDown.ActiveInHierarchy());
    const GameObject& arrival = FindObject("Warden's Tower/Arrival");
    player.WalkTo(wayDown.Position(), 2.5f);
    // The circle moves the player within the scene, so the arrival shows as a drop of more than
    // five in height and not as a change of scene.
    ASSERT_TRUE(PushTowards(wayDown.Position(), [&] { return Here().y < landing.y - 5; }));
    EXPECT_LT(Distance(Here(), arrival.Position()), 0.5f);
    EXPECT_EQ(Scene(), TowerScene);
}

TEST_F(DungeonTest, TheCircleDoesNotSweepAwayTheVictorWhoStandsWhereItAppears) {
    GameModels().TutorialModel->SetIsTutorialComplete(true);
    Storyline().SetActiveChapterID(5);
    RestartWorld();
    // With the three quests before it complete, the Warden's death is what finishes quest 504.
    for (const int quest : {501, 502, 503}) Storyline().SetQuestIsComplete(quest, true);
    PlayerDamageable::OfPlayer().SetImmunity(true);
    TravelTo(*this, TowerScene);
    const GameObject& wayDown = FindObject("Way Down");
    // The circle is not active yet. The player has to be standing there first, so that it appears
    // around him.
    player.PlaceAt(wayDown.Position());
    const Vec3 spot = Here();
    Target* victor = GameModels().playerGO->GetComponent<Target>();
    // The blow names the player as its source, unlike Hit, so that the kill counts for the quest.
    Warden().GetComponentInChildren<DamageMediator>()->DoDamage(
        {.damage = 100000, .fromTarget = victor, .ignorArmor = true});
    ASSERT_TRUE(Storyline().GetQuestIsComplete(504));
    RunFor(2);
    ASSERT_TRUE(wayDown.ActiveInHierarchy());
    EXPECT_LT(Distance(Here(), spot), 0.5f) << "left to take the Warden's loot";

    // Out of the circle and back into it.
    player.PlaceAt(spot + Axis::Right * 4.0f);
    RunFor(0.5);
    // The player starts four away and walks closer, so a distance above five can come only from
    // being carried off by the circle.
    ASSERT_TRUE(PushTowards(wayDown.Position(), [&] { return Distance(Here(), spot) > 5; }));
    EXPECT_LT(Distance(Here(), FindObject("Warden's Tower/Arrival").Position()), 0.5f);
}

TEST_F(DungeonTest, TheWardensFallEndsTheStormAboveTheTowerAndTheIsland) {
    GameModels().TutorialModel->SetIsTutorialComplete(true);
    Storyline().SetActiveChapterID(5);
    RestartWorld();
    const auto weathers = [&] {
        std::set<std::string> seen;
        for (int change = 0; change < 40; ++change) {
            // Makes the next change of weather due at once, so each step draws one. Forty draws
            // give a storm ample chance to turn up.
            GameModels().dayNightCycleModel->SetChangeWeatherTime(0);
            Step();
            seen.insert(Sky::Instance()->CurrentWeather()->Name());
        }
        return seen;
    };
    EXPECT_TRUE(weathers().contains("Storm"));
    TravelTo(*this, TowerScene);
    EXPECT_TRUE(FindObject("Eye Of The Storm/Storm").ActiveSelf());

    Storyline().SetQuestIsComplete(504, true);
    Step();
    EXPECT_FALSE(FindObject("Eye Of The Storm/Storm").ActiveSelf());
    TravelTo(*this, IslandScene, "Tower");
    // A subset is asked for because the draw is chance: either weather may be missing, but a storm
    // may not appear.
    EXPECT_THAT(weathers(), testing::IsSubsetOf({"Clear", "Fog"}));
    RestartWorld();
    // The calm has to hold after a reload too.
    EXPECT_THAT(weathers(), testing::IsSubsetOf({"Clear", "Fog"}));
}

}  // namespace
}  // namespace Veldra
