/*
 * Draws a list of quads, four vertices each, with a single indexed call. The indices are the same
 * for every list, so they are built once and only the vertices are uploaded for a draw.
 */
#include "platform/render/gl/sprite_pass.h"

namespace Veldra {
namespace {

// Four vertices each make 32768, so the highest index, 32767, fits in 16 bits. Quads beyond this
// count are not drawn.
constexpr int MostQuads = 8192;
constexpr std::array QuadCorners{0, 1, 2, 0, 2, 3};

}  // namespace

TranslucentScope::TranslucentScope() {
    glEnable(GL_BLEND);
    // Colours must already be multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
}

TranslucentScope::~TranslucentScope() {
    // Sets fixed values, not those from before, so scopes must not be nested.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

SpritePass::SpritePass() {
    std::vector<uint16_t> indices;
    for (int quad = 0; quad < MostQuads; ++quad) {
        for (int corner : QuadCorners) indices.push_back(static_cast<uint16_t>(quad * 4 + corner));
    }
    // The layout records the index buffer, so it has to be bound first.
    glBindVertexArray(layout);
    Gl::Upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices, GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    Gl::Attribute(0, 3, GL_FLOAT, sizeof(SpriteVertex), offsetof(SpriteVertex, position));
    Gl::Attribute(1, 2, GL_FLOAT, sizeof(SpriteVertex), offsetof(SpriteVertex, falloff));
    Gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(SpriteVertex), offsetof(SpriteVertex, color));
}

void SpritePass::Draw(const Sprites& sprites, Shaders& shaders, DrawStats& stats) {
    const int quads = std::min(static_cast<int>(sprites.vertices.size() / 4), MostQuads);
    if (quads == 0) return;
    const TranslucentScope translucent;
    shaders.Use(Shader::Sprite);
    glBindVertexArray(layout);
    Gl::Upload(GL_ARRAY_BUFFER, vertexBuffer, sprites.vertices);
    glDrawElements(GL_TRIANGLES, quads * static_cast<int>(QuadCorners.size()), GL_UNSIGNED_SHORT, nullptr);
    stats.CountDraw(quads * 2);
}

}  // namespace Veldra
