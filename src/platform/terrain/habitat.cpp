/*
 * Tells where things may stand on a terrain and how they are turned there. Suits judges a point by
 * the terrain alone, while Occupancy judges it by the discs taken so far, kept in square cells so
 * that a query meets only nearby ones. IsFree reserves nothing, so a caller that uses the place
 * must call Take afterwards.
 */
#include "platform/terrain/habitat.h"

#include "platform/content/codecs.h"
#include "platform/terrain/noise.h"

namespace Veldra {
namespace {

constexpr float OccupancyCellSize = 8;

bool IsWithin(Vec2 range, float value) { return value >= range.x && value <= range.y; }

template <class Visit>
void ForCellsUnder(Vec2 center, float radius, Visit visit) {
    // Flooring, unlike truncation, keeps -1 out of cell 0; a disc at 7 with radius 2 spans cells 0
    // and 1.
    const Int2 first(glm::floor((center - radius) / OccupancyCellSize));
    const Int2 last(glm::floor((center + radius) / OccupancyCellSize));
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) visit(std::pair(x, z));
    }
}

}  // namespace

void Habitat::Describe(Schema<Habitat>& schema) {
    schema.Field(VELDRA_MEMBER(Habitat, grounds));
    schema.Field(VELDRA_MEMBER(Habitat, slope));
    schema.Field(VELDRA_MEMBER(Habitat, height));
    schema.Field(VELDRA_MEMBER(Habitat, aboveWater));
    schema.Field(VELDRA_MEMBER(Habitat, center));
    schema.Field(VELDRA_MEMBER(Habitat, radius));
    schema.Field(VELDRA_MEMBER(Habitat, clumpSize));
    schema.Field(VELDRA_MEMBER(Habitat, clumpShare));
    schema.Field(VELDRA_MEMBER(Habitat, seed));
}

bool Habitat::Suits(const HeightField& field, Vec2 point) const {
    if (radius > 0 && glm::distance(point, center) > radius) return false;
    if (std::ranges::find(grounds, field.KindAt(point.x, point.y)) == grounds.end()) return false;
    // A share of 0.4 refuses noise above -0.2; a larger share lets more ground through.
    if (clumpSize > 0 && Noise::Smooth(point, clumpSize, seed) > clumpShare * 2 - 1) return false;
    return IsWithin(height, field.HeightAt(point.x, point.y)) &&
           IsWithin(slope, Angle(field.NormalAt(point.x, point.y), Axis::Up)) &&
           IsWithin(aboveWater, -field.WaterDepthAt(point.x, point.y));
}

Quat StandOn(const HeightField& field, Vec2 point, float lean, float yaw) {
    const Vec3 up = Normalized(Lerp(Axis::Up, field.NormalAt(point.x, point.y), lean));
    // The turn by `yaw` comes first and the tilt second, so `yaw` never changes which way is up.
    return Quat(Axis::Up, up) * AngleAxis(yaw, Axis::Up);
}

bool Occupancy::IsFree(Vec2 center, float radius) const {
    const auto overlaps = [&](const Disc& disc) { return glm::distance(disc.center, center) < disc.radius + radius; };
    bool isFree = true;
    ForCellsUnder(center, radius, [&](std::pair<int, int> cell) {
        const auto found = discsByCell.find(cell);
        // Overlapping discs have a point in common and so a cell, where the earlier one is found;
        // discs that only touch leave the place free.
        if (found != discsByCell.end() && std::ranges::any_of(found->second, overlaps)) isFree = false;
    });
    return isFree;
}

void Occupancy::Take(Vec2 center, float radius) {
    ForCellsUnder(center, radius, [&](std::pair<int, int> cell) { discsByCell[cell].push_back({center, radius}); });
}

}  // namespace Veldra
