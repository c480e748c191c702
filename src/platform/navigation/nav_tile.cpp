/*
 * Turns the triangles in and around one square of the world into a block of Detour data. Build
 * drives the steps: Recast fills a grid of height spans, cells where the walker does not fit are
 * removed, and the rest is traced into outlines, polygons and height detail, then packed. Extent
 * takes its horizontal range from Surroundings, so the grid and the space reported to callers
 * agree. A failed step and a tile without walkable ground both end in an empty result.
 */
#include "platform/navigation/nav_tile.h"

#include <memory>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace Veldra::NavTile {
namespace {

constexpr float CellHeight = 0.1f;
constexpr int RadiusCells = 1;
// Without this margin, a wall just outside the tile would not narrow the ground inside it. The
// grid is 64 + 2 * 4 = 72 cells a side, or 28.8 metres.
constexpr int BorderCells = RadiusCells + 3;
constexpr int GridCells = CellsPerSide + 2 * BorderCells;
// Rounded by hand, as std::lround is not constexpr; both heights are positive, where adding a half rounds right.
// NOLINTBEGIN(bugprone-incorrect-roundings)
constexpr int HeightCells = static_cast<int>(WalkerHeight / CellHeight + 0.5f);
constexpr int ClimbCells = static_cast<int>(WalkerClimb / CellHeight + 0.5f);
// NOLINTEND(bugprone-incorrect-roundings)
/// Smaller islands, such as the top of a barrel, are dropped.
constexpr int MinRegionCells = 24;
// Counted in cells, like the edge length below: outlines may stray by 0.48 metres, and wall edges
// are split beyond 12.8. The detail values are in world units instead.
constexpr float MaxOutlineError = 1.2f;
constexpr int MaxEdgeCells = 32;
constexpr float DetailSpacing = 3, DetailError = 0.25f;
constexpr float VerticalReach = 10000;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Bounds Extent(Int2 tile, const NavGeometry& geometry) {
    // Starts inverted, so that the first corner sets both ends.
    float low = VerticalReach, high = -VerticalReach;
    const auto include = [&](const std::vector<Vec3>& corners) {
        for (const Vec3& corner : corners) {
            low = std::min(low, corner.y);
            high = std::max(high, corner.y);
        }
    };
    include(geometry.surfaces);
    for (const auto& solid : geometry.solids) include(solid);
    Bounds bounds = Surroundings(tile);
    // Whole metres, so that neighbouring tiles round heights alike.
    bounds.min.y = std::floor(low) - 1;
    // The top needs no rounding, because cells are counted up from the bottom. With a lowest
    // corner at 3.27 the bottom is 2, and a neighbour's at -0.4 gives -2: 40 whole cells apart, so
    // both grids line up.
    bounds.max.y = high + 1;
    return bounds;
}

void Rasterize(rcContext& context, const std::vector<Vec3>& corners, rcHeightfield& field) {
    const float minUpness = std::cos(glm::radians(WalkerSlope));
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Vec3 &a = corners[i], &b = corners[i + 1], &c = corners[i + 2];
        // The absolute value makes winding irrelevant, but also marks undersides as walkable. At
        // 46 degrees the limit is about 0.69.
        const bool walkable = std::abs(Normalized(glm::cross(b - a, c - a)).y) >= minUpness;
        rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, field, ClimbCells);
    }
}

/// Adds a convex shape as one span in each column, from its underside to its top.
void RasterizeSolid(rcContext& context, const std::vector<Vec3>& corners, rcHeightfield& field) {
    // A scratch grid with the bounds and cell sizes of `field`, so that columns and span heights
    // carry over unchanged.
    rcHeightfield shell;
    rcCreateHeightfield(&context, shell, GridCells, GridCells, field.bmin, field.bmax, CellSize, CellHeight);
    Rasterize(context, corners, shell);
    for (int column = 0; column < GridCells * GridCells; ++column) {
        const rcSpan* bottom = shell.spans[column];
        if (!bottom) continue;
        const rcSpan* top = bottom;
        while (top->next) top = top->next;
        // Only the topmost span decides whether the shape can be walked on, which discards the
        // mark on its underside. The merge threshold of 1 keeps a steep top from taking over the
        // walkable mark of ground more than a cell below it.
        rcAddSpan(&context, field, column % GridCells, column / GridCells, bottom->smin, top->smax, top->area, 1);
    }
}

