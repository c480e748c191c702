/*
 * Draws water as translucent geometry: first the terrain's own water triangles, then loose sheets
 * as instances of one unit square. SetTerrain uploads both the water mesh and the ground heights,
 * so it must run before a frame that shows terrain water, and again once the terrain changes. Draw
 * switches groundMapping between the two kinds, since both share one shader.
 */
#include "platform/render/gl/water_pass.h"

#include "platform/render/gl/sprite_pass.h"
#include "platform/terrain/height_field.h"

namespace Veldra {
namespace {

constexpr float SheetDepth = 2.5f;

MeshData UnitSquare() {
    const Vec3 a(-0.5f, 0, -0.5f), b(-0.5f, 0, 0.5f), c(0.5f, 0, 0.5f), d(0.5f, 0, -0.5f);
    return MeshData::FromFaces(std::array{Face{{a, b, c}}, Face{{a, c, d}}});
}

}  // namespace

WaterPass::WaterPass() : sheet(UnitSquare()) {}

void WaterPass::SetTerrain(const HeightField& field) {
    std::vector<Face> faces;
    for (const WaterBody& water : field.waters) {
        for (size_t i = 0; i + 2 < water.triangles.size(); i += 3) {
            faces.push_back({{water.triangles[i], water.triangles[i + 1], water.triangles[i + 2]}, water.color});
        }
    }
    terrainWaters.Upload(MeshData::FromFaces(faces), GL_STATIC_DRAW);
    // Bound first, because glTexImage2D fills whichever texture is bound.
    Gl::BindSmoothTexture(Shaders::GroundHeightUnit, groundHeight);
    const int side = field.VerticesPerSide();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R16F, side, side, 0, GL_RED, GL_FLOAT, field.heights.data());
}

void WaterPass::Draw(const Frame& frame, Shaders& shaders, DrawStats& stats) {
    const bool terrainIsWet = frame.terrain && frame.terrainWater;
    if (!terrainIsWet && frame.waterSheets.empty()) return;
    const TranslucentScope translucent;
    const Gl::Program& program = shaders.Use(Shader::Water, {.waves = frame.terrainWater != WaterQuality::Low});
    const GLint groundMapping = program.Uniform("groundMapping");
    Gl::BindSmoothTexture(Shaders::GroundHeightUnit, groundHeight);
    if (terrainIsWet) {
        const float texel = 1.0f / static_cast<float>(frame.terrain->VerticesPerSide());
        // Scale and offset that take metres to texel centres: with 5 vertices a side and cells of
        // 2, 4 metres gives 4 * 0.1 + 0.1 = 0.5, the middle of the third texel.
        glUniform3f(groundMapping, texel / frame.terrain->cellSize, texel / 2, 0);
        terrainWaters.Draw(stats);
    }
    if (frame.waterSheets.empty()) return;
    sheets.clear();
    for (const WaterSheet& water : frame.waterSheets) sheets.emplace_back(water.matrix, water.color);
    // A scale of zero drops the position, and the third number gives a fixed depth instead.
    glUniform3f(groundMapping, 0, 0, SheetDepth);
    sheet.Draw(sheets, stats);
}

}  // namespace Veldra
