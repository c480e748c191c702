/*
 * Pins down the order in which objects wake, start, run, stop and die, along with the routines,
 * events, scenes, pool and clocks tied to them. Diarist components write each step into one shared
 * diary, and a test compares the entries with the order it expects. A test can also plant a deed
 * that runs inside a certain step, to change the world in the middle of it. Steps come from Step
 * and RunFor, so frames are counted exactly.
 */
#include "platform/core/task.h"
#include "platform/scene/object_pool.h"
#include "support/engine_test.h"

namespace Veldra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Writes its steps into a shared diary, and does in each what the test asks.
class Diarist : public Component {
public:
    static inline std::vector<std::string> diary;
    // Keyed by the diary entry that sets the deed off, such as "A.enable".
    static inline std::map<std::string, std::function<void(Diarist&)>> deeds;

    using Component::Listen;

    void Note(std::string_view step) {
        const std::string entry = fmt::format("{}.{}", Owner().Name(), step);
        diary.push_back(entry);
        // The deed is taken out before it runs, so it happens once even if it leads to the same
        // step again, and it may plant others. The entry is already written by then, so whatever
        // the deed causes stands after it.
        if (auto deed = deeds.extract(entry)) deed.mapped()(*this);
    }
    void Hear() { Note("hear"); }

    Routine Count(int steps) {
        for (int step = 1; step <= steps; ++step) {
            // The wait comes first, so nothing is noted in the call that starts the routine.
            co_await NextFrame();
            Note(std::to_string(step));
        }
    }

    Routine CountThenFinish() {
        co_await Count(1);
        Note("finish");
    }

protected:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
VELDRA_TYPE(Diarist);

class Ticker : public Component {
public:
    int frames = 0, fixedSteps = 0;
    // Never empty by default, as calling an empty std::function throws.
    std::function<void()> onUpdate = [] {};

private:
    void FixedUpdate() override { ++fixedSteps; }
    void Update() override {
        // Counted before the callback, so a frame whose callback throws still counts.
        ++frames;
        onUpdate();
    }
};

class LifeCycleTest : public EngineTest {
protected:
    void SetUp() override {
        // Both are static and would otherwise carry entries from one test into the next.
        Diarist::diary.clear();
        Diarist::deeds.clear();
        BootFixture(R"({
            "templates": [{"name": "A", "Diarist": {}, "children": [{"name": "B", "Diarist": {}}]}],
            "scenes": [{"name": "First", "buildIndex": 1, "children": [{"extends": "A"}]},
                       {"name": "Second", "buildIndex": 2, "children": [{"name": "C", "Diarist": {}}]}]})");
    }

    // Hands over the entries and empties the diary, so each expectation sees the steps since the
    // last reading.
    static std::vector<std::string> Diary() { return std::exchange(Diarist::diary, {}); }

    /// A and its child B, past their first frame.
    Diarist& SpawnStarted() {
        GameObject& object = Spawn("A");
        Step();
        // Throws away the entries of waking, enabling and starting.
        Diary();
        return *object.GetComponent<Diarist>();
    }
};

TEST_F(LifeCycleTest, ASceneEnablesEverythingThenStartsEverythingThenResumesRoutines) {
    // Started before any Start has run, the routine must still wait until both objects have
    // started.
    Diarist::deeds["A.enable"] = [](Diarist& self) { self.StartRoutine(self.Count(1)); };
    const auto load = Engine::Get<Scenes>().LoadAsync(1, LoadMode::Single);
    ASSERT_TRUE(RunUntil([&] { return load->isDone; }));
    Step();
    EXPECT_THAT(Diary(), ElementsAre("A.awake", "B.awake", "A.enable", "B.enable", "A.start", "B.start", "A.1"));
}

TEST_F(LifeCycleTest, OnlyKeptObjectsSurviveASingleLoad) {
    Scenes& scenes = Engine::Get<Scenes>();
    scenes.LoadAsync(1, LoadMode::Single);
    RunFor(0.2);
    const Ref<GameObject> a = &FindObject("A"), b = &FindObject("B");
    // B is a child of A, yet it must outlive its parent when the next scene replaces the first.
    scenes.KeepAcrossLoads(*b);
    scenes.LoadAsync(2, LoadMode::Single);
    // This brings in a new A. The old reference must stay empty all the same.
    scenes.LoadAsync(1, LoadMode::Additive);
    RunFor(0.2);
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    EXPECT_EQ(scenes.MainIndex(), 2);
    EXPECT_EQ(FindObject("A").SceneIndex(), 1);

    scenes.UnloadAsync(1);
    // No scene has this index. The operation must still finish, or whoever waits for it would wait
    // forever.
    const auto missing = scenes.LoadAsync(7, LoadMode::Additive);
    RunFor(0.2);
    EXPECT_EQ(scenes.FindObject("A"), nullptr);
    EXPECT_TRUE(missing->isDone);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("build index 7")));
}