bool FindWalkableCells(rcContext& context, Int2 tile, const NavGeometry& geometry, rcCompactHeightfield& cells) {
    const Bounds bounds = Extent(tile, geometry);
    rcHeightfield field;
    if (!rcCreateHeightfield(&context, field, GridCells, GridCells, &bounds.min.x, &bounds.max.x, CellSize,
                             CellHeight)) {
        return false;
    }
    Rasterize(context, geometry.surfaces, field);
    for (const auto& solid : geometry.solids) RasterizeSolid(context, solid, field);
    // This filter can mark low steps as walkable again, so it must run before the headroom filter,
    // which then clears those with too little space above.
    rcFilterLowHangingWalkableObstacles(&context, ClimbCells, field);
    rcFilterWalkableLowHeightSpans(&context, HeightCells, field);
    // Erosion must come before the regions, which are built from the cells it leaves. Cells in the
    // border get no walkable region, so they shape the tile without becoming part of it.
    return rcBuildCompactHeightfield(&context, HeightCells, ClimbCells, field, cells) &&
           rcErodeWalkableArea(&context, RadiusCells, cells) &&
           rcBuildLayerRegions(&context, cells, BorderCells, MinRegionCells);
}

std::vector<unsigned char> Pack(Int2 tile, rcPolyMesh& mesh, const rcPolyMeshDetail& detail) {
    constexpr unsigned short Walkable = 1;
    // Recast leaves the flags at zero, and Detour's default filter rejects polygons without a
    // flag.
    std::fill_n(mesh.flags, mesh.npolys, Walkable);
    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = mesh.flags;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    params.walkableHeight = WalkerHeight;
    params.walkableRadius = RadiusCells * CellSize;
    params.walkableClimb = WalkerClimb;
    params.tileX = tile.x;
    params.tileY = tile.y;
    // These bounds are those of the tile itself, as Recast has already taken the border off when
    // building the outlines.
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    params.cs = CellSize;
    params.ch = CellHeight;
    // Without a tree of its polygons' bounds, every search for the nearest polygon reads the whole tile: in a dense
    // wood, hundreds of polygons for each agent's step.
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return {};
    std::vector<unsigned char> bytes(data, data + size);
    // Detour allocated the block, so its own function must free it once the bytes are copied.
    dtFree(data);
    return bytes;
}

}  // namespace

// Rounds down rather than towards zero: x = -0.1 belongs to tile -1, not 0.
Int2 At(Vec3 point) { return {FloorToInt(point.x / Size), FloorToInt(point.z / Size)}; }

Bounds Surroundings(Int2 tile) {
    // Tile (1, 0) spans x from 25.6 to 51.2, and with the margin of 1.6 from 24 to 52.8.
    const Vec2 min = Vec2(tile) * Size - BorderCells * CellSize;
    const Vec2 max = min + GridCells * CellSize;
    return {{min.x, -VerticalReach, min.y}, {max.x, VerticalReach, max.y}};
}

std::vector<unsigned char> Build(Int2 tile, const NavGeometry& geometry) {
    if (geometry.surfaces.empty() && geometry.solids.empty()) return {};
    rcContext context(false);
    const Owned<rcCompactHeightfield> cells(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // Each step reads what the one before it made, and the chain stops at the first failure. The
    // polygon count is checked because a mesh can be built successfully and still be empty.
    const bool built = FindWalkableCells(context, tile, geometry, *cells) &&
                       rcBuildContours(&context, *cells, MaxOutlineError, MaxEdgeCells, *outlines) &&
                       rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *mesh) && mesh->npolys > 0 &&
                       rcBuildPolyMeshDetail(&context, *mesh, *cells, DetailSpacing, DetailError, *detail);
    return built ? Pack(tile, *mesh, *detail) : std::vector<unsigned char>();
}

}  // namespace Veldra::NavTile
