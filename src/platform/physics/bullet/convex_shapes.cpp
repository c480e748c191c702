/*
 * Provides boxes and upright capsules, centred on their own origin, as Bullet shapes with
 * closed-form ray and closest-point answers beside them. Each class stores the measures that it
 * also hands to Bullet, and the two have to agree. For both, a ray that starts inside reports no
 * hit. Their triangles come from one prism builder, so a capsule is only approximated there. The
 * factory functions at the end enforce the smallest sizes before anything is built.
 */
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "platform/physics/bullet/collision_shape.h"
#include "platform/physics/bullet/convert.h"

// Rays are solved exactly here: Bullet approaches convex shapes by steps, which is too rough to stand on.
namespace Veldra {
namespace {

constexpr float SmallestExtent = 0.001f;
constexpr float Parallel = 1e-8f;

/// Appends the sides and ends of an upright prism over an outline that runs clockwise seen from above.
void AppendPrism(std::span<const Vec3> outline, float halfHeight, std::vector<Vec3>& corners) {
    const Vec3 rise = Axis::Up * halfHeight;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec3 a = outline[i];
        const Vec3 b = outline[(i + 1) % outline.size()];
        corners.insert(corners.end(), {a - rise, b - rise, b + rise, a - rise, b + rise, a + rise});
        // The ends are fans around corner 0. The first and last edges touch that corner and would
        // add triangles without area. Four corners give 8 side and 4 end triangles. A fan fits
        // only a convex outline.
        if (i == 0 || i + 1 == outline.size()) continue;
        corners.insert(corners.end(), {outline[0] + rise, a + rise, b + rise, outline[0] - rise, b - rise, a - rise});
    }
}

/// Where a ray from outside first comes within `radius` of the origin. `direction` need not be of unit length.
std::optional<float> EnterRadius(Vec3 origin, Vec3 direction, float radius) {
    const float speedSquared = SqrLength(direction);
    // A vertical ray has no direction left once it is flattened; the capsule then leaves the
    // answer to its caps.
    if (speedSquared < Parallel) return std::nullopt;
    const float nearest = -glm::dot(origin, direction) / speedSquared;
    const float inside = radius * radius - SqrLength(origin + direction * nearest);
    if (inside < 0) return std::nullopt;
    // Steps back from the nearest approach to the point of entry: from 5 away, heading straight at
    // a radius of 1, it is 5 - 1 = 4. The result counts in lengths of `direction`, so a distance
    // found with a flattened direction also holds for the full ray.
    const float distance = nearest - std::sqrt(inside / speedSquared);
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

class BoxShape final : public CollisionShape {
public:
    explicit BoxShape(Vec3 halfExtents) : half(halfExtents), shape(ToBullet(halfExtents)) {}

    btCollisionShape& Bullet() override { return shape; }

    std::optional<ShapeHit> Raycast(const Ray& ray, float maxDistance) override {
        // The ray is inside the box between the last near side it passes and the first far side.
        // Starting at -1 leaves the entry negative if every near side lies behind the origin.
        ShapeHit entry{.distance = -1};
        float exit = maxDistance;
        for (int axis = 0; axis < 3; ++axis) {
            // A ray along this pair of sides never crosses them: it is between them all the way or
            // misses the box.
            if (std::abs(ray.direction[axis]) < Parallel) {
                if (std::abs(ray.origin[axis]) > half[axis]) return std::nullopt;
                continue;
            }
            const float nearSide = ray.direction[axis] > 0 ? -1.0f : 1.0f;
            const float nearDistance = (nearSide * half[axis] - ray.origin[axis]) / ray.direction[axis];
            exit = std::min(exit, (-nearSide * half[axis] - ray.origin[axis]) / ray.direction[axis]);
            if (nearDistance > entry.distance) {
                // Replacing the whole hit clears the normal set by an earlier axis. With half
                // extents of 1, a ray from (-3, 0.5, 0) along +x enters at 2 with the normal (-1,
                // 0, 0).
                entry = {.distance = nearDistance};
                entry.normal[axis] = nearSide;
            }
        }
        // `exit` began at maxDistance, so this also rejects a box that is too far away.
        if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
        return entry;
    }

    Vec3 ClosestPoint(Vec3 point) override { return glm::clamp(point, -half, half); }

    void AppendTriangles(const Bounds&, std::vector<Vec3>& corners) override {
        const Vec3 outline[] = {{-half.x, 0, -half.z}, {-half.x, 0, half.z}, {half.x, 0, half.z}, {half.x, 0, -half.z}};
        AppendPrism(outline, half.y, corners);
    }

private:
    Vec3 half;
    btBoxShape shape;
};

class CapsuleShape final : public CollisionShape {
public:
    // Bullet wants the full length between the centres of the caps, without the caps themselves.
    CapsuleShape(float radius, float halfSegment)
        : radius(radius), halfSegment(halfSegment), shape(radius, 2 * halfSegment) {}

    btCollisionShape& Bullet() override { return shape; }

    std::optional<ShapeHit> Raycast(const Ray& ray, float maxDistance) override {
        if (Distance(ray.origin, OnSegment(ray.origin)) < radius) return std::nullopt;
        std::optional<float> distance = EnterRadius(Flat(ray.origin), Flat(ray.direction), radius);
        // EnterRadius saw an endless cylinder; a hit above or below the segment is not on the
        // capsule's side.
        if (distance && std::abs(ray.PointAt(*distance).y) > halfSegment) distance.reset();
        // The caps are tested as whole spheres. The halves inside the capsule do no harm, because
        // a ray from outside cannot reach them before the surface.
        for (const float capHeight : {-halfSegment, halfSegment}) {
            const auto toCap = EnterRadius(ray.origin - Axis::Up * capHeight, ray.direction, radius);
            if (toCap && (!distance || *toCap < *distance)) distance = toCap;
        }
        if (!distance || *distance > maxDistance) return std::nullopt;
        const Vec3 point = ray.PointAt(*distance);
        return ShapeHit{*distance, Normalized(point - OnSegment(point))};
    }

    Vec3 ClosestPoint(Vec3 point) override { return MoveTowards(OnSegment(point), point, radius); }

    void AppendTriangles(const Bounds&, std::vector<Vec3>& corners) override {
        std::array<Vec3, 8> outline;
        for (size_t i = 0; i < outline.size(); ++i) {
            // Eight corners, 45 degrees apart, lie on the radius, so the flat sides cut slightly
            // inside the round one. The flat ends reach the full height of the caps.
            outline[i] = AngleAxis(360.0f * i / outline.size(), Axis::Up) * Axis::Forward * radius;
        }
        AppendPrism(outline, halfSegment + radius, corners);
    }

    std::unique_ptr<CollisionShape> ConvexCopy() override { return MakeCapsuleShape(radius, halfSegment); }

private:
    Vec3 OnSegment(Vec3 point) const { return Axis::Up * Clamp(point.y, -halfSegment, halfSegment); }

    float radius;
    float halfSegment;
    btCapsuleShape shape;
};

}  // namespace

std::unique_ptr<CollisionShape> MakeBoxShape(Vec3 halfExtents) {
    return std::make_unique<BoxShape>(glm::max(halfExtents, SmallestExtent));
}

std::unique_ptr<CollisionShape> MakeCapsuleShape(float radius, float halfSegment) {
    // A negative segment, from a capsule lower than it is wide, becomes zero, which makes a
    // sphere.
    return std::make_unique<CapsuleShape>(std::max(radius, SmallestExtent), std::max(halfSegment, 0.0f));
}

}  // namespace Veldra
