/*
 * Checks the meshes that come out of JSON shape descriptions. A test hands a fragment of shapes to
 * Build, which wraps it into a content file, boots the engine with it and looks up the finished
 * model. The tests then judge the result by geometry: enclosed volume, triangle counts, normals,
 * colours and levels of detail. The last test needs no model and compares the faults reported for
 * bad content.
 */
#include "platform/render/model.h"

#include "support/engine_test.h"

namespace Veldra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string ModelOf(std::string_view shapes) {
    // Doubled braces are how fmt writes a single one; the shapes go in as an argument, so their
    // own braces stay single.
    return fmt::format(R"({{"models": [{{"name": "Thing", "shapes": [{}]}}]}})", shapes);
}

/// Negative for a shape that is inside out, and off for one with a hole.
float Volume(const MeshData& mesh) {
    // A closed mesh gives the same sum from any apex. This one lies off the shapes' faces, since a
    // missing face whose plane passed through the apex would add nothing and go unnoticed.
    const Vec3 apex(3, -2, 5);
    const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[i]].position - apex; };
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

class ModelTest : public EngineTest {
protected:
    // Boots the fixture anew at each call, so the tests finish with one model before they build
    // the next.
    const Model& Build(std::string_view shapes) {
        BootFixture(ModelOf(shapes));
        return *GameContent().Find<Model>("Thing");
    }
};

TEST_F(ModelTest, ShapesAreClosedFaceOutwardsAndHaveTheirSize) {
    // Some volumes worked out: the taper narrows a 2 m cube (8) to an edge and halves it to 4; the
    // torus holds 2 * Pi² * 2 * 0.5² = Pi²; the lathe is a cylinder of 2 Pi less a hollow of 0.25
    // Pi. The last case has 3 * 2 * 4 = 24 unit boxes, and its negative scale must not turn them
    // inside out.
    const std::pair<const char*, float> cases[] = {
        {R"({"box": [1, 2, 3]})", 6},
        {R"({"box": [1, 2, 3], "bevel": 0.02})", 6},
        {R"({"box": 2, "taper": [1, 0]})", 4},
        {R"({"wedge": [1, 2, 3]})", 3},
        {R"({"sphere": 1, "sides": 40})", 4 * Pi / 3},
        {R"({"blob": 1, "jitter": 0.001})", 2.536f},
        {R"({"torus": [2, 0.5], "sides": 40, "segments": 30})", Pi * Pi},
        {R"({"cylinder": [1, 9], "sides": 40, "bend": 60, "segments": 20})", 9 * Pi},
        {R"({"cone": [1, 3], "sides": 40})", Pi},
        {R"({"lathe": [[1, 0], [1, 2], [0.5, 2], [0.5, 1]], "sides": 40})", 1.75f * Pi},
        {R"({"extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2})", 6},
        {R"({"tube": [[0, 0, 0], [0, -3, 0]], "radius": 1, "sides": 40})", 3 * Pi},
        {R"({"shapes": [{"box": 1, "ring": [3, 4]}], "scale": [-1, 1, 1], "row": [2, 0, 2, 0], "mirror": "xz"})", 24},
    };
    // The 2 percent leave room for flat sides: a 40-sided circle has about 0.4 percent less area
    // than a round one.
    for (const auto& [shape, volume] : cases)
        EXPECT_NEAR(Volume(Build(shape).Mesh(0)), volume, volume * 0.02f) << shape;
}

TEST_F(ModelTest, EveryTriangleKeepsItsOwnShadingThoughCornersAreShared) {
    const MeshData& mesh = Build(R"({"blob": 1, "sides": 9}, {"box": 1, "bevel": 0.2})").Mesh(0);
    // Without sharing there would be as many vertices as indices.
    EXPECT_LT(mesh.vertices.size(), mesh.indices.size() / 2);
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const MeshVertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]];
        // The last corner carries the shading of the whole triangle, so the other two may belong
        // to neighbours that face elsewhere.
        const MeshVertex& last = mesh.vertices[mesh.indices[i + 2]];
        const Vec3 normal = glm::cross(b.position - a.position, last.position - a.position);
        EXPECT_LT(Angle(normal, Vec3(last.normal[0], last.normal[1], last.normal[2])), 2);
    }
}

