/*
 * Walks, drops, floats and carries a character over small courses of blocks and checks where it
 * ends up. SetUp lays a floor with its top at height 0 and collects in `falls` the heights that
 * OnLand reports. Walking goes through the input system: a fed W key drives the Vertical axis,
 * which moves the character along +z. Two tests repeat their course at a coarse and a fine frame
 * length, because the result must not hang on the frame rate.
 */
#include "platform/character/character_events.h"
#include "platform/character/character_locomotion.h"
#include "platform/character/movement_abilities.h"
#include "platform/input/input.h"
#include "support/engine_test.h"

namespace Veldra {
namespace {

constexpr const char* Course = R"({"templates": [
  {"name": "Walker", "PlayerInput": {"keyAxes": {"Vertical": {"positive": ["W"]}}},
   "CharacterLocomotion": {"walkSpeed": 4, "body": {"solidLayers": ["Default"], "waterLayers": ["Water"]},
                           "abilities": ["Jump", "Walk", "MoveWithObject", {"type": "SpeedChange", "speedMultiplier": 2}]}},
  {"name": "Block", "BoxCollider": {"center": [0, -0.5, 0.5]}},
  {"name": "Pond", "extends": "Block", "layer": "Water"},
  {"name": "Pebble", "SphereCollider": {"radius": 0.25}}]})";

class LocomotionTest : public EngineTest {
protected:
    void SetUp() override {
        BootFixture(Course);
        Block({0, 0, -50}, {200, 1, 200});
        walker = Spawn("Walker").GetComponent<CharacterLocomotion>();
        walker->OnLand.Add(walker.Get(), [this](float height) { falls.push_back(height); });
        Step(5);
    }

    /// A block that begins with the near edge of its top at `edge`.
    static GameObject& Block(Vec3 edge, Vec3 size, Vec3 angles = {}, std::string_view kind = "Block") {
        GameObject& block = Spawn(kind, {edge, FromEuler(angles)});
        // The collider's centre scales along with the size, which keeps the origin on the near top
        // edge; rotations turn the block about that edge.
        block.SetLocalScale(size);
        return block;
    }

    Vec3 WalkFromOrigin(double seconds) {
        walker->Place({}, 0);
        Step(3);
        Engine::Get<Input>().FeedKey(Key::W, true);
        RunFor(seconds);
        Engine::Get<Input>().FeedKey(Key::W, false);
        // Read before the last two steps, which let the released key take effect ahead of the next
        // walk.
        const Vec3 reached = walker->Position();
        Step(2);
        return reached;
    }

    Ref<CharacterLocomotion> walker;
    std::vector<float> falls;
};

TEST_F(LocomotionTest, PassesWhatIsLowOrGentleAndStopsAtTheRest) {
    struct Case {
        const char* name;
        Vec3 edge, size, angles;
        bool passes;
    };
    // Steps of 0.4 and 0.6 and slopes of 45 and 56 degrees bracket the limits; a negative pitch
    // raises the far end. The beam's underside is at 1.8 - 0.3 = 1.5, too low to pass. At 1/8
    // second a frame covers 4 / 8 = 0.5, far more than the thin wall's 0.02.
    const Case cases[] = {
        {"a step", {0, 0.4f, 2}, {20, 1, 20}, {}, true},
        {"a ledge", {0, 0.6f, 2}, {20, 1, 20}, {}, false},
        {"a thin wall", {0, 3, 2}, {20, 3, 0.02f}, {}, false},
        {"a low beam", {0, 1.8f, 2}, {20, 0.3f, 0.3f}, {}, false},
        {"a slope", {0, 0, 2}, {20, 1, 20}, {-45, 0, 0}, true},
        {"a steep slope", {0, 0, 2}, {20, 1, 20}, {-56, 0, 0}, false},
        {"a cliff", {0, 0, 2}, {20, 1, 20}, {-75, 0, 0}, false},
    };
    for (const double frame : {1.0 / 60, 1.0 / 8}) {
        frameSeconds = frame;
        for (const Case& obstacle : cases) {
            GameObject& block = Block(obstacle.edge, obstacle.size, obstacle.angles);
            // Unhindered, 4 units a second for 2 seconds give nearly 8; a blocked walk ends near
            // the obstacle's edge at z = 2.
            EXPECT_NEAR(WalkFromOrigin(2).z, obstacle.passes ? 7.8f : 2, 0.5f) << obstacle.name << " at " << frame;
            Destroy(&block);
        }
    }
}

