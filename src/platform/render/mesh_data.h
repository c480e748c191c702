#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/core/math.h"

namespace Veldra {

/// One flat-shaded triangle, seen from the side that cross(b - a, c - a) points to.
struct Face {
    std::array<Vec3, 3> corners;
    Color color;
    float glow = 0;
    bool tinted = true;
    /// Thin enough for light to come through, like a leaf.
    bool thin = false;
    /// Faces of one piece, such as one copy of a primitive, share this number within a model.
    uint32_t piece = 0;
};

using PackedColor = std::array<uint8_t, 4>;
PackedColor Pack(Color color);

/// A corner as the GPU reads it. A triangle takes everything but position and sway from its last corner.
struct MeshVertex {
    static constexpr float NormalScale = 127;
    static constexpr float SwayStepsPerMetre = 255;

    Vec3 position;
    std::array<int8_t, 4> normal{};
    /// The fourth byte is the glow.
    PackedColor color{};
    uint8_t tinted = 0;
    uint8_t sway = 0;
    std::array<uint8_t, 2> padding{};

    void SetNormal(Vec3 direction) {
        direction *= NormalScale;
        normal = {static_cast<int8_t>(direction.x), static_cast<int8_t>(direction.y), static_cast<int8_t>(direction.z)};
    }
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;

    /// Shares corners as far as flat shading allows: about one vertex a triangle instead of three.
    static MeshData FromFaces(std::span<const Face> faces);
};

/// The box around all corners; an empty one at the origin when there are none.
Bounds BoundsOf(std::span<const Face> faces);

}  // namespace Veldra
