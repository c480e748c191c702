#pragma once

#include <span>
#include <vector>

#include "platform/ui/drawing/affine.h"
#include "platform/ui/drawing/atlas.h"

namespace Veldra {

/// The points p with dot(normal, p) >= distance.
struct HalfPlane {
    Vec2 normal;
    float distance = 0;
};

/// The whole interface as textured triangles in screen pixels, back to front. Clipping is done here, on the triangles,
/// so only a change of atlas page ends a batch.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Pixel color;
    };
    struct Batch {
        int page, firstVertex, vertexCount;
    };
    /// How the quads that follow are placed and coloured.
    struct Brush {
        Affine toScreen;
        Rect screenClip;
        float opacity = 1;
        /// In local space: only what lies in all of them is drawn.
        std::span<const HalfPlane> cuts;
    };

    void Clear();
    /// `uv` runs from the quad's bottom left to its top right corner.
    void AddQuad(const Brush& brush, const Rect& quad, int page, const Rect& uv, Color bottom, Color top);

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

}  // namespace Veldra
