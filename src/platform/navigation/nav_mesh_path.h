#pragma once

#include <vector>

#include "platform/core/math.h"

namespace Veldra {

enum class NavMeshPathStatus {
    Complete,
    /// Ends at the reachable point nearest to the target.
    Partial,
    /// One of the ends is nowhere near walkable ground.
    Invalid,
};

/// A walk as straight legs. Keep one and reuse it: it holds on to its memory.
struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    /// From the start to the end, both included; empty when invalid.
    std::vector<Vec3> corners;
};

}  // namespace Veldra
