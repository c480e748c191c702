#pragma once

#include "platform/host/picture.h"

struct SDL_Window;

namespace Veldra {

struct WindowOptions {
    Int2 size{1280, 720};
    bool fullscreen = false;
    /// Draws into memory, and needs no display.
    bool offscreen = false;
};

/// The one window, with its OpenGL ES 3.0 context current for as long as it lives.
class Window {
public:
    /// Throws std::runtime_error, in words meant for the player, when there is no display or no OpenGL.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In pixels; zero while it is minimised.
    Int2 Size() const;
    /// How many pixels one unit of a mouse position is.
    float PixelDensity() const;

    /// Shows what has been drawn.
    void Present();
    /// Returns once all drawing asked for so far is done.
    void FinishDrawing();
    /// What has been drawn since the last `Present`.
    Picture ReadPicture() const;

private:
    void Close();
    [[noreturn]] void Fail(std::string_view what);

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace Veldra