TEST_F(LifeCycleTest, DestructionDisablesAtOnceAndFreesAtTheEndOfTheFrame) {
    const Ref<Diarist> a = &SpawnStarted();
    Destroy(&a->Owner());
    EXPECT_TRUE(a);
    EXPECT_THAT(Diary(), ElementsAre("A.disable", "B.disable"));
    Step();
    EXPECT_THAT(Diary(), ElementsAre("A.destroy", "B.destroy"));
    Spawn("A");
    EXPECT_FALSE(a) << "a reused slot must not revive an old reference";
}

TEST_F(LifeCycleTest, StepsMaySwitchAndDestroyObjects) {
    // Destroyed while waking, A is never enabled, so it has no disable step, and B never wakes at
    // all.
    Diarist::deeds["A.awake"] = [](Diarist& self) { Destroy(&self.Owner()); };
    Spawn("A");
    Step();
    EXPECT_THAT(Diary(), ElementsAre("A.awake", "A.destroy"));

    // B is awake by now but not enabled, so it gets neither an enable nor a disable step.
    Diarist::deeds["A.enable"] = [](Diarist& self) { self.Owner().SetActive(false); };
    GameObject& object = Spawn("A");
    Step();
    EXPECT_THAT(Diary(), ElementsAre("A.awake", "B.awake", "A.enable", "A.disable"));

    object.SetActive(true);
    // A is active again before its disabling is through, and B sees no step of it.
    Diarist::deeds["A.disable"] = [](Diarist& self) { self.Owner().SetActive(true); };
    Diary();
    object.SetActive(false);
    EXPECT_THAT(Diary(), ElementsAre("A.disable", "A.enable"));
}

TEST_F(LifeCycleTest, FixedStepsFollowGameTimeAndAFaultCostsOnlyItsOwnStep) {
    Ticker& faulty = GameObject::Create("Faulty").AddComponent<Ticker>();
    Ticker& sound = GameObject::Create("Sound").AddComponent<Ticker>();
    faulty.onUpdate = [&] {
        // Switched off first, so the fault on the next line occurs in a single frame.
        faulty.SetEnabled(false);
        Ref<Ticker>()->SetEnabled(true);
    };
    RunFor(1);
    EXPECT_THAT(TakeErrors(), ElementsAre("Ticker on Lasting/Faulty: used an empty reference to Ticker"));
    // One second is 60 frames and 50 fixed steps. The other ticker misses none of them through the
    // fault.
    EXPECT_EQ(sound.frames, 60);
    EXPECT_EQ(sound.fixedSteps, 50);

    // With game time standing still, frames go on but fixed steps stop.
    Time::SetScale(0);
    RunFor(1);
    EXPECT_EQ(sound.frames, 120);
    EXPECT_EQ(sound.fixedSteps, 50);
}

TEST_F(LifeCycleTest, RoutinesOutliveDisablingButNotDeactivation) {
    Diarist& a = SpawnStarted();
    a.StartRoutine(a.Count(5));
    // Disabling the component leaves its routine running, hence "A.1" in the next frame.
    a.SetEnabled(false);
    Step();
    a.Owner().SetActive(false);
    // Deactivation ended the first routine, and one started on an inactive object does not run, so
    // no count follows. A stays disabled by its own switch, which is why only B is enabled again.
    a.StartRoutine(a.Count(5));
    a.Owner().SetActive(true);
    Step();
    EXPECT_THAT(Diary(), ElementsAre("A.disable", "A.1", "B.disable", "B.enable"));
}

TEST_F(LifeCycleTest, ARoutineMayStopItselfOrDestroyItsOwner) {
    Diarist& a = SpawnStarted();
    RoutineHandle handle = a.StartRoutine(a.CountThenFinish());
    // Stops the outer routine from within the inner one it awaits; "finish" must not be written.
    Diarist::deeds["A.1"] = [&](Diarist&) { handle.Stop(); };
    Step(2);
    EXPECT_THAT(Diary(), ElementsAre("A.1"));

    a.StartRoutine(a.Count(3));
    // Destroys the component alone, so B has no steps here, and the counts 2 and 3 never come.
    Diarist::deeds["A.1"] = [](Diarist& self) { Destroy(&self); };
    Step(3);
    EXPECT_THAT(Diary(), ElementsAre("A.1", "A.disable", "A.destroy"));
}

