#pragma once

#include "platform/render/render_world.h"

namespace Veldra {

/// Draws the ground of the `Terrain` on or above its object.
class TerrainRenderer : public FrameContributor {
public:
    void Contribute(Frame& frame, const Frustum& frustum) override;
};

/// Draws the sea, lakes and rivers of the terrain that is being drawn.
class WaterRenderer : public FrameContributor {
public:
    static void Describe(Schema<WaterRenderer>& schema);

    void Contribute(Frame& frame, const Frustum&) override { frame.terrainWater = quality; }

private:
    WaterQuality quality = WaterQuality::High;
};

/// Draws a level rectangle of water around its object, where there is no terrain to hold it.
class WaterSurface : public FrameContributor {
public:
    static void Describe(Schema<WaterSurface>& schema);

    void Contribute(Frame& frame, const Frustum& frustum) override;

private:
    Vec2 size{10, 10};
    Color color{0.25f, 0.65f, 0.77f};
};

}  // namespace Veldra
