/*
 * Builds a model's geometry from its shapes when first asked, and chooses a level of detail by
 * distance. Finalize must come first, because it cuts models that contain themselves before
 * anything follows the nesting. Measured gives the bounds and radius, on which the level
 * distances, the smallest shapes kept and the sway all rest. Each result is made once and kept, so
 * the shapes must not change afterwards.
 */
#include "platform/render/model.h"

#include "platform/render/shapes/shape_builder.h"

namespace Veldra {
namespace {

/// Distances grow with a thing's radius: metres for a point, and metres more for each metre of radius.
struct Reach {
    float base, perRadius;

    float For(float radius) const { return base + perRadius * radius; }
};

// With a radius of 2, level 1 starts at 12 + 4 * 2 = 20 metres and level 2 at 24 + 10 * 2 = 44.
constexpr std::array<Reach, Model::LevelCount> LevelStarts{{{0, 0}, {12, 4}, {24, 10}}};
constexpr Reach UsualDrawDistance{20, 45};
/// Shapes that look smaller than this (in radians) where a level starts are left out of it.
constexpr float SmallestAngle = 0.007f;

}  // namespace

VELDRA_ASSET(Model, "models", "model");

void Model::Describe(Schema<Model>& schema) {
    schema.Field(VELDRA_MEMBER(Model, shapes)).Required();
    schema.Field(VELDRA_MEMBER(Model, far));
    schema.Field(VELDRA_MEMBER(Model, sway));
    schema.Field(VELDRA_MEMBER(Model, drawDistance));
    schema.Field(VELDRA_MEMBER(Model, occluderAt));
    schema.Field(VELDRA_MEMBER(Model, occluderSize));
}

void Model::Finalize(ContentCheck& check) {
    BreakCycles(shapes, check);
    BreakCycles(far, check);
    const bool solid = glm::all(glm::greaterThan(occluderSize, Vec3(0)));
    if (occluderSize != Vec3(0) && !solid) check.Error(*this, "an occluder needs a size above zero every way");
    if (solid && sway != 0) check.Error(*this, "a model that sways can hide nothing for certain");
    // Left empty after either error above, so Occludes answers false for a box that is flat or may
    // sway aside.
    occluder = solid && sway == 0 ? Bounds::Around(occluderAt, occluderSize) : Bounds();
}

// Goes down through groups of shapes as well, since a nested model may sit at any depth among the
// members.
void Model::BreakCycles(std::vector<Shape>& nested, ContentCheck& check) {
    for (Shape& shape : nested) {
        if (shape.model && !check.FinalizeFirst(*shape.model)) {
            check.Error(*this, fmt::format("the model \"{}\" contains itself", shape.model->Name()));
            // Other checks may still measure this model, and must not go round in circles.
            shape.model = nullptr;
        }
        BreakCycles(shape.members, check);
    }
}

const Model::Measures& Model::Measured() const {
    return measures.Get([this] {
        const Bounds bounds = BoundsOf(BuildFaces(shapes, {}));
        return Measures{bounds, glm::length(bounds.Extents())};
    });
}

const std::vector<Vec3>& Model::Triangles() const {
    return triangles.Get([this] {
        std::vector<Vec3> corners;
        for (const Face& face : BuildFaces(shapes, {})) {
            if (!face.thin) corners.insert(corners.end(), face.corners.begin(), face.corners.end());
        }
        return corners;
    });
}

const MeshData& Model::Mesh(int level) const {
    return meshes[level].Get([&] { return BuildMesh(level); });
}

// Asks for the mesh, which in turn asks for the measures. Each has its own guard, and the chain
// must stay one-way: a result that asked for itself would wait on itself.
const Bounds& Model::MeshBounds(int level) const {
    return meshBounds[level].Get([&] {
        const std::vector<MeshVertex>& vertices = Mesh(level).vertices;
        if (vertices.empty()) return LocalBounds();
        Bounds bounds{vertices[0].position, vertices[0].position};
        for (const MeshVertex& vertex : vertices) bounds.Include(vertex.position);
        return bounds;
    });
}

MeshData Model::BuildMesh(int level) const {
    // Compared by address, to learn which of the two lists ShapesAt chose.
    const bool standIn = &ShapesAt(level) == &far;
    // The limit is the size that looks 0.007 radians wide where the level starts: 44 * 0.007,
    // about 0.31 metres, for level 2 at a radius of 2. Level 0 starts at 0 and so leaves nothing
    // out.
    std::vector<Face> faces = BuildFaces(ShapesAt(level), {standIn ? 0 : level, LevelStart(level, 1) * SmallestAngle});
    // When every shape is below the limit, builds again without one, so that a small model does
    // not vanish.
    if (faces.empty()) faces = BuildFaces(shapes, {level});
    DropBuriedFaces(faces);
    MeshData mesh = MeshData::FromFaces(faces);
    for (MeshVertex& vertex : mesh.vertices) {
        // Measured from y = 0, not from the lowest corner. Squaring keeps the foot still: with a
        // sway of 1, halfway up gives 0.25 * 255, stored as 63.
        const float height = InverseLerp(0, LocalBounds().max.y, vertex.position.y);
        vertex.sway = static_cast<uint8_t>(Clamp01(sway * height * height) * MeshVertex::SwayStepsPerMetre);
    }
    return mesh;
}

const std::vector<Shape>& Model::ShapesAt(int level) const {
    return level == LevelCount - 1 && !far.empty() ? far : shapes;
}

float Model::LevelStart(int level, float scale) const { return LevelStarts[level].For(Radius() * scale); }

int Model::LevelAt(float distance, float scale) const {
    // Walks from the coarsest level towards the finest: with a radius of 2, 30 metres is short of
    // 44 but not of 20, so level 1.
    int level = LevelCount - 1;
    while (level > 0 && distance < LevelStart(level, scale)) --level;
    return level;
}

// A distance set on the model holds as it is, whatever the scale; only the usual one grows with
// size.
float Model::DrawDistance(float scale) const {
    return drawDistance > 0 ? drawDistance : UsualDrawDistance.For(Radius() * scale);
}

}  // namespace Veldra
