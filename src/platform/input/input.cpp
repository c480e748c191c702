/*
 * Queues whatever is fed between frames and turns it into the state of one frame. The feed methods
 * append to pending lists and sums; `BeginFrame` runs in the engine's input phase, moves them into
 * what the game reads, and then raises `OnFrameInput`. A touch or key change that cannot share the
 * frame stays queued with everything behind it, which keeps the order.
 */
#include "platform/input/input.h"

#include <utility>

namespace Veldra {

Input::Input() { Engine::Phase(FramePhase::Input).Add(this, &Input::BeginFrame); }

void Input::FeedTouch(int64_t finger, TouchPhase phase, Vec2 position) {
    const bool isDown = std::ranges::count(fingersDown, finger) > 0;
    // Drops a second start of a finger that is down, and anything else from one that is up. Moving
    // the mouse with no button pressed therefore makes no touch.
    if (isDown == (phase == TouchPhase::Began)) return;
    if (phase == TouchPhase::Began) {
        fingersDown.push_back(finger);
    } else if (phase != TouchPhase::Moved) {
        std::erase(fingersDown, finger);
    }
    pendingTouches.push_back({finger, phase, position});
}

void Input::FeedMouseButton(Key button, bool down, Vec2 position) {
    mousePosition = position;
    FeedKey(button, down);
    if (button == Key::MouseLeft && !cursorLocked) {
        FeedTouch(MouseFinger, down ? TouchPhase::Began : TouchPhase::Ended, position);
    }
}

void Input::FeedMouseMove(Vec2 position, Vec2 delta) {
    mousePosition = position;
    pendingMouseDelta += delta;
    FeedTouch(MouseFinger, TouchPhase::Moved, position);
}

void Input::FeedWheel(float notches) { pendingWheel += notches; }

void Input::FeedKey(Key key, bool down) {
    if (key == Key::None) return;
    // Text is gathered at each press fed, so a repeated backspace counts although the key is
    // already held.
    if (down && key == Key::Backspace) pendingText += '\b';
    if (down && key == Key::Enter) pendingText += '\n';
    pendingKeys.push_back({key, down});
}

void Input::FeedText(std::string_view utf8) { pendingText += utf8; }

void Input::ReleaseAll() {
    while (!fingersDown.empty()) FeedTouch(fingersDown.back(), TouchPhase::Cancelled, {});
    // Presses the game has not seen are forgotten; only keys it knows as held need a release.
    pendingKeys.clear();
    for (size_t index = 0; index < held.size(); ++index) {
        if (held[index]) FeedKey(static_cast<Key>(index), false);
    }
}

void Input::SetCursorLocked(bool locked) {
    cursorLocked = locked;
    // Ends a drag in progress, and does nothing when the mouse finger is up.
    if (locked) FeedTouch(MouseFinger, TouchPhase::Cancelled, mousePosition);
}

void Input::SetScreenSize(Vec2 size) {
    if (size.x < 1 || size.y < 1 || size == screenSize) return;
    screenSize = size;
    OnScreenChanged.Raise();
}

void Input::SetUnsafeBorders(Vec2 leftBottom, Vec2 rightTop) {
    unsafeMin = leftBottom;
    unsafeMax = rightTop;
    OnScreenChanged.Raise();
}

void Input::BeginFrame() {
    TakeTouches();
    TakeKeys();
    mouseDelta = std::exchange(pendingMouseDelta, {});
    wheel = std::exchange(pendingWheel, 0.0f);
    typedText.swap(pendingText);
    pendingText.clear();
    OnFrameInput.Raise();
}

void Input::TakeTouches() {
    touches.clear();
    auto next = pendingTouches.begin();
    for (; next != pendingTouches.end(); ++next) {
        const auto latest = std::ranges::find(touches.rbegin(), touches.rend(), next->finger, &Touch::finger);
        const bool isFirst = latest == touches.rend();
        // After a start or an end, a finger's next event waits for the next frame. Of a queued
        // Began, Moved, Ended, the first frame gets Began and the second gets Moved and Ended.
        if (!isFirst && latest->phase != TouchPhase::Moved) break;
        if (!isFirst && next->phase == TouchPhase::Moved) {
            latest->position = next->position;
        } else {
            touches.push_back(*next);
        }
    }
    pendingTouches.erase(pendingTouches.begin(), next);
}

void Input::TakeKeys() {
    wentDown.reset();
    wentUp.reset();
    auto next = pendingKeys.begin();
    for (; next != pendingKeys.end(); ++next) {
        const size_t index = Index(next->key);
        if (held[index] == next->down) continue;
        // A second change of one key waits: down, up, down takes three frames.
        if (wentDown[index] || wentUp[index]) break;
        held[index] = next->down;
        (next->down ? wentDown : wentUp).set(index);
    }
    pendingKeys.erase(pendingKeys.begin(), next);
}

}  // namespace Veldra
