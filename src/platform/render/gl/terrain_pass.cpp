/*
 * Covers the field with a tree of patches whose meshes all have the same number of squares. The
 * constructor builds the whole tree with its bounds but no meshes. Each draw walks down from the
 * root, drops what is out of reach or view, and stops at patches coarse enough for their distance.
 * A mesh is built when its patch is first chosen and is kept from then on, so later changes to the
 * field would not show in it. No shader is chosen here: the caller must have one in use.
 */
#include "platform/render/gl/terrain_pass.h"

#include <bit>

#include "platform/terrain/height_field.h"
#include "platform/terrain/noise.h"

namespace Veldra {
namespace {

constexpr int SquaresPerSide = 16;
constexpr int CornersPerSide = SquaresPerSide + 1;
/// A patch gives way to its quarters when the eye is nearer than this many of its sides.
constexpr float SplitDistance = 1.1f;
/// Water hides ground that lies this deep.
constexpr float HiddenDepth = 5;

/// Tilted at random, so that even level ground shows its facets.
Vec3 FacetNormal(Vec3 a, Vec3 b, Vec3 c, Int2 cell, int half) {
    constexpr float MostTilt = 0.07f;
    const Vec3 tilt(Noise::Hash(cell.x, cell.y, half) - 0.5f, 0, Noise::Hash(cell.y, cell.x, half + 2) - 0.5f);
    return Normalized(Normalized(glm::cross(b - a, c - a)) + tilt * (2 * MostTilt));
}

/// Each corner has two vertices, one for each triangle that takes its shading from there.
uint32_t VertexIndex(Int2 corner, int half = 0) { return (corner.y * CornersPerSide + corner.x) * 2 + half; }

/// Hangs a strip from the rim, which fills the cracks towards coarser neighbours.
void AddSkirt(MeshData& mesh, float drop) {
    // Goes once round the rim, two squares at a time, so the number of squares per side has to be
    // even. Only every second corner gets a lowered copy.
    Int2 corner(0, 0);
    for (Int2 along : {Int2(1, 0), Int2(0, 1), Int2(-1, 0), Int2(0, -1)}) {
        for (int i = 0; i < SquaresPerSide; i += 2, corner += along * 2) {
            const uint32_t first = VertexIndex(corner), middle = VertexIndex(corner + along);
            const uint32_t last = VertexIndex(corner + along * 2);
            const auto lowered = static_cast<uint32_t>(mesh.vertices.size());
            for (uint32_t top : {first, last}) {
                // A copy, since adding to the vector may move what a reference points to.
                MeshVertex vertex = mesh.vertices[top];
                vertex.position.y -= drop;
                mesh.vertices.push_back(vertex);
            }
            mesh.indices.insert(mesh.indices.end(),
                                {first, middle, lowered, middle, lowered + 1, lowered, middle, last, lowered + 1});
        }
    }
}

}  // namespace

TerrainPass::TerrainPass(const HeightField& field) : field(field) {
    // Rounds up twice: 1000 cells need 63 patches a side, which become 64, so that halving the
    // step always ends at 1.
    const auto patchesPerSide = static_cast<unsigned>((field.cellsPerSide + SquaresPerSide - 1) / SquaresPerSide);
    root = MakePatch({0, 0}, static_cast<int>(std::bit_ceil(patchesPerSide)));
}

TerrainPass::Patch TerrainPass::MakePatch(Int2 firstCell, int step) const {
    const Vec3 origin = field.Vertex(firstCell.x, firstCell.y);
    Patch patch{firstCell, step, {origin, origin}};
    if (step == 1) {
        for (int z = 0; z < CornersPerSide; ++z) {
            for (int x = 0; x < CornersPerSide; ++x)
                patch.bounds.Include(field.Vertex(firstCell.x + x, firstCell.y + z));
        }
        return patch;
    }
    for (Int2 quarter : {Int2(0, 0), Int2(1, 0), Int2(0, 1), Int2(1, 1)}) {
        const Int2 cell = firstCell + quarter * (step / 2 * SquaresPerSide);
        // The root may reach past the field; quarters that start outside it are left out, so a
        // patch can have fewer than four.
        if (std::max(cell.x, cell.y) >= field.cellsPerSide) continue;
        const Bounds& bounds = patch.quarters.emplace_back(MakePatch(cell, step / 2)).bounds;
        patch.bounds.Include(bounds.min);
        patch.bounds.Include(bounds.max);
    }
    return patch;
}

MeshData TerrainPass::BuildMesh(const Patch& patch) const {
    MeshData mesh;
    const int step = patch.step;
    for (int z = 0; z < CornersPerSide; ++z) {
        for (int x = 0; x < CornersPerSide; ++x) {
            const Int2 cell = patch.firstCell + Int2(x, z) * step;
            const auto at = [&](int dx, int dz) { return field.Vertex(cell.x + dx * step, cell.y + dz * step); };
            MeshVertex vertex{.position = at(0, 0),
                              .color = Pack(field.colors[field.Index(cell.x, cell.y)].WithAlpha(0))};
            vertex.SetNormal(FacetNormal(at(0, 1), at(1, 0), at(0, 0), cell, 0));
            mesh.vertices.push_back(vertex);
            // The first vertex shades the triangle ahead of this corner, the second the one behind
            // it. Each triangle lists its shading vertex last, because flat shading takes the last
            // one by default.
            vertex.SetNormal(FacetNormal(at(0, -1), at(-1, 0), at(0, 0), cell, 1));
            mesh.vertices.push_back(vertex);
            // The last row and column only supply corners.
            if (x == SquaresPerSide || z == SquaresPerSide) continue;
            const uint32_t right = VertexIndex({x + 1, z}), ahead = VertexIndex({x, z + 1});
            mesh.indices.insert(mesh.indices.end(),
                                {ahead, right, VertexIndex({x, z}), right, ahead, VertexIndex({x + 1, z + 1}, 1)});
        }
    }
    AddSkirt(mesh, field.cellSize * static_cast<float>(step));
    return mesh;
}

void TerrainPass::Select(Patch& patch, const Frame& frame, const Frustum& frustum, float viewDistance) {
    const Vec3 eye = frame.view.position;
    const float distance = Distance(patch.bounds.ClosestPoint(eye), eye);
    if (distance > viewDistance || !frustum.Touches(patch.bounds)) return;
    // Compares the highest point, so a single peak nearer the surface keeps the whole patch.
    if (patch.bounds.max.y < field.seaLevel - HiddenDepth && eye.y > field.seaLevel) return;
    const float side = static_cast<float>(patch.step * SquaresPerSide) * field.cellSize;
    // With cells of 1 unit and a bias of 1, a patch of step 4 is 64 units wide and splits when
    // nearer than 70.4.
    if (patch.step > 1 && distance < side * SplitDistance * std::sqrt(frame.lodBias)) {
        for (Patch& quarter : patch.quarters) Select(quarter, frame, frustum, viewDistance);
        return;
    }
    if (!patch.mesh) patch.mesh = std::make_unique<GpuMesh>(BuildMesh(patch));
    selected.emplace_back(distance, patch.mesh.get());
}

void TerrainPass::Draw(const Frame& frame, const Frustum& frustum, float viewDistance, DrawStats& stats) {
    selected.clear();
    Select(root, frame, frustum, viewDistance);
    // Nearest first, so that hidden ground is never shaded.
    std::ranges::sort(selected);
    for (const auto& [distance, mesh] : selected) mesh->Draw(stats);
}

}  // namespace Veldra
