/*
 * Drives single behaviour-tree tasks in small trees of their own and checks when they start,
 * repeat, abort and finish. Three helper tasks serve as probes: they write to static notes and
 * counters, because the trees own the task objects and the tests read the results from outside.
 * Each test spawns a creature from the templates, steps the engine a known number of updates, and
 * compares the notes or counts. The step counts are part of what is tested, so an added or dropped
 * step changes the result.
 */
#include "driver/creature_driver.h"
#include "platform/behavior/behavior_task.h"
#include "platform/behavior/behavior_tree.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/terrain/terrain.h"
#include "player/player_fixture.h"

namespace Veldra {
namespace {

using testing::ElementsAre;

/// Runs until it is cut short, and notes when it starts and ends.
class Lingers : public ActionTask {
public:
    static void Describe(Schema<Lingers>& schema) { schema.Field("as", &Lingers::mark); }
    static inline std::vector<std::string> notes;

private:
    // A start is noted as "+seen" and an end as "-seen" for a task marked "seen", so the list
    // shows both order and pairing.
    void OnStart() override { notes.push_back("+" + mark); }
    TaskStatus OnUpdate() override { return TaskStatus::Running; }
    void OnEnd() override { notes.push_back("-" + mark); }

    std::string mark;
};

/// Counts its runs, and succeeds or fails as told.
class Tally : public ActionTask {
public:
    static void Describe(Schema<Tally>& schema) { schema.Field(VELDRA_MEMBER(Tally, fails)); }
    static inline int runs = 0;

private:
    TaskStatus OnUpdate() override {
        ++runs;
        // Read on each run through the shared variable, so a test can change the outcome by
        // setting "Fails" on the creature's tree.
        return Get(fails) ? TaskStatus::Failure : TaskStatus::Success;
    }

    SharedBool fails;
};

/// Always holds, and counts the runs it was started for.
class Holds : public Conditional {
public:
    static void Describe(Schema<Holds>&) {}
    static inline int starts = 0;

private:
    void OnStart() override { ++starts; }
    TaskStatus OnUpdate() override { return TaskStatus::Success; }
};

VELDRA_TYPE(Lingers);
VELDRA_TYPE(Tally);
VELDRA_TYPE(Holds);

// Most trees follow the task under test with a Lingers, whose mark tells which branch was reached.
// In "Test Repeats" both counts are 2, so the random draw has one result. The two points of "Test
// Hops" differ in x alone, so x tells them apart. The text is a fragment and not a whole document:
// its trailing comma lets more content follow.
constexpr std::string_view Trees = R"("trees": [
  {"name": "Test Lookout", "variables": {"Foe": null}, "root": {"type": "Sequence", "abort": "Self", "children": [
    {"type": "EnemiesWithinDistance", "magnitude": 6, "lineOfSight": false, "currentTargetObject": "@Foe"},
    {"type": "Lingers", "as": "seen"}]}},
  {"name": "Test Repeats", "variables": {"Fails": false, "EndOnFailure": true}, "root": {"type": "Selector", "children": [
    {"type": "Sequence", "children": [
      {"type": "RandomCountRepeater", "countMin": 2, "countMax": 2, "endOnFailure": "@EndOnFailure",
       "child": {"type": "Tally", "fails": "@Fails"}},
      {"type": "Lingers", "as": "won"}]},
    {"type": "Lingers", "as": "lost"}]}},
  {"name": "Test Hops", "variables": {}, "root": {"type": "TeleportToPoint", "teleportPoints": [[0, 1000, 5], [3, 1000, 5]]}},
  {"name": "Test Stays", "variables": {}, "root": {"type": "TeleportToPoint", "teleportPoints": []}},
  {"name": "Test Guarded", "variables": {}, "root": {"type": "Sequence", "abort": "Self", "children": [
    {"type": "Holds"}, {"type": "Lingers", "as": "guarded"}]}},
  {"name": "Test Patrol", "variables": {}, "root": {"type": "Sequence", "children": [
    {"type": "PatrolArea", "waypointPauseDuration": 2, "patrolWaypointsCount": 3, "areaRadius": 4, "speed": 5},
    {"type": "Lingers", "as": "patrolled"}]}}],)";

