/*
 * Measures how far a point lies inside or outside a polygon on the map, and rounds a line of 3D
 * points into a curve. The signed distance combines the nearest edge with an even-odd count of
 * crossings.
 */
#include "platform/terrain/outline.h"

#include <limits>

namespace Veldra {

float NearestAlong(Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 segment = to - from;
    const float sqrLength = glm::dot(segment, segment);
    // A segment of no length has no direction to project on, so its start stands for it.
    return sqrLength > 0 ? Clamp01(glm::dot(point - from, segment) / sqrLength) : 0;
}

float DistanceInside(std::span<const Vec2> outline, Vec2 point) {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        nearest = std::min(nearest, glm::distance(point, Lerp(from, to, NearestAlong(from, to, point))));
        // Counting only one end as above makes a corner level with the point count once, and skips
        // level edges, which would divide by zero below.
        if ((from.y > point.y) == (to.y > point.y)) continue;
        const float crossing = from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y);
        if (point.x < crossing) inside = !inside;
    }
    return inside ? nearest : -nearest;
}

std::vector<Vec3> CurveThrough(std::span<const Vec3> points, float step) {
    std::vector<Vec3> curve;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 from = points[i], to = points[i + 1];
        const float length = Distance(from, to);
        // Each tangent follows the line between a point's neighbours; at either end of the list
        // the point stands in for the missing one.
        const Vec3 leaving = Normalized(to - points[i > 0 ? i - 1 : i]) * length;
        const Vec3 arriving = Normalized(points[std::min(i + 2, points.size() - 1)] - from) * length;
        const int steps = std::max(1, RoundToInt(length / step));
        // Stops short of `to`, which the next segment adds as its own start; the last point is
        // added after the loop.
        for (int k = 0; k < steps; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(steps);
            Vec3 point = Lerp(from, to, t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * t * (1 - t);
            // Heights stay linear: a river must not overshoot and run uphill.
            point.y = Lerp(from.y, to.y, t);
            curve.push_back(point);
        }
    }
    if (!points.empty()) curve.push_back(points.back());
    return curve;
}

}  // namespace Veldra
