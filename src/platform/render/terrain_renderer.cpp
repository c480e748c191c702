#include "platform/render/terrain_renderer.h"

#include "platform/terrain/terrain.h"

namespace Veldra {

VELDRA_TYPE(TerrainRenderer);
VELDRA_TYPE(WaterRenderer);
VELDRA_TYPE(WaterSurface);

void TerrainRenderer::Contribute(Frame& frame, const Frustum&) {
    if (const auto* terrain = Owner().GetComponentInParent<Terrain>()) frame.terrain = &terrain->Field();
}

void WaterRenderer::Describe(Schema<WaterRenderer>& schema) { schema.Field("quality", &WaterRenderer::quality); }

void WaterSurface::Describe(Schema<WaterSurface>& schema) {
    schema.Field("size", &WaterSurface::size);
    schema.Field("color", &WaterSurface::color);
}

void WaterSurface::Contribute(Frame& frame, const Frustum&) {
    frame.waterSheets.push_back({glm::scale(Owner().WorldMatrix(), Vec3(size.x, 1, size.y)), color});
}

}  // namespace Veldra
