/*
 * Draws boxes into a coarse depth picture and asks whether spheres or boxes behind them are
 * hidden. Begin starts a picture for one view, AddBox puts occluders into it, and Hides then
 * answers against what has been added since. The fixture prepares one wall, and a test may add to
 * it or begin again.
 */
#include "platform/render/occlusion.h"

#include <gtest/gtest.h>

#include "platform/render/view.h"

namespace Veldra {
namespace {

/// Seen from the origin, looking along +z, a wall 4 m wide and 3 m high stands 10 m away.
class CoarseDepthTest : public testing::Test {
protected:
    CoarseDepthTest() {
        depth.Begin(View{}.WorldToClip(16.0f / 9, 0.12f, 1000));
        // The wall reaches 2 m to each side and 1.5 m up and down, so at 20 m it covers 4 m and 3
        // m.
        depth.AddBox(glm::translate(Mat4(), Vec3(0, 0, 10)), Bounds::Around({}, {4, 3, 0.1f}));
    }

    CoarseDepth depth;
};

TEST_F(CoarseDepthTest, HidesOnlyWhatIsWhollyBehindTheBox) {
    struct Case {
        const char* what;
        Vec3 center;
        float radius;
        bool hidden;
    };
    // For example, at 14 m the wall covers 2 * 1.4 = 2.8 m to each side, less than the radius of
    // 3.
    const Case cases[] = {
        {"straight behind", {0, 0, 20}, 0.5f, true},
        {"far behind, and small", {0.5f, 0.5f, 80}, 0.2f, true},
        {"in front", {0, 0, 5}, 0.3f, false},
        {"touching its far side", {0, 0, 10.2f}, 0.25f, false},
        {"behind, but peeking past its edge", {1.8f, 0, 12}, 0.5f, false},
        {"behind, but wider than it", {0, 0, 14}, 3, false},
        {"beside it", {6, 0, 10}, 0.5f, false},
        {"around the eye", {0, 0, 0}, 1, false},
        {"behind the eye", {0, 0, -20}, 0.5f, false},
    };
    for (const Case& test : cases) EXPECT_EQ(depth.Hides(test.center, test.radius), test.hidden) << test.what;
}

TEST_F(CoarseDepthTest, ALongPlankIsHiddenByItsOwnOutlineWhereItsSphereWouldPeekOut) {
    const Mat4 behind = glm::translate(Mat4(), Vec3(0, 0, 20));
    const Bounds plank = Bounds::Around({}, {7, 0.2f, 0.2f});
    // Half the plank is 3.5 m, within the 4 m covered sideways. Its sphere, or the plank set
    // upright, reaches 3.5 m up, past the 3 m covered there.
    EXPECT_TRUE(depth.Hides(behind, plank));
    EXPECT_FALSE(depth.Hides(Vec3(0, 0, 20), glm::length(plank.Extents())));
    EXPECT_FALSE(depth.Hides(behind * glm::mat4_cast(AngleAxis(90, Axis::Forward)), plank)) << "upright, it shows";
}

TEST_F(CoarseDepthTest, ABoxAcrossTheEyeOrANewPictureHidesNothing) {
    depth.AddBox(Mat4(), Bounds::Around({}, {4, 4, 4}));
    EXPECT_TRUE(depth.Hides({0, 0, 20}, 0.5f)) << "the wall still stands";
    EXPECT_FALSE(depth.Hides({0, 4, 20}, 0.5f)) << "the box around the eye is no wall";

    // The second point is straight ahead of the turned view, so it would be hidden if the old wall
    // were still in the picture.
    depth.Begin(View{.rotation = AngleAxis(180, Axis::Up)}.WorldToClip(16.0f / 9, 0.12f, 1000));
    EXPECT_FALSE(depth.Hides({0, 0, 20}, 0.5f));
    EXPECT_FALSE(depth.Hides({0, 0, -20}, 0.5f));
}

TEST_F(CoarseDepthTest, ATurnedBoxCoversOnlyItsOwnOutline) {
    // Beginning again drops the fixture's wall.
    depth.Begin(View{}.WorldToClip(16.0f / 9, 0.12f, 1000));
    // A wall turned by 45 degrees about the line of sight leaves its bounding square's corners open.
    depth.AddBox(glm::translate(Mat4(), Vec3(0, 0, 10)) * glm::mat4_cast(AngleAxis(45, Axis::Forward)),
                 Bounds::Around({}, {3, 3, 0.1f}));
    EXPECT_TRUE(depth.Hides({0, 0, 20}, 1));
    // At 20 m the turned wall covers the points whose x and y add up to about 4.24. Here they add
    // up to 4.8, though the point lies within the bounding square.
    EXPECT_FALSE(depth.Hides({2.4f, 2.4f, 20}, 0.6f));
}

}  // namespace
}  // namespace Veldra
