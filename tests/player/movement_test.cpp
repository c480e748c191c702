/*
 * These tests drop, sink and tilt the player on a test floor and check what that does to health,
 * eye height, speed and jumping. `Fall` and `Jumps` each turn one action into a single value,
 * which the cases compare with limits read from the game's models. A slab's upper face lies at its
 * position, and water is a slab too, so water spawned 0.6 above `Origin` is 0.6 deep. Simulated
 * time has to run between a change and its check, because the character answers over frames.
 */
#include "platform/character/first_person_view.h"
#include "player/movement/water_detector.h"
#include "player/player_fixture.h"
#include "player/vitals/movement_settings.h"
#include "player/vitals/vitals.h"

namespace Veldra {
namespace {

class MovementTest : public PlayerTest {
protected:
    /// The share of full health that a fall onto `surfaceHeight` costs.
    float Fall(float height, float surfaceHeight = 0) {
        Models::PlayerHealthModel& health = *GameModels().playerHealthModel;
        // Health is filled first so that each call measures its own fall, however many calls a
        // case makes.
        health.ResetHealth();
        const Vec3 top = Origin + Axis::Up * (surfaceHeight + height);
        // The player starts at rest on a ledge, and removing it begins the drop. `Fall(h, 0.6f)`
        // puts the ledge at 0.6 + h, so the height counts from the water's surface and not from
        // the floor.
        GameObject& ledge = Spawn("Test Slab", top);
        player.PlaceAt(top);
        Destroy(&ledge);
        RunFor(3);
        return 1 - health.Health() / health.FullHealth();
    }

    bool Jumps() {
        ui.Press(ui.PointOn("Controls View/Jump"));
        ui.Release(ui.PointOn("Controls View/Jump"));
        // Upward speed is read straight after the tap, while the jump is still rising. The second
        // that follows gives the player time to land.
        const bool jumped = Character().Velocity().y > 0;
        RunFor(1);
        return jumped;
    }
};

TEST_F(MovementTest, AFallHurtsByItsHeightUnlessDeepWaterBreaksIt) {
    const Models::PlayerFallDamageModel& limits = *GameModels().playerFallDamageModel;
    // Damage is expected to grow evenly between the two limits, so the midpoint costs half the
    // health.
    const float halfway = (limits.MinDamageHeight() + limits.MaxDamageHeight()) / 2;
    EXPECT_EQ(Fall(limits.MinDamageHeight() - 0.05f), 0);
    EXPECT_NEAR(Fall(halfway), 0.5f, 0.01f);

    GameObject& water = Spawn("Test Water", Origin + Axis::Up * 0.6f);
    EXPECT_NEAR(Fall(halfway, 0.6f), 0.5f, 0.01f);
    // The same fall is broken at 0.75 and not at 0.6, so the depth that counts as deep lies
    // between them.
    water.SetPosition(Origin + Axis::Up * 0.75f);
    EXPECT_EQ(Fall(halfway, 0.75f), 0);
}

TEST_F(MovementTest, WadingLowersTheEyesAndSwimmingSlowsAndForbidsJumping) {
    WaterDetector& detector = *GameModels().playerWaterDetector;
    const FirstPersonView& view = Find<FirstPersonView>();
    const float eyeHeight = view.LookOffset().y;
    std::string events;
    detector.OnIsInWaterChanged.Add(&detector, [&] { events += "water "; });
    detector.OnCurrentDepthChanged.Add(&detector, [&] { events += "depth "; });
    detector.OnIsSwimChanged.Add(&detector, [&] { events += "swim "; });

    GameObject& water = Spawn("Test Water", Origin + Axis::Up * 1.5f);
    RunFor(1);
    EXPECT_EQ(std::exchange(events, ""), "water depth swim ");
    // The water is 1.5 deep, yet the eyes sink by the swim depth only. In the shallow water below
    // they sink by the full 0.3.
    EXPECT_NEAR(view.LookOffset().y, eyeHeight - detector.SwimDepth(), 0.01f);
    EXPECT_NEAR(FindObject("Player/HitBox").LocalPosition().y, -detector.SwimDepth(), 0.01f);
    EXPECT_TRUE(Character().Abilities()[6]->IsActive());
    EXPECT_FALSE(Jumps());

    water.SetPosition(Origin + Axis::Up * 0.3f);
    RunFor(2);
    // Only the first three events are fixed; further depth changes may follow.
    EXPECT_THAT(events, testing::StartsWith("water swim depth "));
    EXPECT_NEAR(view.LookOffset().y, eyeHeight - 0.3f, 0.01f);
    EXPECT_FALSE(Character().Abilities()[6]->IsActive());
    EXPECT_TRUE(Jumps());
    // Being disabled raises its events once more, while `events` still exists.
    detector.SetEnabled(false);
    EXPECT_FALSE(detector.IsInWater());
}

TEST_F(MovementTest, ASwimmerWithoutEyesIsStillSlowedAndTheyAreLoweredOnceTheyAreBack) {
    GameObject& head = Find<FirstPersonView>().Owner();
    Destroy(&Find<FirstPersonView>());
    Step();
    // Switching the object off and on makes it start again while no view exists.
    GameObject& swimming = FindObject("PlayerSwim");
    swimming.SetActive(false);
    swimming.SetActive(true);
    Spawn("Test Water", Origin + Axis::Up * 1.5f);
    RunFor(1);
    EXPECT_TRUE(Character().Abilities()[6]->IsActive());

    const FirstPersonView& eyes = head.AddComponent<FirstPersonView>();
    const float eyeHeight = eyes.LookOffset().y;
    RunFor(1);
    EXPECT_NEAR(eyes.LookOffset().y, eyeHeight - GameModels().playerWaterDetector->SwimDepth(), 0.01f);
}

TEST_F(MovementTest, NoJumpFromGroundBeyondTheSlopeLimit) {
    // 45 degrees must allow a jump and 55 must not, which places the limit between them.
    for (const auto& [slope, jumps] : {std::pair{45.0f, true}, {55.0f, false}}) {
        floor->SetRotation(AngleAxis(slope, Axis::Right));
        player.PlaceAt(Origin + Axis::Up);
        EXPECT_EQ(Character().Abilities()[0]->CanStartAbility(), jumps) << slope;
    }
}

}  // namespace
}  // namespace Veldra
