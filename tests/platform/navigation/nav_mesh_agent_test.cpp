/*
 * Drives navigation agents through a small physical scene. The fixture boots the scene and steps
 * it twice, then each test sets destinations and runs the simulation until HasArrived holds.
 * Positions, remaining distance and path status show what the agents did.
 */
#include "platform/navigation/nav_mesh_agent.h"

#include "platform/physics/collider.h"
#include "support/engine_test.h"

namespace Veldra {
namespace {

/// Two rooms of boxes, joined by a door at the far end of the wall between them.
struct NavMeshAgentTest : EngineTest {
    NavMeshAgentTest() {
        // The wall covers z -10 to 6 and the door 6 to 10, so together they cut the 20 m deep
        // floor in two at x 0.
        BootFixture(R"({"scenes": [{"name": "Rooms", "buildIndex": 0, "children": [
            {"name": "Floor", "position": [0, -0.5, 0], "BoxCollider": {"size": [30, 1, 20]}},
            {"name": "Wall", "position": [0, 2, -2], "BoxCollider": {"size": [0.3, 4, 16]}},
            {"name": "Door", "position": [0, 2, 8], "layer": "Building", "BoxCollider": {"size": [0.3, 4, 4]}},
            {"name": "Walker", "position": [-8, 1, 0], "NavMeshAgent": {"speed": 5}, "CapsuleCollider": {}},
            {"name": "Other", "position": [-8, 0, -8], "NavMeshAgent": {"speed": 5}}]}]})");
        Step(2);
    }

    // The pending check matters because a zero distance says nothing about a path that is not yet
    // worked out.
    static bool HasArrived(const NavMeshAgent& agent) { return !agent.PathPending() && agent.RemainingDistance() == 0; }
};

TEST_F(NavMeshAgentTest, WaitsAtAClosedDoorAndWalksThroughAnOpenOne) {
    auto& walker = Find<NavMeshAgent>("Walker");
    const Vec3 target{8, 0, 0};
    walker.SetDestination(target);
    EXPECT_TRUE(walker.PathPending());
    ASSERT_TRUE(RunUntil([&] { return HasArrived(walker); }));
    // A partial path still counts as arrival, at its end on the near side.
    EXPECT_EQ(walker.PathStatus(), NavMeshPathStatus::Partial);
    EXPECT_LT(walker.Position().x, 0);

    Find<Collider>("Door").SetEnabled(false);
    walker.SetDestination(target);
    ASSERT_TRUE(RunUntil([&] { return HasArrived(walker); }));
    EXPECT_EQ(walker.PathStatus(), NavMeshPathStatus::Complete);
    EXPECT_LT(Distance(walker.Position(), target), 0.3f);
}

TEST_F(NavMeshAgentTest, StopsKeepingItsPathAndPassesAnotherHeadOn) {
    auto& walker = Find<NavMeshAgent>("Walker");
    auto& other = Find<NavMeshAgent>("Other");
    walker.SetDestination({-8, 0, -8});
    walker.SetIsStopped(true);
    RunFor(1);
    // At speed 5, a second of walking would have used up most of these 8 m.
    EXPECT_NEAR(walker.RemainingDistance(), 8, 0.1f);

    walker.SetIsStopped(false);
    other.SetDestination({-8, 0, 0});
    float closest = 8;
    ASSERT_TRUE(RunUntil([&] {
        closest = std::min(closest, Distance(walker.Position(), other.Position()));
        return HasArrived(walker) && HasArrived(other);
    }));
    EXPECT_GT(closest, 0.1f);
    EXPECT_NEAR(walker.Position().z, -8, 0.3f);
}

}  // namespace
}  // namespace Veldra
