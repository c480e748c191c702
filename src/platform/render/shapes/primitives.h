#pragma once

#include <array>
#include <vector>

#include "platform/render/shapes/shape.h"

namespace Veldra {

/// The bare geometry of a primitive. Corners are shared, so it stays closed when they are moved.
struct Surface {
    struct Triangle {
        /// Ordered so that cross(b - a, c - a) points outwards.
        std::array<int, 3> corners;
        /// Triangles of one polygon are shaded alike.
        int polygon = 0;
    };

    std::vector<Vec3> points;
    /// Where each point lies on the colour gradient. When empty, its height decides.
    std::vector<float> progress;
    std::vector<Triangle> triangles;
};

Surface BuildPrimitive(const Shape& shape, int detailLevel);

}  // namespace Veldra
