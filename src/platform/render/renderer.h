#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/render/draw_stats.h"

namespace Veldra {

struct Frame;

/// Draws the world with OpenGL. It lives within the life of a window's context.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws the frame at `resolution` and stretches it over the window. Without a frame the window goes black.
    /// Leaves the window bound, with depth test, culling and blending off.
    DrawStats Draw(const Frame* frame, Int2 resolution, Int2 windowSize);

private:
    class Passes;
    std::unique_ptr<Passes> passes;
};

}  // namespace Veldra