// One creature for each tree, with just the components that its tree needs; this too is a fragment
// ending in a comma.
constexpr std::string_view Creatures = R"(
  {"name": "Test Wolf", "EnemyHealth": {"fullHealth": 10, "health": 10}, "TargetEnemy": {"targetID": "Wolf", "groupID": "Wolves"},
   "BehaviorTree": {"tree": "Test Lookout"}},
  {"name": "Test Repeater", "BehaviorTree": {"tree": "Test Repeats"}},
  {"name": "Test Hopper", "BehaviorTree": {"tree": "Test Hops"}},
  {"name": "Test Sitter", "BehaviorTree": {"tree": "Test Stays"}},
  {"name": "Test Guard", "BehaviorTree": {"tree": "Test Guarded"}},
  {"name": "Test Walker", "NavMeshAgent": {"radius": 0.4}, "BehaviorTree": {"tree": "Test Patrol"}},)";

class BehaviourTasksTest : public PlayerTest {
protected:
    void SetUp() override {
        // The probes' statics outlive a test, so they are cleared before the world starts and its
        // trees can write to them.
        Lingers::notes.clear();
        Tally::runs = 0;
        Holds::starts = 0;
        BootProvingGround(Creatures, Trees);
    }

    static BehaviorTree& TreeOf(GameObject& creature) { return *creature.GetComponent<BehaviorTree>(); }
};

TEST_F(BehaviourTasksTest, TheLookoutScansEveryFifthUpdateAndTrustsItsLastScanBetween) {
    GameObject& wolf = Spawn("Test Wolf", Origin + Axis::Forward * 3.0f);
    Shared<Ref<GameObject>> foe = TreeOf(wolf).GetVariable<Ref<GameObject>>("Foe");
    // Waits for the first find, so that the tree is past its start when the counting begins.
    ASSERT_TRUE(RunUntil([&foe] { return foe.Value() == GameModels().playerGO; }, 3));

    // A scan writes what it found again, so clearing the variable shows every scan.
    std::vector<int> scans;
    // With a scan every 5 updates, 22 updates hold 4 or 5 scans, wherever in the cycle the loop
    // begins.
    for (int update = 0; update < 22; ++update) {
        foe.SetValue(nullptr);
        Step();
        if (foe.Value()) scans.push_back(update);
    }
    ASSERT_GE(scans.size(), 4u);
    for (size_t i = 1; i < scans.size(); ++i) EXPECT_EQ(scans[i] - scans[i - 1], 5) << i;

    // Clearing the variable and waiting for it to fill ends the wait right after a scan. The next
    // scan is then exactly 5 updates away: 4 steps leave the old answer standing, and the fifth
    // finds the wolf 20 metres off, beyond its 6.
    foe.SetValue(nullptr);
    ASSERT_TRUE(RunUntil([&foe] { return foe.Value() != nullptr; }, 1));
    wolf.SetPosition(Origin + Axis::Forward * 20.0f);
    Step(4);
    EXPECT_THAT(Lingers::notes, ElementsAre("+seen")) << "still seen until the next scan";
    Step();
    EXPECT_THAT(Lingers::notes, ElementsAre("+seen", "-seen"));
}

TEST_F(BehaviourTasksTest, AGuardAskedAgainWhileItsBranchRunsIsNotStartedAgain) {
    GameObject& guard = Spawn("Test Guard", Origin);
    // The first update starts the guard and the lingering task; the others ask the guard again
    // because of the "Self" abort.
    Step(6);
    EXPECT_THAT(Lingers::notes, ElementsAre("+guarded"));
    EXPECT_EQ(Holds::starts, 1) << "the re-evaluations go on from the run that the first tick started";

    // A fresh life of the tree starts the guard afresh.
    guard.SetActive(false);
    guard.SetActive(true);
    Step(3);
    // The counter is not cleared in between, so 2 means one start for each life.
    EXPECT_EQ(Holds::starts, 2);
}

