/*
 * Drives the engine: each turn of the loop pumps device events, steps the engine by the measured
 * time, draws, presents and sleeps until the next frame is due. The world is drawn first, possibly
 * at a lower resolution than the window's, and the interface over it. While the window has no area
 * nothing is drawn, but the engine keeps stepping at a low rate.
 */
#include "platform/host/host.h"

#include <chrono>
#include <thread>

#include <SDL.h>

#include "platform/host/device_events.h"
#include "platform/input/input.h"
#include "platform/render/render_settings.h"
#include "platform/render/render_world.h"

namespace Veldra {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr int UnseenFrameRate = 10;

// Can lower the resolution but not raise it. In a 1920 x 1080 window a wish for 1000 x 540 is off
// by 43200, more than the 1080 allowed, so the width becomes 1920 * 540 / 1080 = 960.
Int2 WorldResolution(Int2 windowSize) {
    const Int2 wanted = Engine::Get<RenderSettings>().resolution;
    if (wanted.y <= 0 || wanted.y >= windowSize.y) return windowSize;
    // Within a pixel of the window's proportions is the same shape.
    const bool sameShape = std::abs(wanted.x * windowSize.y - windowSize.x * wanted.y) <= windowSize.y;
    const int width = sameShape ? wanted.x : windowSize.x * wanted.y / windowSize.y;
    return {std::clamp(width, 1, windowSize.x), wanted.y};
}

}  // namespace

Host::Host(const WindowOptions& options) : window(options) {
    Engine::Get<Input>().SetScreenSize(window.Size());
    if (!options.offscreen) Engine::Get<RenderSettings>().systemMemoryMb = SDL_GetSystemRAM();
}

void Host::Run() {
    Engine& engine = Engine::Current();
    Clock::time_point lastFrame = Clock::now(), due = lastFrame;
    bool shownPicture = false;
    while (true) {
        PumpDeviceEvents(window);
        if (engine.QuitRequested()) return;
        const Clock::time_point now = Clock::now();
        // The exchange yields the previous frame's start and stores this one's, so drawing and
        // sleeping count towards the step.
        engine.Step(Duration(now - std::exchange(lastFrame, now)).count());

        const bool seen = window.Size().x > 0 && window.Size().y > 0;
        if (seen) {
            DrawFrame();
            window.Present();
            // Tells in the log how long a launch kept the player looking at nothing.
            if (!std::exchange(shownPicture, true)) Log::Info("The first picture is on the screen");
        }
        const int frameRate = seen ? Engine::Get<RenderSettings>().targetFrameRate : UnseenFrameRate;
        // A rate of zero or less skips the sleep and leaves the pace to `Present`.
        if (frameRate <= 0) continue;
        // A late frame is not made up for by hurrying the next ones.
        due = std::max(due + std::chrono::duration_cast<Clock::duration>(Duration(1.0 / frameRate)), Clock::now());
        // `due` advances from its own last value, not from the moment of waking, so small
        // oversleeps do not add up.
        std::this_thread::sleep_until(due);
    }
}

DrawStats Host::DrawFrame() {
    const Int2 size = window.Size();
    // Also keeps the division below from meeting a height of zero.
    if (size.x <= 0 || size.y <= 0) return {};
    const Frame* frame = Engine::Get<RenderWorld>().BuildFrame(static_cast<float>(size.x) / static_cast<float>(size.y));
    const DrawStats world = renderer.Draw(frame, WorldResolution(size), size);
    const DrawStats interface = uiRenderer.Draw();
    return {world.drawCalls + interface.drawCalls, world.triangles + interface.triangles};
}

}  // namespace Veldra
