/*
 * Finds things hidden behind solid boxes by means of a small grid of depths over the picture.
 * Begin takes the frame's matrix, AddBox then writes the boxes that hide, and Hides asks about
 * other things; a box added after a question cannot affect its answer. Roundings lean towards
 * visible: a box fills only cells it covers wholly, at its farthest depth, while a thing is tested
 * in every cell it may touch, at its nearest depth.
 */
#include "platform/render/occlusion.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Veldra {
namespace {

constexpr float Open = std::numeric_limits<float>::infinity();
/// Nearer than this, a corner may be behind the eye's near plane, where projecting it means nothing.
constexpr float NearestDepth = 0.2f;

// Above zero when b lies to the left of the way from origin to a, and zero when the three are in
// line.
float Cross(Vec2 origin, Vec2 a, Vec2 b) {
    return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

/// Counter-clockwise, by the monotone chain.
void ConvexHull(std::array<Vec2, 8> points, std::vector<Vec2>& hull) {
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    hull.clear();
    // The first pass makes the lower edge, and the second walks the points backwards for the
    // upper. Counting from start keeps the second from removing what the first laid down.
    for (int pass = 0; pass < 2; ++pass) {
        const size_t start = hull.size();
        for (Vec2 point : points) {
            while (hull.size() >= start + 2 && Cross(hull[hull.size() - 2], hull.back(), point) <= 0) hull.pop_back();
            hull.push_back(point);
        }
        // The last point opens the next pass, or is the very first one again, so it would stand
        // twice.
        hull.pop_back();
        std::ranges::reverse(points);
    }
}

bool InsideHull(const std::vector<Vec2>& hull, Vec2 point) {
    // A box seen edge-on shrinks to a line, which covers no cell.
    if (hull.size() < 3) return false;
    for (size_t i = 0; i < hull.size(); ++i) {
        if (Cross(hull[i], hull[(i + 1) % hull.size()], point) < 0) return false;
    }
    return true;
}

}  // namespace

void CoarseDepth::Begin(const Mat4& matrix) {
    worldToClip = matrix;
    if (std::exchange(anyBox, false)) depths.fill(Open);
}

void CoarseDepth::AddBox(const Mat4& matrix, const Bounds& box) {
    std::array<Vec2, 8> corners;
    float farthest = 0;
    for (int i = 0; i < 8; ++i) {
        const Vec3 local{i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y, i & 4 ? box.max.z : box.min.z};
        const Vec4 clip = worldToClip * (matrix * Vec4(local, 1));
        // One corner this near gives up the whole box, which costs some hiding but never hides
        // anything wrongly.
        if (clip.w < NearestDepth) return;
        corners[i] = CellPoint(clip);
        farthest = std::max(farthest, clip.w);
    }
    ConvexHull(corners, hull);
    Vec2 low = corners[0], high = corners[0];
    for (Vec2 corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    // Rounded outwards and cut to the grid: a span from 2.3 to 5.1 gives the cells 2 to 5, with
    // right = 6 just past the end.
    const int left = std::max(FloorToInt(low.x), 0), right = std::min(CeilToInt(high.x), Width);
    const int bottom = std::max(FloorToInt(low.y), 0), top = std::min(CeilToInt(high.y), Height);
    if (left >= right || bottom >= top) return;
    if (!std::exchange(anyBox, true)) depths.fill(Open);
    // A row of cell corners is tested once for the cells above and below it.
    std::array<bool, Width + 1> below{}, above{};
    for (int x = left; x <= right; ++x) below[x] = InsideHull(hull, Vec2(x, bottom));
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x <= right; ++x) above[x] = InsideHull(hull, Vec2(x, y + 1));
        for (int x = left; x < right; ++x) {
            // The outline is convex, so a cell with all four corners inside lies inside
            // altogether.
            if (!below[x] || !below[x + 1] || !above[x] || !above[x + 1]) continue;
            float& depth = depths[y * Width + x];
            // Where boxes overlap, the nearer one hides more.
            depth = std::min(depth, farthest);
        }
        below = above;
    }
}

bool CoarseDepth::Hides(Vec3 center, float radius) const {
    // Tests the cube around the sphere, which is larger, so the sphere may count as visible when
    // it is just hidden.
    return HidesCorners(Mat4(), Bounds::Around(center, Vec3(2 * radius)));
}

bool CoarseDepth::Hides(const Mat4& matrix, const Bounds& box) const { return HidesCorners(matrix, box); }

bool CoarseDepth::HidesCorners(const Mat4& matrix, const Bounds& box) const {
    if (!anyBox) return false;
    Vec2 low(Open), high(-Open);
    float nearest = Open;
    for (int i = 0; i < 8; ++i) {
        const Vec3 local{i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y, i & 4 ? box.max.z : box.min.z};
        const Vec4 clip = worldToClip * (matrix * Vec4(local, 1));
        if (clip.w < NearestDepth) return false;
        const Vec2 cell = CellPoint(clip);
        low = glm::min(low, cell);
        high = glm::max(high, cell);
        nearest = std::min(nearest, clip.w);
    }
    const int left = std::max(FloorToInt(low.x), 0), right = std::min(CeilToInt(high.x), Width);
    const int bottom = std::max(FloorToInt(low.y), 0), top = std::min(CeilToInt(high.y), Height);
    // Wholly off the picture: the frustum leaves such things out, and nothing here says otherwise.
    if (left >= right || bottom >= top) return false;
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            // One cell that is open, or no nearer than the thing's nearest corner, is enough to
            // show it. Behind a box whose farthest corner is at 12, a thing starting at 15 is
            // hidden, but one starting at 11 is not.
            if (depths[y * Width + x] >= nearest) return false;
        }
    }
    return true;
}

}  // namespace Veldra
