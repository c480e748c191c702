#include "driver/player_driver.h"

#include "driver/game_driver.h"
#include "platform/character/character_locomotion.h"
#include "platform/character/first_person_view.h"
#include "platform/input/input.h"
#include "platform/navigation/navigation.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"

namespace Veldra {
namespace {

constexpr float CornerRadius = 0.35f;
/// The character is stuck when it has not gained this many metres in that many seconds.
constexpr float LeastGain = 0.3f;
constexpr double Patience = 1;
constexpr double StoppingTime = 0.25;
constexpr int MaxDetours = 8;
/// How often a walk looks out for attackers, in seconds.
constexpr double LookoutPeriod = 0.5;
/// A walk that is set on more often than this gives up.
constexpr int MostFights = 40;
/// Within this many degrees of the heading, a corner is walked to straight ahead.
constexpr float AheadAngle = 45;

/// Fingers of their own, so that taps on the interface can come between.
constexpr int64_t StickFinger = 7, LookFinger = 8, AttackFinger = 9;
/// Canvas units from the middle of the joystick: beyond its rim, for full speed.
constexpr float FullTilt = 120;
/// The longest stroke of the look finger in one frame, in pixels.
constexpr float LongestStroke = 40;
/// A touch on the look pad that lasts this long, or moves this many pixels in one frame, is no tap and attacks nothing
/// when it ends.
constexpr double LongerThanATap = 0.45;
constexpr float LongerThanATapStroke = 11;
/// How close the view has to come to the point it looks at, in degrees.
constexpr float AimTolerance = 0.05f;
/// After that many strokes, as on a lift where the eyes sway with the ride, a degree is close enough.
constexpr int CloseStrokes = 12;
constexpr float LooseAimTolerance = 1;
constexpr float SteepestLook = 80;
constexpr int MostStrokes = 240;

std::string Describe(Vec3 point) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z); }

Vec2 ScreenShare(float x, float y) { return Engine::Get<Input>().ScreenSize() * Vec2(x, y); }

/// How long a player waits for the controls to come back after a cinematic or a loading screen.
constexpr double ControlsPatience = 15;

/// A point that a finger puts on the joystick's area.
Vec2 StickPoint() { return UiDriver::PointOn(UiDriver::Target("Joystick Area")); }

/// Where a finger lands on the look pad, clear of the crosshair, the buttons and any window.
Vec2 LookPadPoint() {
    for (const Vec2 share : {Vec2(0.68f, 0.55f), Vec2(0.6f, 0.7f), Vec2(0.8f, 0.7f), Vec2(0.6f, 0.35f)}) {
        const GameObject* touched = Engine::Get<UiSystem>().ObjectAt(ScreenShare(share.x, share.y));
        if (touched && touched->Name() == "Tap Zone" && touched->ActiveInHierarchy())
            return ScreenShare(share.x, share.y);
    }
    throw std::runtime_error(fmt::format("the look pad is covered: {}", fmt::join(UiDriver::ShownTexts(), " | ")));
}

/// Whether the look finger may go on there, or has to be lifted and put down again.
bool IsRoomToStroke(Vec2 point) {
    const Vec2 low = ScreenShare(0.5f, 0.12f), high = ScreenShare(0.97f, 0.9f);
    return point.x > low.x && point.y > low.y && point.x < high.x && point.y < high.y;
}

/// How far the view has to turn to the right and down to face the point.
std::pair<float, float> TurnToFace(const FirstPersonView& view, const CharacterLocomotion& character, Vec3 point) {
    const Vec3 direction = point - view.Owner().Position();
    const float pitch = glm::degrees(std::atan2(-direction.y, glm::length(Flat(direction))));
    return {DeltaAngle(character.Heading(), Yaw(direction)), Clamp(pitch, -SteepestLook, SteepestLook) - view.Pitch()};
}

/// Where a finger that is being lifted was, and forgets it; callers lift only fingers that are down.
Vec2 TakePoint(std::optional<Vec2>& point) { return std::exchange(point, std::nullopt).value_or(Vec2()); }

}  // namespace

CharacterLocomotion& PlayerDriver::Character() { return GameDriver::Find<CharacterLocomotion>(); }

