/*
 * Moves values over time. In the tween phase a system adds the frame's time to the top-level
 * tweens; each turns its time into a loop and a progress, and hands the eased progress to its
 * callback. A sequence is a tween that seeks other tweens as its steps, so those leave the
 * system's list. Handles refer to the state weakly, while the list or the parent sequence owns it.
 * Killing only sets a flag, and the system drops the tween once it has walked the list.
 */
#include "platform/tween/tween.h"

#include <limits>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"

namespace Veldra {

/// A tween is a function of its own time, so a sequence can loop by simply setting its steps' times.
struct Detail::TweenState {
    // Negative, so that even a tween without delay or length is neither begun nor complete before
    // its first `Seek`.
    static constexpr double NotBegun = -1;
    /// Frame times are floats; their sum may fall just short of a duration that they add up to.
    static constexpr double Tolerance = 1e-5;

    struct Step {
        double start = 0;
        std::shared_ptr<TweenState> tween;
    };

    bool IsAlive() const { return !killed && target.Resolve(); }
    // The delay counts once: 1 s of delay and three loops of 2 s make 7 s.
    double TotalSeconds() const {
        return delay + (loops < 0 ? std::numeric_limits<double>::infinity() : duration * loops);
    }
    bool IsComplete() const { return time + Tolerance >= TotalSeconds(); }

    void Seek(double newTime);
    void Rewind();
    void Show(int64_t loopIndex, double progress);

    Handle target;
    double duration = 0;
    std::function<void(float)> apply;
    std::function<void()> begin;
    std::vector<Step> steps;

    Ease ease = DefaultEase;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    // Only `Advance` reads this, so a step's own setting has no effect within a sequence.
    bool unscaled = false;
    Listener<> onComplete;

    double time = NotBegun;
    int64_t loop = 0;
    bool inSequence = false;
    bool killed = false;
};

using Detail::TweenState;

void TweenState::Seek(double newTime) {
    const bool wasComplete = IsComplete();
    time = newTime;
    // A tween already shown at its end is left alone, so a finished step neither overwrites what a
    // later step does to the same property nor completes twice.
    if (!IsAlive() || time < delay || (wasComplete && IsComplete())) return;
    // Emptied before the call, so it runs only once: a step that a loop replays still starts from
    // the value it first captured.
    if (begin) std::exchange(begin, nullptr)();

    const double loopsDone = duration > 0 ? (time - delay) / duration : 0;
    // At the end the division gives one loop too many: 6 s into three loops of 2 s it is 3, but
    // the loop to show is index 2, at progress 1.
    const int64_t newLoop = IsComplete() ? loops - 1 : static_cast<int64_t>(loopsDone);
    // A frame may jump past a loop's end, so the old loop is finished first, letting its last
    // steps arrive and complete. A restart then goes back to the beginning, while a yoyo runs
    // backwards from where it is.
    if (newLoop > loop && !steps.empty()) {
        Show(loop, 1);
        if (loopType == LoopType::Restart) Rewind();
    }
    loop = newLoop;
    Show(loop, IsComplete() || duration <= 0 ? 1 : loopsDone - static_cast<double>(loop));
    // Checked again because the callbacks above may have killed the tween or destroyed its target.
    if (IsComplete() && IsAlive()) onComplete();
}

void TweenState::Rewind() {
    // A tween still in its delay has changed nothing that needs undoing. This comes before the
    // steps' times are cleared, because `Show` rewinds only steps whose times say that they have
    // begun.
    if (time >= delay) Show(0, 0);
    for (const Step& step : steps) step.tween->time = NotBegun;
}

void TweenState::Show(int64_t loopIndex, double progress) {
    // Odd loops run backwards, so a yoyo of two loops ends at 1 - 1 = 0, where it started.
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) progress = 1 - progress;
    if (apply && IsAlive()) apply(Evaluate(ease, static_cast<float>(progress)));

    // Uses the progress before easing: a sequence's own ease does not bend the timing of its
    // steps.
    const double position = progress * duration;
    // Undoes steps that lie ahead, last one first, so that where several change one property the
    // earliest start value is written last.
    for (size_t i = steps.size(); i > 0 && steps[i - 1].start > position + Tolerance; --i) {
        steps[i - 1].tween->Rewind();
        steps[i - 1].tween->time = NotBegun;
    }
    // With steps starting at 0 and 1 s, position 1.5 seeks the first to 1.5, past its end if it
    // lasts 1 s, and the second to 0.5. A callback that kills the sequence stops the walk.
    for (size_t i = 0; i < steps.size() && steps[i].start <= position + Tolerance && IsAlive(); ++i) {
        steps[i].tween->Seek(std::max(position - steps[i].start, 0.0));
    }
}

namespace {

class TweenSystem : public System {
public:
    TweenSystem() { Engine::Phase(FramePhase::Tweens).Add(this, &TweenSystem::Step); }

    std::vector<std::shared_ptr<TweenState>> tweens;

private:
    void Step() {
        // Tweens that callbacks make join the list behind these, and first move in the next frame.
        const size_t count = tweens.size();
        // Goes by index because callbacks may grow the list and move its elements; the states
        // themselves stay put on the heap.
        for (size_t i = 0; i < count; ++i) Advance(*tweens[i]);
        std::erase_if(tweens, [](const auto& tween) { return tween->inSequence || !tween->IsAlive(); });
    }

