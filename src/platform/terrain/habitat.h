#pragma once

#include <map>

#include "platform/terrain/height_field.h"

namespace Veldra {

template <class T>
class Schema;

/// The ground that something grows on. Each pair is a range, ends included.
struct Habitat {
    static void Describe(Schema<Habitat>& schema);

    bool Suits(const HeightField& field, Vec2 point) const;

    std::vector<GroundKind> grounds{GroundKind::Meadow, GroundKind::Forest};
    /// Degrees.
    Vec2 slope{0, 28};
    Vec2 height{-1000, 1000};
    /// How far the ground stands above the water; below 0 is in it.
    Vec2 aboveWater{0.4f, 1000};
    /// A disc to keep within; the whole terrain when the radius is 0.
    Vec2 center;
    float radius = 0;
    /// Grows in patches about this wide, which take about `clumpShare` of the ground; evenly when 0.
    float clumpSize = 0;
    float clumpShare = 0.4f;
    int seed = 0;
};

/// The rotation of something that stands at a point: upright for a `lean` of 0, square to the ground for 1.
Quat StandOn(const HeightField& field, Vec2 point, float lean, float yaw);

/// The discs of ground that things already stand on.
class Occupancy {
public:
    bool IsFree(Vec2 center, float radius) const;
    void Take(Vec2 center, float radius);

private:
    struct Disc {
        Vec2 center;
        float radius;
    };

    std::map<std::pair<int, int>, std::vector<Disc>> discsByCell;
};

}  // namespace Veldra
