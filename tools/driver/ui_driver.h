#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/key.h"

namespace Veldra {

class Component;
class GameDriver;
class GameObject;

/// Works the interface as a player does: with touches that go through the real input, and frames in between. It throws
/// when a player could not reach the target because it is hidden, covered or off the screen.
class UiDriver {
public:
    /// An object of the interface, a component on one, or the name of an active one; "A/B" is B somewhere below A.
    /// Of several with that name it is the frontmost.
    struct Target {
        Target(GameObject& object) : object(object) {}
        Target(const Component& component);
        Target(std::string_view path);
        Target(const char* path) : Target(std::string_view(path)) {}

        GameObject& object;
    };

    explicit UiDriver(GameDriver& game) : game(game) {}

    /// These scroll the target into view first.
    void Tap(Target target);
    void Hold(Target target, double seconds);
    /// Rests on `from` long enough to pick it up, then carries it over.
    void Drag(Target from, Target to);
    /// A quick stroke from the middle of the target, in canvas units.
    void Swipe(Target target, Vec2 offset);
    void Type(std::string_view text);
    void PressKey(Key key);

    /// One step of a gesture, then a frame. Points are screen pixels.
    void Press(Vec2 point, int finger = 0);
    void MoveTo(Vec2 point, int finger = 0);
    void Release(Vec2 point, int finger = 0);
    void TapAt(Vec2 point);

    /// Where a finger reaches the target.
    static Vec2 PointOn(Target target);
    static bool IsShown(std::string_view path);
    /// The text of the first active label on or below the target.
    static std::string TextOf(Target target);
    /// Every text on the screen, back to front.
    static std::vector<std::string> ShownTexts();
    /// The faults that `AuditInterface` finds at 4:3, 16:9 and 21:9, and with `covers` the `CoveredTexts` too.
    static std::vector<std::string> Audit(bool covers = false);

private:
    void Stroke(Vec2 from, Vec2 to, double restSeconds);

    GameDriver& game;
};

}  // namespace Veldra
