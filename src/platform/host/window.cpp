/*
 * Owns the SDL window and its OpenGL ES context. Construction sets memory limits and hints before
 * it starts the video subsystem, and the context's attributes before it creates the window,
 * because each is read at the step that follows. Failing to get a display, window or context ends
 * in `Fail`, which cleans up and throws.
 */
#include "platform/host/window.h"

#include <stdexcept>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

namespace Veldra {
namespace {

/// Software drawing allocates and frees large blocks for every call; handing them back to the system each time more
/// than doubles the cost of a frame.
void KeepFreedMemory() {
    constexpr int Mebibyte = 1 << 20;
    // Blocks below 32 MiB now come from the heap instead of a mapping of their own, and the heap
    // keeps up to 64 MiB free at its top.
    mallopt(M_MMAP_THRESHOLD, 32 * Mebibyte);
    mallopt(M_TRIM_THRESHOLD, 64 * Mebibyte);
}

/// Without a display SDL quietly falls back to a driver that shows nothing.
bool FellBackToNoDisplay() {
    // Call this only once the video subsystem runs: before that SDL returns a null name, which a
    // string_view cannot take.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment was asked for, so it is no fallback.
    return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy");
}

void AskForOpenGlEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

}  // namespace

Window::Window(const WindowOptions& options) {
    KeepFreedMemory();
    // Fingers and the mouse are both read; neither must also pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Without this, SDL swallows the click that gives the window the focus.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (options.offscreen) {
        // This priority wins even over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    if (!options.offscreen && FellBackToNoDisplay()) {
        // Starting SDL succeeded, so a message left over from it would only confuse the player.
        SDL_ClearError();
        Fail("There is no display to open a window on");
    }

    AskForOpenGlEs3();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window = SDL_CreateWindow("Veldra", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y,
                              flags);
    if (window) context = SDL_GL_CreateContext(window);
    // Covers a failed window too, since `context` is then still null.
    if (!context) Fail("OpenGL ES 3.0 is not available");
    SDL_GL_SetSwapInterval(1);
    // On desktops SDL begins with text input on; `PumpDeviceEvents` turns it on again when the
    // game wants text.
    SDL_StopTextInput();
}

Window::~Window() { Close(); }

// Also undoes a half-finished construction, hence the null checks. The context goes before the
// window it belongs to.
void Window::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Fail(std::string_view what) {
    // The reason is copied first, as closing may change SDL's message. `Close` must be called here
    // because a constructor that throws does not get its destructor run.
    const std::string reason = SDL_GetError();
    Close();
    throw std::runtime_error(reason.empty() ? fmt::format("{}.", what) : fmt::format("{} ({}).", what, reason));
}

Int2 Window::Size() const {
    Int2 size;
    if (!(SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED)) SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

float Window::PixelDensity() const {
    int width = 0;
    SDL_GetWindowSize(window, &width, nullptr);
    // A window 1280 units wide with 2560 pixels gives 2.
    return width > 0 ? static_cast<float>(Size().x) / static_cast<float>(width) : 1;
}

void Window::Present() { SDL_GL_SwapWindow(window); }

void Window::FinishDrawing() { glFinish(); }

Picture Window::ReadPicture() const {
    Picture picture(Size());
    glReadPixels(0, 0, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // OpenGL returns the bottom row first. With 5 rows, 0 swaps with 4 and 1 with 3, and the
    // middle one stays.
    for (int y = 0; y < picture.size.y / 2; ++y) {
        PackedColor* row = &picture.At(0, y);
        std::swap_ranges(row, row + picture.size.x, &picture.At(0, picture.size.y - 1 - y));
    }
    return picture;
}

}  // namespace Veldra
