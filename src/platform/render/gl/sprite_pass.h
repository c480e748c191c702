#pragma once

#include "platform/render/draw_stats.h"
#include "platform/render/gl/shaders.h"

namespace Veldra {

/// While it lives, what is drawn is blended over the picture, from both sides, and hides nothing drawn later.
struct TranslucentScope {
    TranslucentScope();
    ~TranslucentScope();
};

/// Draws see-through quads in one call.
class SpritePass {
public:
    SpritePass();

    void Draw(const Sprites& sprites, Shaders& shaders, DrawStats& stats);

private:
    Gl::VertexArray layout;
    Gl::Buffer vertexBuffer, indexBuffer;
};

}  // namespace Veldra
