/*
 * Checks the layout of the island: that key places can be stood on, that the route to the tower
 * stays high, and that scattered objects land alike for different seeds. Booting is a separate
 * call rather than part of the fixture's constructor, so a test can quit, change the options and
 * boot again.
 */
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/terrain/scatter.h"
#include "platform/terrain/terrain.h"
#include "support/engine_test.h"

namespace Veldra {
namespace {

struct Place {
    const char* name;
    Vec3 position;
};

const Vec3 Start{464.48f, 11.55f, 77.41f};
const Place Places[] = {{"Camp", {407.77f, 28.67f, 357.55f}},  {"Ship", {832.86f, 13.29f, 309.72f}},
                        {"Swamp", {166.14f, 15.03f, 541.52f}}, {"Mine", {423.47f, 36.47f, 568.97f}},
                        {"Temple", {426.42f, 19.3f, 777.7f}},  {"Bridge", {854.35f, 34.73f, 609.74f}}};

struct IslandTest : EngineTest {
    void BootIsland() {
        BootWorld();
        Step(2);
    }

    static std::vector<Vec3> ScatteredPositions() {
        std::vector<Vec3> positions;
        for (const Scatter* scatter : Engine::Get<Scenes>().FindComponents<Scatter>()) {
            for (const GameObject* child : scatter->Owner().Children()) positions.push_back(child->Position());
        }
        return positions;
    }
};

TEST_F(IslandTest, EachPlaceIsOnDryFreeGround) {
    BootIsland();
    const auto expectStandable = [](Vec3 place) {
        // The ray starts 2 above the place and is 5 long, so it reaches 3 below it. The player's
        // layer is left out so that the player cannot be what it hits.
        const auto hit =
            Physics::Raycast(place + Axis::Up * 2.0f, -Axis::Up, 5, LayerMask::All().Without(Layer::Player));
        // A fatal failure here leaves only the lambda, so the remaining places are still checked.
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->Owner().GetLayer(), Layer::Terrain);
        // The ground may lie from 0.14 below the place up to level with it: for Start, at 11.55,
        // from 11.41 to 11.55.
        EXPECT_NEAR(hit->point.y, place.y - 0.07f, 0.07f);
    };
    expectStandable(Start);
    for (const Place& place : Places) {
        SCOPED_TRACE(place.name);
        expectStandable(place.position);
    }
}

TEST_F(IslandTest, TheWayToTheTowerLeadsOverTheBridge) {
    BootIsland();
    FindObject("Rockfall").SetActive(false);
    NavMeshPath path;
    Navigation::CalculatePath({854.35f, 34.7f, 610}, {820, 42, 754}, path);
    ASSERT_EQ(path.status, NavMeshPathStatus::Complete);
    for (const Vec3& corner : path.corners) EXPECT_GT(corner.y, 33);
}

TEST_F(IslandTest, ScatteringDoesNotDependOnTheGamesChance) {
    BootIsland();
    // The positions are copied out, since the objects they come from do not outlast Quit.
    const std::vector<Vec3> first = ScatteredPositions();
    ASSERT_FALSE(first.empty());
    Quit();
    ++options.seed;
    BootIsland();
    EXPECT_TRUE(ScatteredPositions() == first);
}

}  // namespace
}  // namespace Veldra
