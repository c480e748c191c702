/*
 * Answers ray, closest-point and triangle queries for two kinds of concave surface, scaled
 * triangle meshes and terrain height fields, and gives Bullet the same surfaces to collide with.
 * Both kinds share ConcaveShape, which asks Bullet for the triangles in a box and does the
 * geometry itself. Rays go triangle by triangle through NearestHit: a mesh lets Bullet's tree
 * choose the candidates, while terrain gathers them stretch by stretch along the ray. One built
 * mesh can serve many shapes of different scale, and each shape holds a share of it. A terrain
 * shape only refers to its height field, which must outlive it.
 */
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <LinearMath/btAabbUtil2.h>

#include "platform/physics/bullet/collision_shape.h"
#include "platform/physics/bullet/triangles.h"
#include "platform/terrain/height_field.h"

namespace Veldra {

// Bullet's tree shape keeps a pointer to the triangle storage beside it, so the two must live in
// one object that stays where it was built.
class CollisionMesh {
public:
    // The triangles are declared first, so they are filled before the tree is built over them.
    explicit CollisionMesh(std::span<const Vec3> corners)
        : tree(Filled(triangles, corners), /*useQuantizedAabbCompression=*/true) {}

    btBvhTriangleMeshShape& Tree() { return tree; }

private:
    static btTriangleMesh* Filled(btTriangleMesh& mesh, std::span<const Vec3> corners) {
        // Corners left over after the last whole triangle are dropped: 7 corners give two
        // triangles. Adding to i, not subtracting from the unsigned size, also keeps an empty span
        // from wrapping around.
        for (size_t i = 0; i + 2 < corners.size(); i += 3) {
            mesh.addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]), ToBullet(corners[i + 2]));
        }
        return &mesh;
    }

    btTriangleMesh triangles;
    btBvhTriangleMeshShape tree;
};

namespace {

/// Keeps the nearest of the triangles that a ray meets, from either side.
struct NearestHit {
    Ray ray;
    float maxDistance = 0;
    std::optional<ShapeHit> hit;

    // Solves for the point where the ray crosses the triangle's plane, written as triangle[0] + u
    // * edge1 + v * edge2. For corners (0,0,0), (0,0,1), (1,0,0) and a ray straight down from
    // (0.25, 2, 0.5), approach is 1, u is 0.5, v is 0.25 and the distance is 2.
    void Test(const TriangleCorners& triangle) {
        // Triangles are taken as slightly larger, so that no ray slips through the seam between two.
        constexpr float Seam = 1e-4f;
        const Vec3 edge1 = triangle[1] - triangle[0];
        const Vec3 edge2 = triangle[2] - triangle[0];
        const Vec3 normal = glm::cross(edge1, edge2);
        const float approach = -glm::dot(ray.direction, normal);
        // The ray runs along the plane, or the triangle has next to no area; the divisions below
        // would blow up. The normal is not of unit length here, so this value shrinks with the
        // triangle's area too.
        if (std::abs(approach) < 1e-10f) return;

        const Vec3 offset = ray.origin - triangle[0];
        const Vec3 swept = glm::cross(offset, ray.direction);
        const float u = glm::dot(edge2, swept) / approach;
        const float v = -glm::dot(edge1, swept) / approach;
        const float distance = glm::dot(offset, normal) / approach;
        if (u < -Seam || v < -Seam || u + v > 1 + Seam || distance < 0 || distance > maxDistance) return;
        // Lowering the limit is what keeps the nearest hit: a later triangle must be at least as
        // close to replace it.
        maxDistance = distance;
        // The normal is turned to the side that the ray comes from, whatever the winding of the
        // triangle.
        hit = ShapeHit{distance, glm::normalize(approach > 0 ? normal : -normal)};
    }
};

Vec3 ClosestOnTriangle(const TriangleCorners& triangle, Vec3 point) {
    const Vec3 normal = Normalized(glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]));
    // A triangle without area has no face to stand over, so only its edges can give the answer.
    bool overFace = normal != Vec3();
    Vec3 closest = triangle[0];
    for (int i = 0; i < 3; ++i) {
        const Vec3 edge = triangle[(i + 1) % 3] - triangle[i];
        const Vec3 offset = point - triangle[i];
        // Two equal corners make an edge without length, which would divide by zero below.
        if (edge == Vec3()) continue;
        // The point is over the face only if it lies on the inner side of all three edges.
        overFace = overFace && glm::dot(glm::cross(edge, offset), normal) >= 0;
        const Vec3 onEdge = triangle[i] + edge * Clamp01(glm::dot(offset, edge) / SqrLength(edge));
        if (SqrDistance(onEdge, point) < SqrDistance(closest, point)) closest = onEdge;
    }
    // Over the face, the point is dropped along the normal: (0.2, 3, 0.2) over a triangle in the
    // plane y = 0 gives (0.2, 0, 0.2). Elsewhere the nearest point lies on an edge.
    return overFace ? point - normal * glm::dot(point - triangle[0], normal) : closest;
}

