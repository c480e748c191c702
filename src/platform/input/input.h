#pragma once

#include <bitset>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/input/key.h"

namespace Veldra {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// What one finger did in this frame. Positions are screen pixels from the bottom left corner.
struct Touch {
    int64_t finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
};

/// Fingers, mouse and keyboard. The host or a test feeds it at any time; the game sees the result from the next frame.
/// A press and its release never fall into one frame, so even the quickest tap is seen as held once.
class Input : public System {
public:
    /// The finger that the left mouse button stands for while the cursor is free.
    static constexpr int64_t MouseFinger = -1;

    Input();

    void FeedTouch(int64_t finger, TouchPhase phase, Vec2 position);
    /// `button` is one of the mouse's keys.
    void FeedMouseButton(Key button, bool down, Vec2 position);
    void FeedMouseMove(Vec2 position, Vec2 delta);
    /// Notches, positive away from the player.
    void FeedWheel(float notches);
    void FeedKey(Key key, bool down);
    void FeedText(std::string_view utf8);
    /// Lets go of every finger and key without a click, as when the window loses the focus.
    void ReleaseAll();

    /// The keyboard answers false while a text field takes the typing.
    bool IsHeld(Key key) const { return Reports(key) && held[Index(key)]; }
    bool WentDown(Key key) const { return Reports(key) && wentDown[Index(key)]; }
    bool WentUp(Key key) const { return wentUp[Index(key)]; }
    /// Whether a finger is on the screen, or a key or mouse button is down.
    bool IsAnythingHeld() const { return !fingersDown.empty() || held.any(); }
    std::span<const Touch> Touches() const { return touches; }
    Vec2 MousePosition() const { return mousePosition; }
    /// Pixels moved in this frame, also while the cursor is locked.
    Vec2 MouseDelta() const { return mouseDelta; }
    float Wheel() const { return wheel; }
    /// What was typed in this frame, with '\b' for a backspace and '\n' for the enter key.
    const std::string& TypedText() const { return typedText; }

    /// A locked cursor is hidden and only looks around: it is no finger.
    bool CursorLocked() const { return cursorLocked; }
    void SetCursorLocked(bool locked);
    /// Whether the host should offer a keyboard.
    bool WantsText() const { return wantsText; }
    void SetWantsText(bool wants) { wantsText = wants; }

    Vec2 ScreenSize() const { return screenSize; }
    /// A size without area, as of a minimised window, is ignored.
    void SetScreenSize(Vec2 size);
    /// The part of the screen that no notch or rounded corner hides.
    Rect SafeArea() const { return {unsafeMin, screenSize - unsafeMax}; }
    void SetUnsafeBorders(Vec2 leftBottom, Vec2 rightTop);

    /// Raised once the frame's input is in place, before anything else runs.
    Event<> OnFrameInput;
    /// The size or the safe area changed.
    Event<> OnScreenChanged;

private:
    struct KeyChange {
        Key key;
        bool down;
    };
    using KeySet = std::bitset<static_cast<size_t>(Key::Count)>;

    static size_t Index(Key key) { return static_cast<size_t>(key); }
    bool Reports(Key key) const { return !wantsText || key >= Key::MouseLeft; }
    void BeginFrame();
    void TakeTouches();
    void TakeKeys();

    std::vector<Touch> pendingTouches, touches;
    std::vector<int64_t> fingersDown;
    std::vector<KeyChange> pendingKeys;
    KeySet held, wentDown, wentUp;
    std::string pendingText, typedText;
    Vec2 mousePosition, pendingMouseDelta, mouseDelta;
    float pendingWheel = 0, wheel = 0;
    bool cursorLocked = false;
    bool wantsText = false;
    Vec2 screenSize{1920, 1080};
    Vec2 unsafeMin, unsafeMax;
};

}  // namespace Veldra
