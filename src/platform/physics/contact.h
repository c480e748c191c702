#pragma once

#include "platform/core/math.h"

namespace Veldra {

/// A place and a turn, without scale.
struct RigidPose {
    Vec3 position;
    Quat rotation;

    Vec3 ToWorld(Vec3 point) const { return position + rotation * point; }
    Vec3 ToLocal(Vec3 point) const { return glm::conjugate(rotation) * (point - position); }
    Vec3 DirectionToLocal(Vec3 direction) const { return glm::conjugate(rotation) * direction; }
};

/// How something overlaps a collider: moving it `depth` along `normal` frees it.
struct Contact {
    Vec3 normal;
    float depth = 0;
};

}  // namespace Veldra