class ConcaveShape : public CollisionShape {
public:
    // Searches boxes that double in size around the point, so that a nearby surface costs few
    // triangles. The best candidate is carried from one round to the next.
    Vec3 ClosestPoint(Vec3 point) override {
        constexpr int FirstSearchSize = 2;
        constexpr int LastSearchSize = 4096;
        std::optional<Vec3> closest;
        for (int searched = FirstSearchSize; searched <= LastSearchSize; searched *= 2) {
            const auto size = static_cast<float>(searched);
            ForEachTriangle(Bullet(), Bounds::Around(point, Vec3(size)), [&](const TriangleCorners& triangle) {
                const Vec3 candidate = ClosestOnTriangle(triangle, point);
                if (!closest || SqrDistance(candidate, point) < SqrDistance(*closest, point)) closest = candidate;
            });
            // The box reaches only size / 2 from the point, so a candidate farther off could still
            // be beaten by a triangle outside it. At size 4, one found 2.5 away is not final; the
            // next box reaches 4 and settles it.
            if (closest && Distance(*closest, point) <= size / 2) break;
        }
        return closest.value_or(Vec3());
    }

    // Triangles are added whole, three corners each, and may stick out of the region.
    void AppendTriangles(const Bounds& region, std::vector<Vec3>& corners) override {
        ForEachTriangle(Bullet(), region, [&](const TriangleCorners& triangle) {
            corners.insert(corners.end(), triangle.begin(), triangle.end());
        });
    }
};

class MeshShape final : public ConcaveShape {
public:
    // The Bullet shape is built from the member, since the parameter has been moved from by then.
    // This needs the mesh to be declared before the shape.
    MeshShape(std::shared_ptr<CollisionMesh> sharedMesh, Vec3 scale)
        : mesh(std::move(sharedMesh)), scale(scale), shape(&mesh->Tree(), ToBullet(scale)) {}

    btCollisionShape& Bullet() override { return shape; }

    std::optional<ShapeHit> Raycast(const Ray& ray, float maxDistance) override {
        NearestHit nearest{ray, maxDistance};
        TriangleVisitor visitor([&](const TriangleCorners& triangle) {
            nearest.Test({triangle[0] * scale, triangle[1] * scale, triangle[2] * scale});
        });
        // The tree knows only unscaled triangles, so the ray is divided by the scale to search it,
        // and the triangles found are scaled up before the test. Distances and normals thus come
        // out in scaled space. With scale 2 along x, a ray from x = 6 searches from 3, and a
        // triangle at 1 is tested at 2, a distance of 4. No part of the scale may be zero.
        mesh->Tree().performRaycast(&visitor, ToBullet(ray.origin / scale), ToBullet(ray.PointAt(maxDistance) / scale));
        return nearest.hit;
    }

private:
    std::shared_ptr<CollisionMesh> mesh;
    Vec3 scale;
    btScaledBvhTriangleMeshShape shape;
};

/// Shows Bullet the very triangles of a height field that are drawn.
class HeightFieldTriangles final : public btConcaveShape {
public:
    explicit HeightFieldTriangles(const HeightField& field) : field(field) {
        // Not the "custom" type: Bullet takes that one for a distance field.
        m_shapeType = FAST_CONCAVE_MESH_PROXYTYPE;
    }

