/*
 * Answers queries for height, normal and water level by finding the triangle under a point.
 * HeightAt and NormalAt share FacetAt, whose split of a cell must stay the one in CellTriangles,
 * or heights would differ from the triangles handed out. WaterLevelAt starts from the sea level
 * and lets higher waters raise it.
 */
#include "platform/terrain/height_field.h"

namespace Veldra {
namespace {

/// The ground triangle under a point, as the height there and the rise per metre along X and Z.
struct Facet {
    float height;
    Vec2 gradient;
};

Facet FacetAt(const HeightField& field, float x, float z) {
    const Vec2 inCells = glm::clamp(Vec2(x, z), 0.0f, field.Size()) / field.cellSize;
    // A point on the far edge stays in the last cell, with a `within` of 1 there.
    const Int2 cell = glm::min(Int2(inCells), field.cellsPerSide - 1);
    const Vec2 within = inCells - Vec2(cell);
    const float east = field.heights[field.Index(cell.x + 1, cell.y)];
    const float north = field.heights[field.Index(cell.x, cell.y + 1)];
    // On this side of the diagonal, corners of 2, 4 to the east and 6 to the north give 2 + 0.25 *
    // 2 + 0.5 * 4 = 4.5 at (0.25, 0.5).
    if (within.x + within.y <= 1) {
        const float corner = field.heights[field.Index(cell.x, cell.y)];
        const Vec2 rise(east - corner, north - corner);
        return {corner + glm::dot(rise, within), rise / field.cellSize};
    }
    const float corner = field.heights[field.Index(cell.x + 1, cell.y + 1)];
    const Vec2 rise(corner - north, corner - east);
    // The far corner is the origin here, so `within - 1` is zero or negative and steps back from
    // it.
    return {corner + glm::dot(rise, within - 1.0f), rise / field.cellSize};
}

/// Twice the signed area, seen from above, of the triangle that an edge makes with a point.
float EdgeArea(const Vec3& from, const Vec3& to, float x, float z) {
    return (to.z - from.z) * (x - from.x) - (to.x - from.x) * (z - from.z);
}

}  // namespace

std::optional<float> WaterBody::LevelAt(float x, float z) const {
    if (x < bounds.min.x || x > bounds.max.x || z < bounds.min.z || z > bounds.max.z) return std::nullopt;
    for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
        const Vec3 &a = triangles[first], &b = triangles[first + 1], &c = triangles[first + 2];
        const float weightA = EdgeArea(b, c, x, z);
        if (weightA < 0) continue;
        const float weightB = EdgeArea(c, a, x, z);
        const float weightC = EdgeArea(a, b, x, z);
        const float total = weightA + weightB + weightC;
        // Points on an edge count as inside; a triangle without area is passed over, which also
        // keeps the division below from zero.
        if (weightB < 0 || weightC < 0 || total <= 0) continue;
        return a.y + ((b.y - a.y) * weightB + (c.y - a.y) * weightC) / total;
    }
    return std::nullopt;
}

std::array<Vec3, 6> HeightField::CellTriangles(int x, int z) const {
    const Vec3 east = Vertex(x + 1, z), north = Vertex(x, z + 1);
    return {Vertex(x, z), north, east, east, north, Vertex(x + 1, z + 1)};
}

float HeightField::HeightAt(float x, float z) const { return FacetAt(*this, x, z).height; }

Vec3 HeightField::NormalAt(float x, float z) const {
    const Vec2 gradient = FacetAt(*this, x, z).gradient;
    return glm::normalize(Vec3(-gradient.x, 1, -gradient.y));
}

float HeightField::WaterLevelAt(float x, float z) const {
    float level = seaLevel;
    for (const WaterBody& water : waters) {
        // A body whose top is no higher than the level so far cannot raise it, so its triangles
        // are not searched.
        if (water.bounds.max.y > level) level = std::max(level, water.LevelAt(x, z).value_or(level));
    }
    return level;
}

}  // namespace Veldra
