/*
 * Boots the world and drives the player through it in simulated time: on foot to named places, out
 * to sea, blindly over random ground, and through a save and a restart. The fixture hands each
 * test a grounded player who is immune to damage. Most results are then compared with the active
 * terrain's height field, which also has to stop a fast rigid body.
 */
#include "platform/character/character_locomotion.h"
#include "platform/character/first_person_view.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/storage/save_system.h"
#include "platform/terrain/terrain.h"
#include "player/damage/player_damageable.h"
#include "support/engine_test.h"

namespace Veldra {
namespace {

struct Place {
    const char* name;
    Vec3 position;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is reported as Swamp and
// not as the raw bytes of the struct.
void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }

class WalkingTest : public EngineTest {
protected:
    void SetUp() override {
        frameSeconds = 1.0 / 30;
        BootWorld();
        WaitForFooting();
        Find<PlayerDamageable>().SetImmunity(true);
    }

    void WaitForFooting() {
        // The terrain is asked for first, so the character is not queried until a terrain is
        // active.
        ASSERT_TRUE(RunUntil([] { return Terrain::Active() && PlayerDriver::Character().Grounded(); }));
    }
};

class WalkFromTheStart : public WalkingTest, public testing::WithParamInterface<Place> {};

TEST_P(WalkFromTheStart, Arrives) {
    player.WalkTo(GetParam().position);
    EXPECT_LT(Distance(player.Character().Position(), GetParam().position), 2);
}

INSTANTIATE_TEST_SUITE_P(
    To, WalkFromTheStart,
    testing::Values(Place{"Middle", {407.77f, 28.67f, 357.55f}}, Place{"Ship", {832.86f, 13.29f, 309.72f}},
                    Place{"Swamp", {166.14f, 15.03f, 541.52f}}, Place{"Mine", {423.47f, 36.47f, 568.97f}},
                    Place{"Temple", {426.42f, 19.3f, 777.7f}}, Place{"Bridge", {854.35f, 34.73f, 609.74f}}));

TEST_F(WalkingTest, SwimmingOutToSeaEndsAtTheEdgeOfTheWorld) {
    player.Character().Turn(180);
    Engine::Get<Input>().FeedKey(Key::W, true);
    RunFor(60);
    // The tolerance equals the target, so a z from 0 to 20 passes.
    EXPECT_NEAR(player.Character().Position().z, 10, 10);
    EXPECT_NEAR(player.Character().Position().y, Terrain::Active()->Field().seaLevel, 0.1f);
}

TEST_F(WalkingTest, APlaceUnderTheGroundPutsThePlayerOnIt) {
    player.PlaceAt({407, -40, 357});
    EXPECT_NEAR(player.Character().Position().y, Terrain::Active()->Field().HeightAt(407, 357), 0.05f);
}

TEST_F(WalkingTest, RunningAndJumpingBlindlyNeverEndsUnderTheGround) {
    const HeightField& field = Terrain::Active()->Field();
    // The fixed seed repeats the same 40 trips in each run, so a failure can be reproduced.
    Rng chance(7);
    Engine::Get<Input>().FeedKey(Key::W, true);
    for (int trip = 0; trip < 40; ++trip) {
        player.PlaceAt({chance.Range(50.0f, 950.0f), 0, chance.Range(50.0f, 950.0f)}, chance.Range(0.0f, 360.0f));
        for (int frame = 0; frame < 200; ++frame) {
            // Space is down only on frames 0, 50, 100 and 150 of a trip. The release in between
            // makes each of them a new press.
            Engine::Get<Input>().FeedKey(Key::Space, frame % 50 == 0);
            Step();
            const Vec3 feet = player.Character().Position();
            ASSERT_GT(feet.y, field.HeightAt(feet.x, feet.z) - 0.05f) << "at " << feet.x << ", " << feet.z;
        }
    }
}

TEST_F(WalkingTest, ABodyThrownDownHardComesToRestOnTheTerrain) {
    GameObject& ball = GameObject::Create("Ball");
    ball.SetPosition({407, 60, 357});
    ball.AddComponent<SphereCollider>().SetRadius(0.1f);
    RigidBody& body = ball.AddComponent<RigidBody>();
    // At 30 frames a second this is about one unit a frame, ten times the ball's radius, so the
    // ball could pass the surface between two frames.
    body.SetVelocity({0, -30, 0});
    ASSERT_TRUE(RunUntil([&] { return body.IsSleeping(); }));
    const Vec3 rest = ball.Position();
    // The ball may roll before it sleeps, so the ground is sampled where it stopped. Its centre
    // rests one radius, 0.1, above that.
    EXPECT_NEAR(rest.y, Terrain::Active()->Field().HeightAt(rest.x, rest.z) + 0.1f, 0.05f);
}

TEST_F(WalkingTest, ThePlayerComesBackWhereTheGameWasSaved) {
    player.PlaceAt({407, 30, 357}, 70);
    Find<FirstPersonView>().SetPitch(20);
    // Read back after placing, because the character may settle at another height than the 30
    // asked for.
    const Vec3 saved = player.Character().Position();
    Engine::Get<SaveSystem>().SaveToSlotAndWait(1);
    Restart();
    WaitForFooting();
    EXPECT_LT(Distance(player.Character().Position(), saved), 0.01f);
    EXPECT_NEAR(player.Character().Heading(), 70, 0.01f);
    EXPECT_NEAR(Find<FirstPersonView>().Pitch(), 20, 0.01f);
}

}  // namespace
}  // namespace Veldra