TEST_F(BehaviourTasksTest, TheRepeaterRunsItsChildTheDrawnNumberOfTimesUnlessItFails) {
    struct Case {
        bool fails, endOnFailure;
        int runs;
        const char* outcome;
    };
    // Two successes win. With endOnFailure the first failure ends the repeater after 1 run;
    // without it both runs take place, and the repeater still fails.
    for (const auto& [fails, endOnFailure, runs, outcome] :
         {Case{false, true, 2, "+won"}, Case{true, true, 1, "+lost"}, Case{true, false, 2, "+lost"}}) {
        SCOPED_TRACE(testing::Message() << fails << endOnFailure);
        Lingers::notes.clear();
        Tally::runs = 0;
        GameObject& repeater = Spawn("Test Repeater", Origin);
        // Both variables are set before the first step, so the tree's first run already sees them.
        TreeOf(repeater).GetVariable<bool>("Fails").SetValue(fails);
        TreeOf(repeater).GetVariable<bool>("EndOnFailure").SetValue(endOnFailure);
        Step(10);
        EXPECT_EQ(Tally::runs, runs);
        EXPECT_THAT(Lingers::notes, ElementsAre(outcome));
        Destroy(&repeater);
        // The step comes before the next round clears the notes, so a closing note of this tree
        // does not count there.
        Step();
    }
}

TEST_F(BehaviourTasksTest, ATeleportGoesToAnotherPointEachTime) {
    GameObject& hopper = Spawn("Test Hopper", Origin);
    std::vector<float> places;
    for (int hop = 0; hop < 6; ++hop) {
        Step();
        places.push_back(hopper.Position().x);
    }
    const float first = places[0];
    // Either point may come first, so the expectation follows the first hop: a start at 3 expects
    // 3, 0, 3, 0, 3, 0.
    const float second = first == 0 ? 3 : 0;
    EXPECT_THAT(places, ElementsAre(first, second, first, second, first, second));

    GameObject& sitter = Spawn("Test Sitter", Origin);
    Step();
    EXPECT_EQ(sitter.Position(), Origin);
    // Contains allows the message to be logged more than once, and taking the errors keeps
    // TearDown content.
    EXPECT_THAT(TakeErrors(), testing::Contains("There are not points to teleport"));
}

TEST_F(BehaviourTasksTest, APatrolCountsEveryUpdateOfItsPauseAsAWaypoint) {
    player.PlaceAt(CreatureStage);
    RunFor(0.5);
    GameObject& walker = Spawn("Test Walker", Terrain::Active()->GroundAt(CreatureStage + Axis::Right * 3.0f));
    const NavMeshAgent& agent = *walker.GetComponent<NavMeshAgent>();
    // The remaining distance counts only once the path is ready; a pending path is not an arrival.
    const auto hasArrived = [&agent] { return !agent.PathPending() && agent.RemainingDistance() <= 0.2f; };
    Step();
    // An agent that has not set out may already look arrived, so the walk must begin before its
    // end is awaited.
    ASSERT_TRUE(RunUntil([&] { return !hasArrived(); }, 2)) << "it never set out";
    ASSERT_TRUE(RunUntil(hasArrived, 10));

    int updates = 0;
    // The limit of 60 updates ends the loop if the patrol never finishes.
    while (Lingers::notes.empty() && updates < 60) {
        Step();
        ++updates;
    }
    EXPECT_THAT(Lingers::notes, ElementsAre("+patrolled"));
    // Each update at rest uses up one of the 3 waypoints, so the patrol ends after about 3 updates
    // instead of three pauses of 2 seconds.
    EXPECT_NEAR(updates, 3, 1) << "well inside its first two-second pause";
}

}  // namespace
}  // namespace Veldra