TEST_F(LocomotionTest, SlidesAlongWallsAndOverPebbles) {
    Spawn("Pebble", {Vec3(0, 0, 1)});
    // Each wall is sqrt(8) long and turned by 45 degrees, so it spans 2 in x and 2 in z and meets
    // the next without a gap. Getting past x = 2.5 means sliding over the joint at x = 1.
    for (const float x : {0.0f, 2.0f, 4.0f}) Block({x, 3, 3 + x}, {std::sqrt(8.0f), 3, 1}, {0, -45, 0});
    EXPECT_GT(WalkFromOrigin(2.5).x, 2.5f);
}

TEST_F(LocomotionTest, JumpsEquallyHighAtAnyFrameRateAndNotAgainInTheAir) {
    Jump* jump = walker->GetAbility<Jump>(0);
    for (const double frame : {1.0 / 30, 1.0 / 120}) {
        frameSeconds = frame;
        falls.clear();
        ASSERT_TRUE(walker->TryStartAbility(jump));
        RunFor(0.3);
        EXPECT_FALSE(jump->CanStartAbility());
        RunFor(1);
        EXPECT_THAT(falls, testing::ElementsAre(testing::FloatNear(1.17f, 0.02f)));
    }
}

TEST_F(LocomotionTest, AFallIsReportedWithItsHeightButATeleportIsNone) {
    // Falling 80 units within 5 seconds means averaging at least 16 a second, over 3 units per
    // frame of 0.2, yet the height must be right to 0.05.
    frameSeconds = 0.2;
    GameObject& tower = Block({0, 80, -1}, {2, 1, 2});
    walker->Place({0, 90, 0}, 0);
    RunFor(3);
    // The 10 units between the placed height of 90 and the tower's top at 80 are not a fall.
    EXPECT_THAT(falls, testing::IsEmpty());
    Destroy(&tower);
    RunFor(5);
    EXPECT_THAT(falls, testing::ElementsAre(testing::FloatNear(80, 0.05f)));
}

TEST_F(LocomotionTest, FloatsOnWaterEvenWhenPlacedUnderIt) {
    Block({0, 5, -10}, {40, 5, 40}, {}, "Pond");
    walker->Place({0, 1, 0}, 0);
    RunFor(1);
    EXPECT_NEAR(walker->Position().y, 5, 0.05f);
    EXPECT_TRUE(walker->Grounded());
}

TEST_F(LocomotionTest, RidesAPlatform) {
    GameObject& lift = Block({0, 20, -1}, {2, 1, 2});
    walker->Place({0, 20, 0}, 0);
    Step(5);
    walker->GetAbility<MoveWithObject>()->SetTarget(&lift);
    for (int frame = 0; frame < 100; ++frame) {
        lift.SetPosition(lift.Position() + Vec3(0.1f, -0.1f, 0));
        Step();
    }
    // 100 moves of (0.1, -0.1, 0) lead from (0, 20, 0) to (10, 10, 0), and going down with the
    // lift must not count as a fall.
    EXPECT_LT(Distance(walker->Position(), {10, 10, 0}), 0.05f);
    EXPECT_THAT(falls, testing::IsEmpty());
}

TEST_F(LocomotionTest, SpeedChangesItsOwnTimeAndTheInputSwitchGovernWalking) {
    walker->TryStartAbility(walker->GetAbility<SpeedChange>(3));
    EXPECT_NEAR(WalkFromOrigin(2).z, 15.3f, 0.3f);
    walker->SetTimeScale(0);
    EXPECT_EQ(WalkFromOrigin(1).z, 0);
    // Time runs again, so that the switched-off input alone holds the character.
    walker->SetTimeScale(1);
    walker->Owner().NamedEvent(CharacterEvents::OnEnableGameplayInput).Raise(false);
    EXPECT_EQ(WalkFromOrigin(1).z, 0);
}

}  // namespace
}  // namespace Veldra
