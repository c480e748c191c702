#pragma once

#include <array>
#include <vector>

#include "platform/core/math.h"

namespace Veldra {

/// A coarse picture of how near the eye the solid walls in view come, to leave out what stands wholly behind them.
/// Software drawing pays for every triangle, hidden or not, and rows of huts hide most of one another.
///
/// It errs only towards drawing: a cell counts as covered only where a solid box covers all of it, and then as deep
/// as the box's farthest corner.
class CoarseDepth {
public:
    static constexpr int Width = 96, Height = 54;

    /// Forgets the boxes of the last picture.
    void Begin(const Mat4& worldToClip);
    /// A box, solid all through, in the space that `matrix` takes to the world.
    void AddBox(const Mat4& matrix, const Bounds& box);
    /// Whether the sphere is behind the boxes wherever it could show.
    bool Hides(Vec3 center, float radius) const;
    /// Whether the box, in the space that `matrix` takes to the world, is behind the boxes wherever it could show.
    bool Hides(const Mat4& matrix, const Bounds& box) const;

private:
    bool HidesCorners(const Mat4& matrix, const Bounds& box) const;

    /// In cells, across and down from a corner of the picture.
    Vec2 CellPoint(Vec4 clip) const {
        return {(clip.x / clip.w * 0.5f + 0.5f) * Width, (clip.y / clip.w * 0.5f + 0.5f) * Height};
    }

    Mat4 worldToClip;
    std::array<float, Width * Height> depths{};
    bool anyBox = false;
    std::vector<Vec2> hull;
};

}  // namespace Veldra
