#pragma once

#include <vector>

#include "platform/render/atmosphere.h"
#include "platform/render/draw_grid.h"
#include "platform/render/mesh_data.h"

namespace Veldra {

struct HeightField;

enum class WaterQuality { Low, High };

struct PointLight {
    Vec3 position;
    float range = 0;
    Color color;

    bool operator==(const PointLight&) const = default;
};

/// A corner of a see-through quad: a particle, a piece of a line, a raindrop, a star.
struct SpriteVertex {
    Vec3 position;
    /// The quad fades out where this is 1 or more from zero.
    Vec2 falloff;
    /// Multiplied by its alpha already; an alpha of 0 adds light.
    PackedColor color;

    bool operator==(const SpriteVertex&) const = default;
};

/// Quads that are blended over the picture in the order they were added.
struct Sprites {
    std::vector<SpriteVertex> vertices;

    void Add(Vec3 center, Vec3 halfRight, Vec3 halfUp, Color premultiplied, float softness = 0) {
        const PackedColor color = Pack(premultiplied);
        for (Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            vertices.push_back({center + halfRight * corner.x + halfUp * corner.y, corner * softness, color});
        }
    }

    /// A strip between two points that turns its face to the eye.
    void AddStreak(Vec3 from, Vec3 to, float width, Vec3 eye, Color premultiplied) {
        const Vec3 across = Normalized(glm::cross(to - from, from - eye)) * (width / 2);
        Add((from + to) * 0.5f, across, (to - from) * 0.5f, premultiplied);
    }

    bool operator==(const Sprites&) const = default;
};

/// A level rectangle of water away from any terrain, such as a pool in a cave.
struct WaterSheet {
    Mat4 matrix;
    Color color;

    bool operator==(const WaterSheet&) const = default;
};

/// All that the renderer needs to know for one picture of the world: two equal frames make the same picture.
struct Frame {
    static constexpr size_t MostLights = 4;

    View view;
    /// Seconds; drives wind, waves and rain.
    float time = 0;
    Atmosphere atmosphere;
    float lodBias = 1;
    /// Draws every model at this level of detail, to inspect it.
    std::optional<int> forcedLevel;
    bool shadows = false;
    int textureMipLimit = 0;
    bool showsFirstPerson = true;

    const DrawGrid* items = nullptr;
    /// How often `items` had changed when the frame was built.
    uint64_t itemChanges = 0;
    const HeightField* terrain = nullptr;
    /// How the terrain's waters are drawn, if they are.
    std::optional<WaterQuality> terrainWater;
    std::vector<WaterSheet> waterSheets;
    std::vector<PointLight> lights;
    Sprites sprites, firstPersonSprites;

    bool operator==(const Frame&) const = default;
};

}  // namespace Veldra
