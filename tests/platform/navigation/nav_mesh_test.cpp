/*
 * Exercises a NavMesh on its own, without an engine. Its callback describes a floor and the
 * current blocks, and counts how often ground is gathered. CalculatePath and SamplePosition answer
 * within the call, whereas Ready and TryCalculatePath return false until enough Collect calls have
 * brought the requested tiles in. Changes to the blocks must be paired with Invalidate, or tiles
 * already built would keep the old ground.
 */
#include "platform/navigation/nav_mesh.h"

#include <gtest/gtest.h>

namespace Veldra {
namespace {

// Makes a flat rectangle from two triangles wound to face up. The y of each Vec2 is the world's z.
std::vector<Vec3> Level(float height, Vec2 min, Vec2 max) {
    const Vec3 a{min.x, height, min.y}, b{min.x, height, max.y}, c{max.x, height, max.y}, d{max.x, height, min.y};
    return {a, b, c, a, c, d};
}

/// A floor of 100 m by 40 m, across several tiles, with blocks on it.
struct NavMeshTest : testing::Test {
    void Describe(NavGeometry& geometry) const {
        geometry.surfaces = Level(0, {-50, -20}, {50, 20});
        for (const Bounds& block : blocks) {
            const Vec2 min{block.min.x, block.min.z}, max{block.max.x, block.max.z};
            // A solid is given as its bottom and top rectangles, 12 corners in all, with no side
            // faces.
            auto& solid = geometry.solids.emplace_back(Level(block.min.y, min, max));
            std::ranges::copy(Level(block.max.y, min, max), std::back_inserter(solid));
        }
    }

    void Build(const Bounds& block) {
        blocks.push_back(block);
        mesh.Invalidate(block);
    }

    /// Lets the tiles asked for around the floor's length join the mesh, and no sooner than they are due.
    void CollectDue(float margin) {
        // One call short of SteadyDelay the ground must still be missing, and the next call
        // completes it.
        for (int i = 1; i < NavMesh::SteadyDelay; ++i) mesh.Collect(true);
        EXPECT_FALSE(mesh.Ready({-40, 0, 0}, {40, 0, 0}, margin));
        mesh.Collect(true);
    }