TEST_F(ModelTest, DistantLevelsAreCoarserAndLoseSmallShapes) {
    const Model& model = Build(R"({"cylinder": [1, 4], "sides": 12}, {"sphere": 0.02, "at": [0, 5, 0]})");
    EXPECT_GT(model.Mesh(1).indices.size(), model.Mesh(2).indices.size());
    // The sphere sits at a height of 5, so a vertex above 4 would mean that it is still there.
    for (const MeshVertex& vertex : model.Mesh(1).vertices) EXPECT_LE(vertex.position.y, 4);
    // With the same first argument, a larger second one brings the finest level back.
    EXPECT_EQ(model.LevelAt(60, 1), 2);
    EXPECT_EQ(model.LevelAt(60, 10), 0);
}

TEST_F(ModelTest, FacesBuriedInAConvexPieceAreNotDrawn) {
    const auto triangles = [&](std::string_view shapes) { return Build(shapes).Mesh(0).indices.size() / 3; };
    // Two cubes face to face make one closed block, without the two squares between them.
    const MeshData& block = Build(R"({"box": 1}, {"box": 1, "at": [0, 1, 0]})").Mesh(0);
    // Two cubes have 24 triangles, and the touching squares take two from each.
    EXPECT_EQ(block.indices.size() / 3, 20);
    EXPECT_NEAR(Volume(block), 2, 0.01f);
    // A plank whose ends are sunk in posts keeps only its long sides; two equal boxes keep both their faces.
    EXPECT_EQ(triangles(R"({"box": [3, 0.3, 0.2]}, {"box": [0.4, 1, 0.4], "at": [1.5, 0, 0], "mirror": "x"})"),
              8 + 2 * 12);
    // Coinciding faces must not hide each other, or the block would have holes.
    EXPECT_EQ(triangles(R"({"box": 1}, {"box": 1})"), 24);
    // A cube inside a ball is gone, but one in the hollow of a cup, or in a bent or lumpy shape, is still seen.
    const char* ball = R"({"sphere": 1, "sides": 12})";
    EXPECT_EQ(triangles(fmt::format(R"({}, {{"box": 0.2}})", ball)), triangles(ball));
    for (const char* container : {R"({"lathe": [[1, 0], [1, 2], [0.5, 2], [0.5, 1]], "sides": 12})",
                                  R"({"cylinder": [1, 4], "bend": 60})", R"({"blob": 1.5})"}) {
        // All 12 triangles of the small box must be left.
        EXPECT_EQ(triangles(fmt::format(R"({}, {{"box": 0.2, "at": [0, 1.5, 0]}})", container)),
                  triangles(container) + 12)
            << container;
    }
}

TEST_F(ModelTest, ANestedModelCanBeRecoloured) {
    const Model& model = Build(R"({"model": {"shapes": [{"box": 1, "color": "#FF0000", "mottle": 0}]},
                                   "recolor": [["#FF0000", "#0000FF"]]})");
    // The colour is read at the triangle's last corner, as the normal is above.
    EXPECT_THAT(model.Mesh(0).vertices[model.Mesh(0).indices[2]].color, ElementsAre(0, 0, 255, 0));
}

TEST(ModelContent, FaultsAreReportedWithTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"box": 1, "colour": "#FFFFFF"})", "/shapes/0/colour: a shape has no field"},
        {R"({"box": 1, "sphere": 1})", "exactly one primitive"},
        {R"({"tube": [[0, 0, 0]]})", "at least 2 points"},
        {R"({"cone": [1, 1], "sides": 100000})", "a count from 3 to 64"},
        {R"({"box": 1, "mirror": "w"})", "axes"},
        {R"({"model": "Thing"})", "contains itself"},
    };
    // Exactly one fault is expected for each shape. The last case names "Thing", which is the very
    // model that ModelOf wraps around it.
    for (const auto& [shape, fault] : cases) {
        EXPECT_THAT(ContentErrors(ModelOf(shape)), ElementsAre(AllOf(HasSubstr("test.json"), HasSubstr(fault))));
    }
}

}  // namespace
}  // namespace Veldra
