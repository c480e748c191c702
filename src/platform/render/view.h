/*
 * Turns a position, a rotation and a vertical angle into matrices, and tests spheres and boxes
 * against the four side planes taken from such a matrix.
 */
#pragma once

#include <array>

#include "platform/core/math.h"

namespace Veldra {

/// Where the world is seen from.
struct View {
    Vec3 position;
    Quat rotation;
    /// Vertical, in degrees.
    float fieldOfView = 60;

    // The inverse of the view's own transform. A conjugate undoes a rotation only while the
    // quaternion has length 1.
    Mat4 WorldToView() const { return glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position); }
    Mat4 WorldToClip(float aspect, float nearest, float farthest) const {
        return glm::perspective(glm::radians(fieldOfView), aspect, nearest, farthest) * WorldToView();
    }
    static View Between(const View& from, const View& to, float t) {
        return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
                Lerp(from.fieldOfView, to.fieldOfView, t)};
    }

    bool operator==(const View&) const = default;
};

/// The four sides of what a projection shows. Distance is left to the caller.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip) {
        const Mat4 rows = glm::transpose(worldToClip);
        // A point is within the sides when -w <= x <= w and -w <= y <= w, so each sum or
        // difference of rows is positive inwards.
        sides = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
        // Unit normals turn the plane's result into a distance, which can be compared with a
        // radius.
        for (Vec4& side : sides) side /= glm::length(Vec3(side));
    }

    bool Touches(Vec3 center, float radius) const {
        for (const Vec4& side : sides) {
            if (glm::dot(Vec3(side), center) + side.w < -radius) return false;
        }
        return true;
    }

    bool Touches(const Bounds& box) const {
        const Vec3 center = box.Center(), extents = box.Extents();
        for (const Vec4& side : sides) {
            // The right side is the box's reach along the normal: extents (1, 2, 3) and normal
            // (0.6, 0, -0.8) give 0.6 + 2.4 = 3.
            if (glm::dot(Vec3(side), center) + side.w < -glm::dot(glm::abs(Vec3(side)), extents)) return false;
        }
        return true;
    }

private:
    std::array<Vec4, 4> sides;
};

}  // namespace Veldra