// The tasks are taken by value, so the routine holds its own copies across its waits.
Routine WaitOnEachClock(Diarist* self, Task<int> never, Task<int> answer) {
    co_await RealSeconds(1);
    self->Note("real");
    self->Note(co_await Within(1, never) ? "answered" : "late");
    // Blocks until the background work is done, so the result does not depend on how fast the
    // other thread is.
    answer.Wait();
    self->Note(std::to_string(co_await answer));
    co_await Seconds(1);
    self->Note("scaled");
}

TEST_F(LifeCycleTest, WaitsCountTheirOwnClocks) {
    Diarist& a = SpawnStarted();
    Time::SetScale(0);
    // The promise is gone at the end of this statement without an answer, so the wait for it must
    // run out as "late".
    a.StartRoutine(WaitOnEachClock(&a, Promise<int>().GetTask(), RunInBackground([] { return 7; })));
    // One frame short of a real second.
    Step(59);
    EXPECT_THAT(Diary(), IsEmpty());
    // Long enough for the real waits, while the scaled one cannot end with time at a standstill.
    RunFor(5);
    EXPECT_THAT(Diary(), ElementsAre("A.real", "A.late", "A.7"));
    Time::SetScale(1);
    RunFor(1);
    EXPECT_THAT(Diary(), ElementsAre("A.scaled"));
}

TEST_F(LifeCycleTest, AnotherThreadPostsToTheMainThread) {
    Diarist& a = SpawnStarted();
    // Waiting for the background work proves that the post has been made; the diary is empty
    // because posts are held until the next step.
    RunInBackground([queue = Engine::Current().MainThread(), &a] { queue->Post([&a] { a.Hear(); }); }).Wait();
    EXPECT_THAT(Diary(), IsEmpty());
    Step();
    EXPECT_THAT(Diary(), ElementsAre("A.hear"));
}

TEST_F(LifeCycleTest, ListeningEndsWithTheDisableStep) {
    Diarist& a = SpawnStarted();
    Event<int> kept;
    auto gone = std::make_unique<Event<>>();
    a.Listen(kept, &a, &Diarist::Hear);
    a.Listen(*gone, &a, &Diarist::Hear);
    // The event goes before its listener does, and the disable step below must cope with that.
    gone.reset();
    kept.Raise(1);
    a.SetEnabled(false);
    kept.Raise(2);
    EXPECT_THAT(Diary(), ElementsAre("A.hear", "A.disable"));
}

TEST_F(LifeCycleTest, ThePoolReusesWhatIsReturnedOnce) {
    ObjectPool& pool = Engine::Get<ObjectPool>();
    GameObject* first = pool.Take("A", Vec3{1, 2, 3});
    pool.Return(*first);
    // Had the second return counted, the pool would hand out the same object twice, which the last
    // check rules out.
    pool.Return(*first);
    EXPECT_FALSE(first->ActiveInHierarchy());
    EXPECT_EQ(pool.Take("A", Vec3{4, 5, 6}), first);
    EXPECT_EQ(first->Position(), Vec3(4, 5, 6));
    EXPECT_NE(pool.Take("A"), first);
}

TEST_F(LifeCycleTest, ChildrenFollowTheirParentsAndCanKeepTheirPlace) {
    GameObject& a = Spawn("A", {Vec3{10, 0, 0}, FromEuler({0, 90, 0})});
    GameObject& b = *a.Find("B");
    b.SetLocalPosition({0, 0, 1});
    // Turned by 90 degrees, A faces along x, so B stands at 10 + 2 * 1 = 12.
    a.SetLocalScale(Vec3(2));
    EXPECT_LT(Distance(b.Position(), {12, 0, 0}), 1e-4f);
    // True keeps B's place and rotation in the world, so moving A afterwards no longer moves it.
    b.SetParent(nullptr, true);
    a.SetPosition({});
    EXPECT_LT(Distance(b.Position(), {12, 0, 0}), 1e-4f);
    EXPECT_LT(Distance(b.Forward(), Axis::Right), 1e-4f);
}

TEST_F(LifeCycleTest, TheWallClockRunsOnAcrossARestart) {
    BootFixture(R"({"scenes": [{"name": "Empty", "buildIndex": 0}]})");
    RunFor(2);
    Restart(Hour);
    // Two seconds of running and an hour of being closed make 3602 s, at ten million ticks each.
    // The unscaled clock starts again from zero.
    EXPECT_EQ(Time::WallTicks() - DefaultWallTicks, 3602LL * 10'000'000);
    EXPECT_EQ(Time::Unscaled(), 0);
}

}  // namespace
}  // namespace Veldra