    std::vector<Bounds> blocks;
    int gathered = 0;
    NavMesh mesh{[this](const Bounds&, NavGeometry& geometry) {
        ++gathered;
        Describe(geometry);
    }};
    NavMeshPath path;
};

TEST_F(NavMeshTest, PathsFollowWhatIsBuiltAndTakenDown) {
    const Vec3 from{-40, 0, 0}, to{40, 0, 0};
    ASSERT_TRUE(mesh.CalculatePath(from, to, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);

    // This leaves a gap from z 15 to 20, so a complete path needs a corner beyond 15. The next
    // block fills that gap.
    Build({{0, 0, -20}, {1, 3, 15}});
    mesh.CalculatePath(from, to, path);
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    EXPECT_GT(std::ranges::max(path.corners, {}, [](Vec3 corner) { return corner.z; }).z, 15);

    Build({{0, 0, 15}, {1, 3, 20}});
    mesh.CalculatePath(from, to, path);
    EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
    EXPECT_LT(path.corners.back().x, 0);

    // Invalidate takes a reference to the last block, so it has to run before pop_back.
    mesh.Invalidate(blocks.back());
    blocks.pop_back();
    mesh.CalculatePath(from, to, path);
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);

    // The target lies 40 m past the floor's edge at z 20. Failure also clears the corners left
    // from the previous path.
    EXPECT_FALSE(mesh.CalculatePath(from, {0, 0, 60}, path));
    EXPECT_TRUE(path.corners.empty());
}

TEST_F(NavMeshTest, SamplingFindsNoGroundInsideSolidsOrOutOfReach) {
    Build({{-5, -1, -5}, {5, 20, 5}});
    // The block's sides are 5 m from its centre, beyond the 4 m reach. From x 1 the nearest open
    // ground is a little past x 5, since paths keep some clearance from solids.
    EXPECT_FALSE(mesh.SamplePosition({0, 0, 0}, 4));
    const auto beside = mesh.SamplePosition({1, 0, 0}, 10);
    ASSERT_TRUE(beside);
    EXPECT_NEAR(beside->x, 5.6f, 0.6f);
    // The floor's corner is 7 m away on both axes, about 9.9 m in a straight line, so a reach of 9
    // falls short.
    EXPECT_FALSE(mesh.SamplePosition({57, 0, 27}, 9));
}

TEST_F(NavMeshTest, TilesPreparedBeforeAChangeAreNotUsed) {
    mesh.PrepareAround({0, 0, 2 * NavTile::Size});
    Build({{-45, -1, 2}, {-35, 20, 12}});
    // The point is the block's centre, 5 m from its sides, so ground found within 3 m would date
    // from before the block.
    EXPECT_FALSE(mesh.SamplePosition({-40, 0, 7}, 3));
}

TEST_F(NavMeshTest, AnAnswerNowTakesTilesUnderWayAndBuildsTheRestTogether) {
    const Vec3 from{-40, 0, 0}, to{40, 0, 0};
    EXPECT_FALSE(mesh.Ready(from, from, 1));
    ASSERT_EQ(gathered, 2);
    ASSERT_TRUE(mesh.CalculatePath(from, to, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    // Each tile's ground is gathered once, and every one has joined.
    const Int2 first = NavTile::At(from - 8.0f), last = NavTile::At(to + 8.0f);
    // Both end tiles are included, hence the + 1 on each axis. The two tiles started by Ready
    // count once, as CalculatePath takes them over.
    EXPECT_EQ(gathered, (last.x - first.x + 1) * (last.y - first.y + 1));
    EXPECT_TRUE(mesh.Ready(from, to, 8));
    EXPECT_EQ(gathered, (last.x - first.x + 1) * (last.y - first.y + 1));
}

TEST_F(NavMeshTest, GroundAskedForAheadComesFromTheBuilderAndPathsWaitForIt) {
    const Vec3 from{-40, 0, 0}, to{40, 0, 0};
    bool complete = true;
    EXPECT_FALSE(mesh.Ready(from, from, 6));
    EXPECT_FALSE(mesh.TryCalculatePath(from, to, path, complete));
    EXPECT_TRUE(path.corners.empty());
    const int started = gathered;
    EXPECT_GT(started, 0);

    // Asking again before the tiles are in starts nothing twice.
    EXPECT_FALSE(mesh.Ready(from, to, 8));
    EXPECT_EQ(gathered, started);

    CollectDue(8);
    EXPECT_TRUE(mesh.Ready(from, to, 8));
    ASSERT_TRUE(mesh.TryCalculatePath(from, to, path, complete));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    EXPECT_TRUE(complete);
    EXPECT_TRUE(mesh.SamplePosition(from, 6));
    EXPECT_EQ(gathered, started);

    // A walled-off target wants wider ground before the answer is final.
    Build({{0, -1, -20}, {1, 20, 20}});
    // The new block spans the floor's full width and has invalidated tiles, so the path must wait
    // again.
    EXPECT_FALSE(mesh.TryCalculatePath(from, to, path, complete));
    CollectDue(8);
    ASSERT_TRUE(mesh.TryCalculatePath(from, to, path, complete));
    EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
    // Partial with complete false is a provisional answer: a way round might exist outside the
    // ground loaded so far. Once the 40 m margin is in, the same status becomes final.
    EXPECT_FALSE(complete);
    CollectDue(40);
    ASSERT_TRUE(mesh.TryCalculatePath(from, to, path, complete));
    EXPECT_TRUE(complete);
    EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
}

}  // namespace
}  // namespace Veldra
