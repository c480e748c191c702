/*
 * Translates SDL's event queue into calls on the engine and its `Input`. Each pump first applies
 * the game's wishes for cursor and text input, then drains the queue, then turns a caught hang-up
 * into a quit request, and last passes on the window's size. The signal handler shares a single
 * flag with the pump and touches nothing else. Keys and mouse buttons without a counterpart become
 * `Key::None` and are dropped.
 */
#include "platform/host/device_events.h"

#include <csignal>

#include <SDL.h>

#include "platform/host/window.h"
#include "platform/input/input.h"

namespace Veldra {
namespace {

/// Set by the hang-up signal, and read at the next frame: a handler may do little more than this.
volatile std::sig_atomic_t hungUp = 0;

void OnHangUp(int) { hungUp = 1; }

Key KeyOf(SDL_Scancode code) {
    // Keeps the distance from the start of a run, so SDL_SCANCODE_C gives `Key::A` + 2. This needs
    // `Key` to list the letters, the digits 1 to 9 and F1 to F12 in the same unbroken order as
    // SDL.
    const auto after = [code](Key first, SDL_Scancode firstCode) {
        return Key(static_cast<int>(first) + code - firstCode);
    };
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return after(Key::A, SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return after(Key::Digit1, SDL_SCANCODE_1);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return after(Key::F1, SDL_SCANCODE_F1);
    switch (code) {
        // SDL places zero after nine, so it cannot join the run that starts at one.
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE:
        // Android's back button arrives as this scancode, and so acts as Escape.
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_GRAVE: return Key::BackQuote;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftControl;
        case SDL_SCANCODE_RCTRL: return Key::RightControl;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_RALT: return Key::RightAlt;
        default: return Key::None;
    }
}

Key KeyOfMouseButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return Key::MouseLeft;
        case SDL_BUTTON_RIGHT: return Key::MouseRight;
        case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
        default: return Key::None;
    }
}

void HandleWindowEvent(Uint8 change, Input& input) {
    Engine& engine = Engine::Current();
    switch (change) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Releases that happen while another window has the focus may not arrive here, and
            // would leave keys and fingers down.
            input.ReleaseAll();
            engine.SetFocused(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED: engine.SetPaused(true); break;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: engine.SetPaused(false); break;
        default: break;
    }
}

void HandleEvent(const SDL_Event& event, Input& input, float pixelDensity) {
    const Vec2 screen = input.ScreenSize();
    // SDL counts y downwards in window units, the engine upwards in pixels. On a screen 1080
    // pixels high with a density of 2, (100, 40) becomes (200, 1000).
    const auto mouseAt = [&](int x, int y) { return Vec2(0, screen.y) + Vec2(x, -y) * pixelDensity; };
    const auto feedFinger = [&](TouchPhase phase) {
        // SDL gives fingers as fractions of the window from the top left, so no pixel density is
        // needed: (0.25, 0.25) on 1920 x 1080 becomes (480, 810).
        input.FeedTouch(event.tfinger.fingerId, phase, Vec2(event.tfinger.x, 1 - event.tfinger.y) * screen);
    };
    switch (event.type) {
        case SDL_QUIT: Engine::Current().RequestQuit(); break;
        case SDL_APP_WILLENTERBACKGROUND: Engine::Current().SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: Engine::Current().SetPaused(false); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event, input); break;
        case SDL_FINGERDOWN: feedFinger(TouchPhase::Began); break;
        case SDL_FINGERMOTION: feedFinger(TouchPhase::Moved); break;
        case SDL_FINGERUP: feedFinger(TouchPhase::Ended); break;
        case SDL_MOUSEMOTION:
            input.FeedMouseMove(mouseAt(event.motion.x, event.motion.y), Vec2(event.motion.xrel, -event.motion.yrel));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // A button without a key is dropped whole, its position included.
            if (const Key button = KeyOfMouseButton(event.button.button); button != Key::None) {
                input.FeedMouseButton(button, event.button.state == SDL_PRESSED,
                                      mouseAt(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEWHEEL: input.FeedWheel(event.wheel.preciseY); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held backspace repeats in a text field, and nothing repeats elsewhere.
            if (const Key key = KeyOf(event.key.keysym.scancode); key != Key::None) {
                // A repeated backspace only adds to the typed text. `Input::TakeKeys` skips the
                // key change itself, as the key is already held.
                if (!event.key.repeat || key == Key::Backspace) input.FeedKey(key, event.key.state == SDL_PRESSED);
            }
            break;
        case SDL_TEXTINPUT: input.FeedText(event.text.text); break;
        default: break;
    }
}

void FollowWishes(const Input& input) {
    const SDL_bool locked = input.CursorLocked() ? SDL_TRUE : SDL_FALSE;
    // Comparing with SDL's own state lets this run at every pump and still switch only when the
    // wish has changed.
    if (SDL_GetRelativeMouseMode() != locked) SDL_SetRelativeMouseMode(locked);
    if (input.WantsText() && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!input.WantsText() && SDL_IsTextInputActive()) SDL_StopTextInput();
}

}  // namespace

// SDL turns SIGINT and SIGTERM into a quit event by itself; the hang-up is ours to catch.
QuitSignals::QuitSignals() {
    // Starting this subsystem is what installs SDL's handlers for SIGINT and SIGTERM. SDL counts
    // the starts, so the destructor must give back exactly this one.
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    struct sigaction current{};
    // Replaces nothing but the default action. If the signal is ignored or already has a handler,
    // `handlesHangUp` stays false and the destructor leaves it alone too.
    if (sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
    struct sigaction handler{};
    handler.sa_handler = OnHangUp;
    sigemptyset(&handler.sa_mask);
    handlesHangUp = sigaction(SIGHUP, &handler, nullptr) == 0;
}

QuitSignals::~QuitSignals() {
    if (handlesHangUp) signal(SIGHUP, SIG_DFL);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void PumpDeviceEvents(const Window& window) {
    Input& input = Engine::Get<Input>();
    FollowWishes(input);
    for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(event, input, window.PixelDensity());
    // The flag is not reset, so once the signal has come, each further pump asks to quit again.
    if (hungUp) Engine::Current().RequestQuit();
    // The size is read from the window at every pump, so no resize event needs handling. A
    // minimised window gives zero, which `Input` ignores.
    input.SetScreenSize(window.Size());
}

}  // namespace Veldra
