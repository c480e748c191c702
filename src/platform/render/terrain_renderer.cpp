/*
 * Registers three frame contributors, describes the content fields of the two water types, and
 * writes the terrain's field and flat water sheets into the frame.
 */
#include "platform/render/terrain_renderer.h"

#include "platform/terrain/terrain.h"

namespace Veldra {

VELDRA_TYPE(TerrainRenderer);
VELDRA_TYPE(WaterRenderer);
VELDRA_TYPE(WaterSurface);

void TerrainRenderer::Contribute(Frame& frame, const Frustum&) {
    if (const auto* terrain = Owner().GetComponentInParent<Terrain>()) frame.terrain = &terrain->Field();
}

void WaterRenderer::Describe(Schema<WaterRenderer>& schema) { schema.Field(VELDRA_MEMBER(WaterRenderer, quality)); }

void WaterSurface::Describe(Schema<WaterSurface>& schema) {
    schema.Field(VELDRA_MEMBER(WaterSurface, size));
    schema.Field(VELDRA_MEMBER(WaterSurface, color));
}

void WaterSurface::Contribute(Frame& frame, const Frustum&) {
    // The size applies before the object's own transform: 10 by 4 scales by (10, 1, 4).
    frame.waterSheets.push_back({glm::scale(Owner().WorldMatrix(), Vec3(size.x, 1, size.y)), color});
}

}  // namespace Veldra
