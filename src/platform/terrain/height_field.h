#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace Veldra {

enum class GroundKind : std::uint8_t { Sand, Meadow, Forest, Swamp, Highland, Cliff, Path, Clearing };

/// The surface of the sea, a lake or a river. It reaches under its banks, which hide its rim.
struct WaterBody {
    std::string name;
    Color color;
    /// Three corners each, in world space, clockwise seen from above.
    std::vector<Vec3> triangles;
    Bounds bounds;

    /// The height of the surface over a point, or nothing beyond the rim.
    std::optional<float> LevelAt(float x, float z) const;
};

/// The ground of a world: a square grid of heights from the origin along +X and +Z, with its waters.
/// Each cell is two triangles, split along the diagonal from (x + 1, z) to (x, z + 1).
struct HeightField {
    int cellsPerSide = 0;
    float cellSize = 1;
    float minHeight = 0, maxHeight = 0;
    float seaLevel = 0;
    /// One entry for each vertex, at `Index(x, z)`.
    std::vector<float> heights;
    std::vector<GroundKind> kinds;
    std::vector<Color> colors;
    /// The sea comes first, and reaches far beyond the grid.
    std::vector<WaterBody> waters;

    int VerticesPerSide() const { return cellsPerSide + 1; }
    float Size() const { return static_cast<float>(cellsPerSide) * cellSize; }
    /// Coordinates beyond the grid name the nearest vertex of its edge.
    int Index(int x, int z) const {
        return std::clamp(x, 0, cellsPerSide) + std::clamp(z, 0, cellsPerSide) * VerticesPerSide();
    }
    Vec3 Vertex(int x, int z) const { return {x * cellSize, heights[Index(x, z)], z * cellSize}; }
    /// The corners of a cell's two triangles, clockwise seen from above.
    std::array<Vec3, 6> CellTriangles(int x, int z) const;

    /// The height of the very triangle that is drawn and collided with.
    float HeightAt(float x, float z) const;
    Vec3 NormalAt(float x, float z) const;
    GroundKind KindAt(float x, float z) const { return kinds[NearestIndex(x, z)]; }
    Color ColorAt(float x, float z) const { return colors[NearestIndex(x, z)]; }
    /// The highest water surface at a point, also where it lies under the ground.
    float WaterLevelAt(float x, float z) const;
    /// Negative on dry land: how far the ground stands above the water.
    float WaterDepthAt(float x, float z) const { return WaterLevelAt(x, z) - HeightAt(x, z); }

    int NearestIndex(float x, float z) const { return Index(RoundToInt(x / cellSize), RoundToInt(z / cellSize)); }
};

}  // namespace Veldra
