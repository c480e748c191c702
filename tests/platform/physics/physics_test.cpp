/*
 * Tests ray, overlap and closest-point queries, trigger events and rigid bodies against real
 * shapes. The fixture boots a set of templates, and most tests place them with Put and probe along
 * +Z with LookAhead. Queries see moves and switches without a step, while trigger reports and body
 * motion are checked after the simulation has run. The last test needs no world and looks at
 * content errors alone.
 */
#include "platform/physics/physics.h"

#include "platform/physics/rigid_body.h"
#include "support/engine_test.h"

namespace Veldra {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The crate's box is raised by half its size, so its position is the middle of its underside and
// at rest equals the height of its support. The floor's top is at y 0.
constexpr const char* Things = R"({"templates": [
  {"name": "Floor", "position": [0, -0.5, 0], "BoxCollider": {"size": [100, 1, 100]}},
  {"name": "Box", "BoxCollider": {}},
  {"name": "Diamond", "rotation": [0, 45, 0], "scale": 2, "BoxCollider": {}},
  {"name": "Ball", "layer": "Enemy", "SphereCollider": {}},
  {"name": "Log", "CapsuleCollider": {"height": 4, "direction": "Z"}},
  {"name": "Post", "CapsuleCollider": {"height": 4}},
  {"name": "Zone", "BoxCollider": {"size": 2, "isTrigger": true, "detects": ["Enemy"]}},
  {"name": "Crate", "RigidBody": {"mass": 2}, "BoxCollider": {"size": 0.4, "center": [0, 0.2, 0]}}]})";

class PhysicsTest : public EngineTest {
protected:
    void SetUp() override { BootFixture(Things); }

    // The named template must have a Collider, since the result is dereferenced unchecked.
    static Collider& Put(std::string_view name, Vec3 position) {
        GameObject& object = Spawn(name);
        object.SetPosition(position);
        return *object.GetComponent<Collider>();
    }

    static std::optional<RaycastHit> LookAhead(LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit) {
        return Physics::Raycast({}, Axis::Forward, 20, layers, triggers);
    }
};

TEST_F(PhysicsTest, RaysAndClosestPointsMeetEachShapeOnItsSurface) {
    // Distances are 10 less the shape's reach toward the origin: 0.5 for the box, half the
    // diagonal of a 2 m square (about 1.414) for the diamond, and half the 4 m length for the log.
    const std::pair<const char*, float> cases[] = {
        {"Box", 9.5f}, {"Diamond", 10 - std::sqrt(2.0f)}, {"Ball", 9.5f}, {"Log", 8}, {"Post", 9.5f}};
    for (const auto& [name, distance] : cases) {
        SCOPED_TRACE(name);
        Collider& collider = Put(name, {0, 0, 10});
        ASSERT_TRUE(LookAhead());
        EXPECT_NEAR(LookAhead()->distance, distance, 1e-3f);
        // The diamond is met on its edge, where a face normal has z of about -0.707, so the bound
        // cannot be much tighter.
        EXPECT_LT(LookAhead()->normal.z, -0.7f);
        EXPECT_NEAR(collider.ClosestPoint({}).z, distance, 1e-3f);
        // A point already inside the shape is its own closest point.
        EXPECT_EQ(collider.ClosestPoint({0, 0.1f, 10}), Vec3(0, 0.1f, 10));
        EXPECT_FALSE(Physics::Linecast({}, {0, 0, distance - 0.01f}, LayerMask::All()));
        EXPECT_FALSE(Physics::Raycast({0, 0, 10}, Axis::Forward, 20, LayerMask::All())) << "from inside";

        std::vector<Vec3> corners;
        collider.AppendTriangles(corners);
        for (size_t i = 0; i < corners.size(); i += 3) {
            // The corner order must make each triangle face away from the collider's centre.
            const Vec3 normal = glm::cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
            EXPECT_GT(glm::dot(normal, corners[i] - collider.Position()), 0);
        }
        // The next shape goes to the same place, so this one has to be gone first.
        Destroy(&collider.Owner());
    }
}

TEST_F(PhysicsTest, QueriesFollowLayersSwitchesAndMovesAtOnce) {
    Collider& zone = Put("Zone", {0, 0, 3});
    Collider& box = Put("Box", {0, 0, 6});
    Collider& ball = Put("Ball", {0, 0, 9});
    EXPECT_EQ(LookAhead()->collider, &zone);
    EXPECT_EQ(LookAhead(LayerMask::All(), Triggers::Ignore)->collider, &box);
    EXPECT_EQ(LookAhead(Layer::Enemy)->collider, &ball);

    zone.SetEnabled(false);
    box.Owner().SetPosition({5, 0, 6});
    EXPECT_EQ(LookAhead()->collider, &ball);
    // Centred on x 5 and 11 m wide, the box now spans -0.5 to 10.5 and crosses the ray again.
    box.Owner().SetLocalScale({11, 1, 1});
    EXPECT_EQ(LookAhead()->collider, &box);

    // A collider takes its object's layer when it is enabled again, or moved.
    box.SetEnabled(false);
    ball.Owner().SetLayer(Layer::Default);
    ball.SetEnabled(false);
    ball.SetEnabled(true);
    EXPECT_EQ(LookAhead(Layer::Default)->collider, &ball);
    EXPECT_FALSE(LookAhead(Layer::Enemy));
    ball.Owner().SetLayer(Layer::Enemy);
    ball.Owner().SetPosition({0, 0, 8});
    EXPECT_EQ(LookAhead(Layer::Enemy)->collider, &ball);
    EXPECT_FALSE(LookAhead(Layer::Default));
}

