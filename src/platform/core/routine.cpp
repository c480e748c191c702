/*
 * Runs coroutines step by step across frames. `RunRoutine` takes the first step at once and hands
 * an unfinished run to the scheduler, which tests waits at three points of the frame and resumes
 * those that are due. A nested routine shares the run of its caller, and control passes between
 * the two directly, without the scheduler. Stopping destroys the root routine, but never while its
 * code is executing.
 */
#include "platform/core/routine.h"

#include <optional>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace Veldra {
namespace {

/// Keeps rounding in a sum of frame times from costing a wait one more frame.
constexpr double TimeTolerance = 1e-6;

}  // namespace

/// A started routine, with the chain of routines it is waiting for.
struct Detail::RoutineRun {
    // `innermost` is read from `root`, so `root` must stay declared before it.
    RoutineRun(Handle owner, Routine routine) : owner(owner), root(std::move(routine)), innermost(root->frame) {
        root->frame.promise().run = this;
    }

    void Resume() {
        // A routine stopped from outside waits only to be swept away.
        if (!root) return;
        // The wait may be a temporary in the frame about to go on, so the pointer must not outlive
        // this step.
        wait = nullptr;
        executing = true;
        innermost.resume();
        executing = false;
        if (root->frame.done()) {
            stopped = true;
            // Rethrows what no routine in the chain has caught, so that it is logged.
            Log::Guarded("A routine", [this] { root->await_resume(); });
        }
        if (stopped) Stop();
    }

    void Stop() {
        stopped = true;
        // A frame must not be destroyed while its code runs; `Resume` calls this again after the
        // step.
        if (!executing) root.reset();
    }

    bool IsOver() const { return stopped || !owner.Resolve(); }

    bool IsDue(Wait::Moment moment) {
        if (wait->moment != moment) return false;
        // A wait begun in frame 10 is first tested in frame 11, even one of zero seconds.
        if (moment == Wait::Moment::AfterUpdate && waitingSince == Time::Frame()) return false;
        // A condition is game code: it may throw, or stop this very routine.
        bool due = false;
        executing = true;
        try {
            due = wait->IsOver();
        } catch (...) {
            Log::CurrentException("A routine's condition");
            stopped = true;
        }
        executing = false;
        // The condition may have stopped the routine or destroyed its owner.
        return due && !IsOver();
    }

    Handle owner;
    std::optional<Routine> root;
    std::coroutine_handle<> innermost;
    const Wait* wait = nullptr;
    int64_t waitingSince = 0;
    bool executing = false;
    bool stopped = false;
};

namespace {

class RoutineScheduler : public System {
public:
    RoutineScheduler() {
        Engine::Phase(FramePhase::AfterPhysics).Add(this, [this] { ResumeDue(Wait::Moment::AfterPhysics); });
        Engine::Phase(FramePhase::Routines).Add(this, [this] { ResumeDue(Wait::Moment::AfterUpdate); });
        Engine::Phase(FramePhase::EndOfFrame).Add(this, [this] { ResumeDue(Wait::Moment::EndOfFrame); });
    }

    void Add(std::shared_ptr<Detail::RoutineRun> run) { runs.push_back(std::move(run)); }

private:
    void ResumeDue(Wait::Moment moment) {
        // By index: a routine may start others, which wait for the next pass.
        for (size_t i = 0, count = runs.size(); i < count; ++i) {
            // Refers to the run itself, not to the vector's element, so it stays valid when `Add`
            // makes the vector grow.
            Detail::RoutineRun& run = *runs[i];
            if (!run.IsOver() && run.IsDue(moment)) run.Resume();
            // Also frees the routines whose owner has gone.
            if (run.IsOver()) run.Stop();
        }
        std::erase_if(runs, [](const auto& run) { return !run->root; });
    }

    std::vector<std::shared_ptr<Detail::RoutineRun>> runs;
};

}  // namespace

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame frame) noexcept {
    const promise_type& promise = frame.promise();
    // Without a caller, or once the run is over, control falls back to `RunRoutine` or the
    // scheduler by way of `Resume`.
    return promise.caller && !promise.run->IsOver() ? promise.caller : std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    frame.promise().run = caller.promise().run;
    frame.promise().caller = caller;
    if (frame.promise().run->IsOver()) return std::noop_coroutine();
    return frame;
}

void Routine::await_resume() const {
    // Passes the failure on to the awaiting routine, which may catch it.
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

void Wait::await_suspend(Routine::Frame frame) {
    Detail::RoutineRun& run = *frame.promise().run;
    // The next step starts at this deepest frame, not at the root.
    run.innermost = frame;
    run.wait = this;
    run.waitingSince = Time::Frame();
}

bool Seconds::IsOver() const { return Time::Now() + TimeTolerance >= end; }

bool RealSeconds::IsOver() const { return Time::Unscaled() + TimeTolerance >= end; }

bool RoutineHandle::IsRunning() const {
    const auto held = run.lock();
    return held && !held->IsOver();
}

void RoutineHandle::Stop() {
    // `held` keeps the run alive while its frames are destroyed.
    if (const auto held = std::exchange(run, {}).lock()) held->Stop();
}

RoutineHandle RunRoutine(const Object* owner, Routine routine, std::vector<RoutineHandle>* group) {
    const auto run = std::make_shared<Detail::RoutineRun>(owner->GetHandle(), std::move(routine));
    if (group) {
        // Drops ended routines, so the group does not grow with each start.
        std::erase_if(*group, std::not_fn(&RoutineHandle::IsRunning));
        group->emplace_back(run);
    }
    run->Resume();
    if (!run->IsOver()) Engine::Get<RoutineScheduler>().Add(run);
    return RoutineHandle(run);
}

}  // namespace Veldra