void PlayerDriver::WalkTo(Vec3 place, float within, const std::function<bool()>& isDone) {
    const CharacterLocomotion& character = Character();
    const auto remaining = [&] { return glm::length(Flat(place - character.Position())); };
    // The condition may be costly, and is asked as often as a walk looks out for attackers.
    double nextLook = Time::Unscaled();
    const auto hasArrived = [&] {
        if (remaining() <= within) return true;
        if (!isDone || Time::Unscaled() < nextLook) return false;
        nextLook = Time::Unscaled() + LookoutPeriod;
        return isDone();
    };
    NavMeshPath path;
    for (int detour = 0, fights = 0; !hasArrived();) {
        if (detour > MaxDetours || fights > MostFights) {
            Tilt({});
            LiftLookFinger();
            throw std::runtime_error(fmt::format("the player is stuck at {} on the way to {}",
                                                 Describe(character.Position()), Describe(place)));
        }
        if (detour > 0) SideStep(detour % 2 == 0);
        Navigation::CalculatePath(character.Position(), place, path);
        path.corners.push_back(place);
        Leg leg = Leg::Walked;
        for (const Vec3 corner : path.corners) {
            leg = WalkStraight(corner, hasArrived);
            if (leg != Leg::Walked) break;
        }
        // A fight is no detour: the way is found afresh from where it ended.
        ++(leg == Leg::Fought ? fights : detour);
    }
    Tilt({});
    LiftLookFinger();
    game.RunFor(StoppingTime);
}

void PlayerDriver::WalkThrough(std::initializer_list<Vec3> corners) {
    for (const Vec3 corner : corners) {
        Leg leg = Leg::Fought;
        while (leg == Leg::Fought) leg = WalkStraight(corner, [] { return false; });
        if (leg == Leg::Stuck) {
            Tilt({});
            LiftLookFinger();
            throw std::runtime_error(
                fmt::format("the way from {} to {} is blocked", Describe(Character().Position()), Describe(corner)));
        }
    }
    Tilt({});
    LiftLookFinger();
    game.RunFor(StoppingTime);
}

PlayerDriver::Leg PlayerDriver::WalkStraight(Vec3 corner, const std::function<bool()>& hasArrived) {
    const CharacterLocomotion& character = Character();
    const auto offset = [&] { return Flat(corner - character.Position()); };
    float best = glm::length(offset());
    double lastGain = Time::Unscaled(), lookout = Time::Unscaled() + LookoutPeriod;
    while (glm::length(offset()) > CornerRadius && !hasArrived()) {
        if (guard.isAttacked && Time::Unscaled() >= lookout) {
            lookout = Time::Unscaled() + LookoutPeriod;
            if (guard.isAttacked()) {
                Tilt({});
                LiftLookFinger();
                guard.fightBack();
                return Leg::Fought;
            }
        }
        // The joystick leans towards the corner, sideways or back while the view is still turning to face it.
        const float offCourse = DeltaAngle(character.Heading(), Yaw(offset()));
        const bool isAhead = std::abs(offCourse) < AheadAngle;
        Tilt(isAhead ? Vec2(0, 1) : Vec2(std::sin(glm::radians(offCourse)), std::cos(glm::radians(offCourse))));
        Steer(offCourse, 0);
        if (glm::length(offset()) < best - LeastGain) {
            best = std::min(best, glm::length(offset()));
            lastGain = Time::Unscaled();
        }
        if (Time::Unscaled() - lastGain > Patience) return Leg::Stuck;
    }
    return Leg::Walked;
}

void PlayerDriver::SideStep(bool toTheRight) {
    Tilt({toTheRight ? 1 : -1, 0});
    game.RunFor(Patience / 2);
    Tilt({});
}

void PlayerDriver::Tilt(Vec2 direction) {
    Input& input = Engine::Get<Input>();
    if (direction == Vec2()) {
        if (stickAt) input.FeedTouch(StickFinger, TouchPhase::Ended, TakePoint(stickAt));
        return;
    }
    if (!stickAt) {
        (void)game.RunUntil([] { return UiDriver::IsShown("Joystick Area"); }, ControlsPatience);
        stickAt = stickCenter = StickPoint();
        input.FeedTouch(StickFinger, TouchPhase::Began, *stickAt);
        game.Step();
    }
    const Vec2 knob = stickCenter + direction * FullTilt * Canvas::ScaleFactor();
    if (knob != *stickAt) input.FeedTouch(StickFinger, TouchPhase::Moved, *(stickAt = knob));
}

