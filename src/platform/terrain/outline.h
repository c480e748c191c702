#pragma once

#include <span>
#include <vector>

#include "platform/core/math.h"

// Geometry on the map, where a `Vec2` is (x, z).
namespace Veldra {

inline Vec2 OnMap(Vec3 point) { return {point.x, point.z}; }

/// The share of the way along a segment at which it is nearest to a point.
float NearestAlong(Vec2 from, Vec2 to, Vec2 point);
/// The distance to a closed outline: positive inside it, negative outside.
float DistanceInside(std::span<const Vec2> outline, Vec2 point);
/// A curve through all the points, in steps of about `step`.
std::vector<Vec3> CurveThrough(std::span<const Vec3> points, float step);

}  // namespace Veldra
