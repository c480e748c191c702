#pragma once

#include "platform/core/math.h"

namespace Veldra {

/// Scaling, turning and moving in the plane.
struct Affine {
    glm::mat2 linear{1};
    Vec2 origin;

    Vec2 operator()(Vec2 point) const { return linear * point + origin; }
    Affine operator*(const Affine& inner) const { return {linear * inner.linear, (*this)(inner.origin)}; }

    /// The point that lands on `point`; zero when everything is flattened.
    Vec2 Inverse(Vec2 point) const { return IsFlat() ? Vec2() : glm::inverse(linear) * (point - origin); }
    bool IsFlat() const { return std::abs(glm::determinant(linear)) < 1e-10f; }
    bool IsUpright() const { return linear[0].y == 0 && linear[1].x == 0; }

    /// The smallest upright rectangle around the transformed one.
    Rect Enclose(const Rect& rect) const {
        const Vec2 center = (*this)(rect.Center());
        const Vec2 half = rect.Size() * 0.5f;
        const Vec2 extents = glm::abs(linear[0]) * half.x + glm::abs(linear[1]) * half.y;
        return {center - extents, center + extents};
    }
};

}  // namespace Veldra
