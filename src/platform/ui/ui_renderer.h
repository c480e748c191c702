#pragma once

#include <memory>

#include "platform/render/draw_stats.h"

namespace Veldra {

/// Draws the running engine's interface over the bound framebuffer, which has the screen's size. It lives within the
/// life of a window's context.
class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();

    DrawStats Draw();

private:
    struct Gpu;
    std::unique_ptr<Gpu> gpu;
};

}  // namespace Veldra