TEST_F(PhysicsTest, OverlapTestsTrueShapesAndStopsAtAFullBuffer) {
    for (int i = 0; i < 500; ++i) Put("Ball", {0, 0, i * 2.0f});
    // This ball's centre is about 0.64 m from the corner of the first box below, more than its 0.5
    // radius, although their bounds overlap.
    Put("Ball", {1.45f, 1.45f, 20});
    std::array<Collider*, 8> found{};
    // The box covers z 17 to 23 and meets the balls at 18, 20 and 22. Turned by 90 degrees it
    // covers z 19 to 21 and x -3 to 3, which leaves the ball at 20 and now reaches the off-centre
    // one.
    EXPECT_EQ(Physics::OverlapBox({0, 0, 20}, {1, 1, 3}, {}, found, Layer::Enemy), 3);
    EXPECT_EQ(Physics::OverlapBox({0, 0, 20}, {1, 1, 3}, FromEuler({0, 90, 0}), found, Layer::Enemy), 2);
    // About a hundred balls are in range, but the count stops at the buffer's 8.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 500}, 100, found, Layer::Enemy), 8);
}

TEST_F(PhysicsTest, ATriggerReportsEachEntryAndExitOnce) {
    Collider& zone = Put("Zone", {});
    std::vector<std::string> heard;
    zone.OnTriggerEnter.Add(&zone, [&](Collider& other) { heard.push_back("in " + other.Owner().Name()); });
    zone.OnTriggerExit.Add(&zone, [&](Collider& other) { heard.push_back("out " + other.Owner().Name()); });
    Put("Box", {});
    Collider& ball = Put("Ball", {5, 0, 0});
    // The zone reaches 1 m from its centre and the ball 0.5 m, so the ball is outside at 3, enters
    // at 1.2, stays in at 0 and has left at -3. The box is ignored because the zone detects just
    // Enemy.
    for (const float x : {3.0f, 1.2f, 0.0f, -3.0f}) {
        ball.Owner().SetPosition({x, 0, 0});
        Step(3);
    }
    EXPECT_THAT(heard, ElementsAre("in Ball", "out Ball"));

    // Growing the zone to 4 m each way takes in the ball at -3 without the ball moving. Destroying
    // the ball inside then adds no exit report.
    zone.Owner().SetLocalScale(Vec3(4));
    Step(3);
    Destroy(&ball.Owner());
    Step(3);
    EXPECT_THAT(heard, ElementsAre("in Ball", "out Ball", "in Ball"));
}

TEST_F(PhysicsTest, ABodyTakesForcesComesToRestAndFallsWhenItsSupportGoes) {
    Spawn("Floor");
    Collider& table = Put("Diamond", {0, 1, 0});
    RigidBody& crate = *Put("Crate", {0, 3, 0}).GetComponent<RigidBody>();
    crate.AddForce({0, 200, 0});
    // A force of 200 on a mass of 2 gives 100 m/s², which over a 0.02 s step is 2 m/s, visible
    // before any step is run.
    EXPECT_NEAR(crate.Velocity().y, 2, 1e-4f);

    ASSERT_TRUE(RunUntil([&] { return crate.IsSleeping(); }));
    EXPECT_NEAR(crate.Position().y, 2, 0.03f);
    // The crate is asleep on the diamond's top at y 2, so losing the support has to wake it.
    Destroy(&table.Owner());
    RunFor(2);
    EXPECT_NEAR(crate.Position().y, 0, 0.03f);
}

TEST_F(PhysicsTest, ABodyWaitsWhileThereIsNoWorldUnderIt) {
    const Collider& crate = Put("Crate", {0, 0.1f, 0});
    RunFor(3);
    // With nothing below, the crate hangs at 0.1 instead of falling, and drops once the floor
    // appears.
    EXPECT_NEAR(crate.Position().y, 0.1f, 0.03f);
    Spawn("Floor");
    RunFor(1);
    EXPECT_NEAR(crate.Position().y, 0, 0.02f);
}

TEST(PhysicsContentTest, ADragThatWouldHoldABodyStillIsRefused) {
    // Drag must be at least 0 and below 1, so 1.0 itself is refused while 0.75 passes.
    for (const float drag : {1.0f, 1.5f, -0.1f}) {
        EXPECT_THAT(
            ContentErrors(fmt::format(R"({{"templates": [{{"name": "Sack", "RigidBody": {{"drag": {}}}}}]}})", drag)),
            Contains(HasSubstr("the body cannot move")))
            << drag;
    }
    EXPECT_THAT(ContentErrors(R"({"templates": [{"name": "Sack", "RigidBody": {"drag": 0.75}}]})"), IsEmpty());
}

}  // namespace
}  // namespace Veldra
