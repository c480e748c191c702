#pragma once

#include <functional>
#include <memory>

#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/tween/ease.h"

namespace Veldra {

class GameObject;

namespace Detail {
struct TweenState;
}

enum class LoopType { Restart, Yoyo };

/// Names a running tween or sequence. It first moves in the tween phase after it was made, so it can be set up by
/// chained calls. An empty handle, or one whose tween has ended, does nothing.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<Detail::TweenState> state) : state(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    /// Waits once, before the first loop.
    Tween SetDelay(float seconds) const;
    /// Each leg of a yoyo counts as a loop.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Makes it go on while the game is paused.
    Tween SetUnscaled(bool unscaled = true) const;

    /// Called when it reaches its end while `owner` exists; never when it is killed.
    template <class Owner, class Operation>
    Tween OnComplete(Owner* owner, Operation operation) const {
        return OnComplete(Listener<>(owner, std::move(operation)));
    }
    Tween OnComplete(Listener<> listener) const;

    /// Hands a tween just made over to this sequence, to play after what it already holds.
    Tween Append(const Tween& step) const;
    Tween AppendInterval(float seconds) const;

    bool IsActive() const;
    /// Stops it where it is.
    void Kill() const;

private:
    std::weak_ptr<Detail::TweenState> state;
};

/// Every tween has a target: it ends when the target is destroyed, and `Kill` finds it by that target. Unless told
/// otherwise it runs on game time with `DefaultEase`.
namespace Tweens {

/// Calls `begin` once, when the delay is over, and then `apply` with the eased progress from 0 to 1.
Tween Progress(const Object* target, float duration, std::function<void(float)> apply,
               std::function<void()> begin = {});

template <class T>
T Blend(const T& from, const T& to, float progress) {
    if (progress == 1) return to;
    if constexpr (std::same_as<T, Quat>) {
        return glm::slerp(from, to, progress);
    } else {
        return from + (to - from) * progress;
    }
}

/// Takes a number, vector, colour or rotation from what `get` answers when the tween begins to `end`.
template <class T, std::invocable Getter, std::invocable<T> Setter>
Tween To(const Object* target, Getter get, Setter set, T end, float duration) {
    const auto start = std::make_shared<T>();
    return Progress(
        target, duration, [start, end, set](float progress) { set(Blend(*start, end, progress)); },
        [start, get] { *start = get(); });
}

/// The same for a property of the target: `Tweens::To(*image, &Image::Fill, &Image::SetFill, 1, 0.5f)`.
template <class Target, class Getter, class Setter>
Tween To(Target& target, Getter get, Setter set, const std::remove_cvref_t<std::invoke_result_t<Getter, Target&>>& end,
         float duration) {
    return To(
        &target, [&target, get] { return std::invoke(get, target); },
        [&target, set](const decltype(end)& value) { std::invoke(set, target, value); }, end, duration);
}

Tween Move(GameObject& object, Vec3 position, float duration);
Tween LocalMove(GameObject& object, Vec3 localPosition, float duration);
/// Changes the local height and leaves the other two coordinates alone.
Tween LocalMoveY(GameObject& object, float height, float duration);
/// Turns the short way round.
Tween Rotate(GameObject& object, Quat rotation, float duration);
Tween LocalRotate(GameObject& object, Quat localRotation, float duration);
Tween Scale(GameObject& object, Vec3 localScale, float duration);

/// An empty sequence, to be filled with `Append`. Its steps follow its time base.
Tween Sequence(const Object* target);

/// Stops the target's tweens where they are. An object and its components are different targets.
void Kill(const Object* target);
bool IsTweening(const Object* target);

}  // namespace Tweens
}  // namespace Veldra
