#pragma once

#include "platform/host/window.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_renderer.h"

namespace Veldra {

/// Gives the running engine a window. The engine must outlive it.
class Host {
public:
    /// Throws std::runtime_error when no window can be had.
    explicit Host(const WindowOptions& options);

    /// Runs frames at the target frame rate until the player or the game quits.
    void Run();
    /// Draws the world and the interface over it, without showing them yet.
    DrawStats DrawFrame();

    Window& GetWindow() { return window; }

private:
    Window window;
    Renderer renderer;
    UiRenderer uiRenderer;
};

}  // namespace Veldra