    void processAllTriangles(btTriangleCallback* callback, const btVector3& min, const btVector3& max) const override {
        if (min.y() > field.maxHeight || max.y() < field.minHeight) return;
        // Cells are clamped to the grid, and a box beside the field gives an empty range. With 10
        // cells of size 2, a box from -3 to 5 visits cells 0 to 2, while one from 25 to 27 would
        // run from 12 to 9 and visits none.
        for (int z = FirstCell(min.z()); z <= LastCell(max.z()); ++z) {
            for (int x = FirstCell(min.x()); x <= LastCell(max.x()); ++x) {
                const std::array<Vec3, 6> cell = field.CellTriangles(x, z);
                for (int half = 0; half < 2; ++half) {
                    const Vec3* first = &cell[half * 3];
                    const auto [lowest, highest] = std::minmax({first[0].y, first[1].y, first[2].y});
                    if (lowest > max.y() || highest < min.y()) continue;
                    btVector3 corners[] = {ToBullet(first[0]), ToBullet(first[1]), ToBullet(first[2])};
                    // The two numbers together are different for every triangle of the field: the
                    // second half of the cell at x = 3 gets 7, and z tells the rows apart.
                    callback->processTriangle(corners, 2 * x + half, z);
                }
            }
        }
    }

    void getAabb(const btTransform& transform, btVector3& min, btVector3& max) const override {
        btTransformAabb({0, field.minHeight, 0}, {field.Size(), field.maxHeight, field.Size()}, 0, transform, min, max);
    }
    // Scaling is ignored, so the field's own measures hold and getLocalScaling keeps reporting 1.
    void setLocalScaling(const btVector3&) override {}
    const btVector3& getLocalScaling() const override { return unscaled; }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "HeightField"; }

private:
    int FirstCell(float coordinate) const { return std::max(FloorToInt(coordinate / field.cellSize), 0); }
    int LastCell(float coordinate) const {
        return std::min(FloorToInt(coordinate / field.cellSize), field.cellsPerSide - 1);
    }

    const HeightField& field;
    btVector3 unscaled{1, 1, 1};
};

class TerrainShape final : public ConcaveShape {
public:
    explicit TerrainShape(const HeightField& field) : shape(field), stride(2 * field.cellSize) {}

    btCollisionShape& Bullet() override { return shape; }

    /// Walks along the ray a stride at a time, so that the cost follows its length and not the area under it.
    std::optional<ShapeHit> Raycast(const Ray& ray, float maxDistance) override {
        constexpr float Slack = 0.01f;
        NearestHit nearest{ray, maxDistance};
        // Counted in strides: a sum of floats could stop growing on a long ray.
        for (int strides = 0; static_cast<float>(strides) * stride <= nearest.maxDistance; ++strides) {
            const float from = static_cast<float>(strides) * stride;
            const Vec3 start = ray.PointAt(from);
            const Vec3 end = ray.PointAt(std::min(from + stride, nearest.maxDistance));
            // The slack gives thickness to the box of a ray that runs along an axis, and makes
            // neighbouring stretches overlap.
            const Bounds stretch{glm::min(start, end) - Slack, glm::max(start, end) + Slack};
            // A hit lowers nearest.maxDistance, which also ends the walk. With a stride of 4, a
            // hit at 9 is found in the stretch from 8, and the next one, at 12, is no longer
            // begun.
            ForEachTriangle(shape, stretch, [&](const TriangleCorners& triangle) { nearest.Test(triangle); });
        }
        return nearest.hit;
    }

private:
    HeightFieldTriangles shape;
    float stride;
};

}  // namespace

std::shared_ptr<CollisionMesh> MakeCollisionMesh(std::span<const Vec3> corners) {
    return std::make_shared<CollisionMesh>(corners);
}

std::unique_ptr<CollisionShape> MakeMeshShape(std::shared_ptr<CollisionMesh> mesh, Vec3 scale) {
    constexpr float SmallestScale = 0.001f;
    for (int axis = 0; axis < 3; ++axis) {
        // Raises tiny scales but keeps their sign, so mirrored meshes stay mirrored: -0.0005
        // becomes -0.001 and -2 stays. MeshShape divides by this scale and relies on it not being
        // zero.
        scale[axis] = std::copysign(std::max(std::abs(scale[axis]), SmallestScale), scale[axis]);
    }
    return std::make_unique<MeshShape>(std::move(mesh), scale);
}

std::unique_ptr<CollisionShape> MakeTerrainShape(const HeightField& field) {
    return std::make_unique<TerrainShape>(field);
}

}  // namespace Veldra