bool PlayerDriver::Steer(float yaw, float pitch) {
    // Finding the character searches every scene, too slow for each frame of a walk.
    if (!steered || !steered->Owner().ActiveInHierarchy()) steered = &Character();
    Input& input = Engine::Get<Input>();
    Vec2 stroke = Vec2(yaw, -pitch) / degreesPerPixel;
    const bool whole = glm::length(stroke) <= LongestStroke;
    if (!whole) stroke = Normalized(stroke) * LongestStroke;
    // A fresh touch begins with a flick too long for a tap, overshooting a little if it must, so that lifting the
    // finger never attacks and needs no wait.
    if ((lookMayTap || !lookAt) && stroke != Vec2() && glm::length(stroke) <= LongerThanATapStroke)
        stroke = Normalized(stroke) * (LongerThanATapStroke + 1);
    if (lookAt && !IsRoomToStroke(*lookAt + stroke)) LiftLookFinger();
    if (!lookAt) {
        (void)game.RunUntil([] { return UiDriver::IsShown("Tap Zone"); }, ControlsPatience);
        lookAt = LookPadPoint();
        lookPressedAt = Time::Unscaled();
        lookMayTap = true;
        input.FeedTouch(LookFinger, TouchPhase::Began, *lookAt);
        game.Step();
    }
    const float headingBefore = steered->Heading();
    if (glm::length(stroke) > LongerThanATapStroke) lookMayTap = false;
    if (stroke != Vec2()) input.FeedTouch(LookFinger, TouchPhase::Moved, *(lookAt = *lookAt + stroke));
    game.Step();
    // Learn the sensitivity from strokes long enough to measure it by.
    const float turned = DeltaAngle(headingBefore, steered->Heading());
    if (std::abs(stroke.x) >= 3 && turned * stroke.x > 0) degreesPerPixel = turned / stroke.x;
    return whole;
}

void PlayerDriver::LiftLookFinger() {
    if (!lookAt) return;
    const double heldFor = Time::Unscaled() - lookPressedAt;
    if (lookMayTap && heldFor < LongerThanATap) game.RunFor(LongerThanATap - heldFor);
    Engine::Get<Input>().FeedTouch(LookFinger, TouchPhase::Ended, TakePoint(lookAt));
    game.Step();
}

void PlayerDriver::LookAt(Vec3 point) {
    LookAt([point] { return point; });
}

void PlayerDriver::LookAt(const std::function<Vec3()>& point) {
    const FirstPersonView& view = GameDriver::Find<FirstPersonView>();
    const CharacterLocomotion& character = Character();
    for (int stroke = 0;; ++stroke) {
        const auto [yaw, pitch] = TurnToFace(view, character, point());
        const float tolerance = stroke < CloseStrokes ? AimTolerance : LooseAimTolerance;
        if (std::abs(yaw) < tolerance && std::abs(pitch) < tolerance) break;
        if (stroke == MostStrokes) {
            LiftLookFinger();
            throw std::runtime_error(fmt::format("the view does not turn to {}", Describe(point())));
        }
        Steer(yaw, pitch);
    }
    LiftLookFinger();
    game.RunFor(3 * Time::FixedDelta);
}

void PlayerDriver::Track(const std::function<Vec3()>& aim, float reach, double seconds,
                         const std::function<bool()>& isDone) {
    const FirstPersonView& view = GameDriver::Find<FirstPersonView>();
    const CharacterLocomotion& character = Character();
    for (const double end = Time::Unscaled() + seconds; Time::Unscaled() < end && !isDone();) {
        const Vec3 point = aim();
        Tilt(glm::length(Flat(point - character.Position())) > reach ? Vec2(0, 1) : Vec2());
        const auto [yaw, pitch] = TurnToFace(view, character, point);
        Steer(yaw, pitch);
    }
    Tilt({});
}

void PlayerDriver::Circle(const std::function<Vec3()>& aim, bool toTheRight, double seconds) {
    const FirstPersonView& view = GameDriver::Find<FirstPersonView>();
    const CharacterLocomotion& character = Character();
    for (const double end = Time::Unscaled() + seconds; Time::Unscaled() < end;) {
        Tilt({toTheRight ? 1 : -1, 0});
        const auto [yaw, pitch] = TurnToFace(view, character, aim());
        Steer(yaw, pitch);
    }
    Tilt({});
}

void PlayerDriver::HoldAttack(bool held) {
    Input& input = Engine::Get<Input>();
    if (held && !attackAt) {
        input.FeedTouch(AttackFinger, TouchPhase::Began, *(attackAt = UiDriver::PointOn("Controls View/Attack")));
    } else if (!held && attackAt) {
        input.FeedTouch(AttackFinger, TouchPhase::Ended, TakePoint(attackAt));
    }
    game.Step();
}

void PlayerDriver::Jump() { game.ui.Tap("Controls View/Jump"); }

void PlayerDriver::PlaceAt(Vec3 place, float heading) {
    CharacterLocomotion& character = Character();
    character.Place(place, heading);
    if (!game.RunUntil([&] { return character.Grounded(); })) {
        throw std::runtime_error(fmt::format("the player finds no ground at {}", Describe(place)));
    }
    game.RunFor(3 * Time::FixedDelta);
}

}  // namespace Veldra
