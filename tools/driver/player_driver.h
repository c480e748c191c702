#pragma once

#include <functional>
#include <optional>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Veldra {

class CharacterLocomotion;
class GameDriver;

/// Moves the player's character through the world as a player does on a phone: a finger on the joystick walks, a
/// second finger dragged over the look pad turns and tilts the view, and the buttons jump. Everything goes through the
/// same touches that a real screen feeds in.
class PlayerDriver {
public:
    explicit PlayerDriver(GameDriver& game) : game(game) {}

    static CharacterLocomotion& Character();

    /// Walks, wades and swims along a navigation path until no farther than `within` metres from the place, seen from
    /// above, or until the condition, asked every half second, holds. Throws, saying where, if the character gets
    /// stuck.
    void WalkTo(Vec3 place, float within = 1, const std::function<bool()>& isDone = {});
    /// Walks in straight lines, for places too tight for path finding. Throws if something is in the way.
    void WalkThrough(std::initializer_list<Vec3> corners);
    /// Turns the view to a point by dragging over the look pad, and waits until the crosshair has seen it.
    void LookAt(Vec3 point);
    /// The same for a point that may move, as on a lift.
    void LookAt(const std::function<Vec3()>& point);
    /// Keeps the crosshair on a point that may move, and walks up to within `reach` of it, for that long or until the
    /// condition holds.
    void Track(
        const std::function<Vec3()>& aim, float reach, double seconds,
        const std::function<bool()>& isDone = [] { return false; });
    /// Keeps the crosshair on a point that may move, and steps sideways around it for that long.
    void Circle(const std::function<Vec3()>& aim, bool toTheRight, double seconds);
    /// Puts a finger on the attack button, or lifts it.
    void HoldAttack(bool held);
    /// Taps the jump button.
    void Jump();
    /// Skips the walk: puts the character down and waits until it stands.
    void PlaceAt(Vec3 place, float heading = 0);

    /// What a walk does when something sets on the player. `isAttacked` is asked every half second of a walk; when it
    /// answers yes, every finger is lifted for `fightBack`, and the walk then finds its way on from wherever the fight
    /// left the player.
    struct Guard {
        std::function<bool()> isAttacked;
        std::function<void()> fightBack;
    };
    Guard guard;

private:
    enum class Leg { Walked, Stuck, Fought };

    /// Stuck when the character stops getting closer.
    Leg WalkStraight(Vec3 corner, const std::function<bool()>& hasArrived);
    void SideStep(bool toTheRight);

    /// Holds the joystick finger that far towards the rim, in shares of full tilt; zero lifts it.
    void Tilt(Vec2 direction);
    /// Turns by that many degrees to the right and down, by one frame's stroke of the look finger at most. Answers
    /// whether the stroke went the whole way.
    bool Steer(float yaw, float pitch);
    /// Lifts the look finger, late enough that the look pad takes it for no tap.
    void LiftLookFinger();

    GameDriver& game;
    Ref<CharacterLocomotion> steered;
    std::optional<Vec2> stickAt, lookAt, attackAt;
    /// Where the joystick finger came down.
    Vec2 stickCenter;
    double lookPressedAt = 0;
    bool lookMayTap = false;
    /// How far the view turns for a pixel of stroke; learnt from each stroke, as the look sensitivity is a setting.
    float degreesPerPixel = 0.16f;
};

}  // namespace Veldra
