#pragma once

#include <memory>

#include "platform/render/gl/meshes.h"
#include "platform/render/gl/shaders.h"

namespace Veldra {

/// Draws a height field as a tree of square patches: the farther away, the larger and coarser.
class TerrainPass {
public:
    explicit TerrainPass(const HeightField& field);

    const HeightField& Field() const { return field; }
    void Draw(const Frame& frame, const Frustum& frustum, float viewDistance, DrawStats& stats);

private:
    struct Patch {
        Int2 firstCell;
        /// How many cells of the field one of its squares spans.
        int step = 1;
        Bounds bounds;
        std::vector<Patch> quarters;
        std::unique_ptr<GpuMesh> mesh;
    };

    Patch MakePatch(Int2 firstCell, int step) const;
    MeshData BuildMesh(const Patch& patch) const;
    void Select(Patch& patch, const Frame& frame, const Frustum& frustum, float viewDistance);

    const HeightField& field;
    Patch root;
    std::vector<std::pair<float, const GpuMesh*>> selected;
};

}  // namespace Veldra