    static void Advance(TweenState& tween) {
        // An earlier callback in this walk may have put the tween into a sequence, which now sets
        // its time.
        if (tween.inSequence) return;
        try {
            tween.Seek(std::max(tween.time, 0.0) + (tween.unscaled ? Time::UnscaledDelta() : Time::Delta()));
        } catch (...) {
            // A failing tween is logged and ended, so it does not throw again each frame and the
            // others go on. An exception from a step ends the whole sequence.
            Log::CurrentException("A tween");
            tween.killed = true;
        }
        if (tween.IsComplete()) tween.killed = true;
    }
};

std::vector<std::shared_ptr<TweenState>>& RunningTweens() { return Engine::Get<TweenSystem>().tweens; }

bool IsActive(const TweenState& tween) { return tween.IsAlive() && !tween.IsComplete(); }

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    if (const auto tween = state.lock()) tween->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto tween = state.lock()) tween->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (const auto tween = state.lock()) {
        // Zero counts as one loop; a negative count repeats forever.
        tween->loops = count == 0 ? 1 : count;
        tween->loopType = type;
    }
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    if (const auto tween = state.lock()) tween->unscaled = unscaled;
    return *this;
}

Tween Tween::OnComplete(Listener<> listener) const {
    if (const auto tween = state.lock()) tween->onComplete = std::move(listener);
    return *this;
}

Tween Tween::Append(const Tween& step) const {
    const auto sequence = state.lock();
    const auto tween = step.state.lock();
    if (!sequence || !tween) return *this;
    // A step without an end would leave the sequence without a length.
    if (tween->loops < 0) tween->loops = 1;
    tween->inSequence = true;
    sequence->steps.push_back({sequence->duration, tween});
    // The length is read here once, so a step's delay, loops and own steps must be set before it
    // is appended. After an interval of 0.3 s, a 1 s step with 0.5 s of delay and two loops starts
    // at 0.3 and brings the sequence to 2.8 s.
    sequence->duration += tween->TotalSeconds();
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    if (const auto sequence = state.lock()) sequence->duration += std::max(seconds, 0.0f);
    return *this;
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    return tween && Veldra::IsActive(*tween);
}

void Tween::Kill() const {
    if (const auto tween = state.lock()) tween->killed = true;
}

Tween Tweens::Progress(const Object* target, float duration, std::function<void(float)> apply,
                       std::function<void()> begin) {
    if (!target) return {};
    // Filled in the order in which `TweenState` declares its first four members, so the two must
    // change together.
    TweenState tween{target->GetHandle(), std::max(duration, 0.0f), std::move(apply), std::move(begin)};
    return Tween(RunningTweens().emplace_back(std::make_shared<TweenState>(std::move(tween))));
}

Tween Tweens::Move(GameObject& object, Vec3 position, float duration) {
    return To(object, &GameObject::Position, &GameObject::SetPosition, position, duration);
}

Tween Tweens::LocalMove(GameObject& object, Vec3 localPosition, float duration) {
    return To(object, &GameObject::LocalPosition, &GameObject::SetLocalPosition, localPosition, duration);
}

Tween Tweens::LocalMoveY(GameObject& object, float height, float duration) {
    const auto get = [](GameObject& moved) { return moved.LocalPosition().y; };
    // Reads the other coordinates afresh at each write, so that something else can move them
    // meanwhile.
    const auto set = [](GameObject& moved, float y) {
        moved.SetLocalPosition({moved.LocalPosition().x, y, moved.LocalPosition().z});
    };
    return To(object, get, set, height, duration);
}

Tween Tweens::Rotate(GameObject& object, Quat rotation, float duration) {
    return To(object, &GameObject::Rotation, &GameObject::SetRotation, rotation, duration);
}

Tween Tweens::LocalRotate(GameObject& object, Quat localRotation, float duration) {
    return To(object, &GameObject::LocalRotation, &GameObject::SetLocalRotation, localRotation, duration);
}

Tween Tweens::Scale(GameObject& object, Vec3 localScale, float duration) {
    return To(object, &GameObject::LocalScale, &GameObject::SetLocalScale, localScale, duration);
}

// Its length starts at 0 and grows with each append; left empty and without delay, it completes on
// its first advance.
Tween Tweens::Sequence(const Object* target) { return Progress(target, 0, nullptr); }

void Tweens::Kill(const Object* target) {
    if (!target) return;
    for (const auto& tween : RunningTweens()) {
        // Steps are passed over because their sequence drives them: they stop when the sequence's
        // own target is killed.
        if (!tween->inSequence && tween->target == target->GetHandle()) tween->killed = true;
    }
}

bool Tweens::IsTweening(const Object* target) {
    return target && std::ranges::any_of(RunningTweens(), [target](const auto& tween) {
               return !tween->inSequence && tween->target == target->GetHandle() && IsActive(*tween);
           });
}

}  // namespace Veldra
