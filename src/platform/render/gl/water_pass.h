#pragma once

#include "platform/render/gl/meshes.h"
#include "platform/render/gl/shaders.h"

namespace Veldra {

/// Draws the waters of a terrain, paler where they are shallow and foaming at the shore, and loose sheets of water.
class WaterPass {
public:
    WaterPass();

    void SetTerrain(const HeightField& field);
    void Draw(const Frame& frame, Shaders& shaders, DrawStats& stats);

private:
    GpuMesh terrainWaters, sheet;
    Gl::Texture groundHeight;
    std::vector<Instance> sheets;
};

}  // namespace Veldra
