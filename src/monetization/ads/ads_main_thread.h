#pragma once

#include <functional>
#include <memory>

#include "platform/core/engine.h"
#include "platform/core/routine.h"
#include "platform/core/task.h"
#include "platform/scene/component.h"

namespace Veldra::Ads {

namespace Flow {
class ConsentSequence;
}

/// Where the callbacks of outside services come onto the main thread, where the consent flow's waits are timed in real
/// time and its run is ticked, and where the application's focus and pause reach that flow. It is the component of a
/// persistent object of its own, made before the first scene.
class AdsMainThread : public Component {
public:
    static constexpr const char* ObjectName = "AdsMainThread";

    /// Makes the persistent object and records the main thread's queue. Does nothing while the object exists.
    static void Create();
    /// Records the main thread's queue, unless one is recorded.
    static void Capture(std::shared_ptr<MainThreadQueue> context);
    /// Runs `action` at the beginning of a later frame, also when called on the main thread, or at once while no queue
    /// is recorded. What it throws is logged. This is for the main thread; another thread calls a `Relay`.
    static void Run(std::function<void()> action);
    /// Runs `action` after `seconds` of real time. Before `Create` there is nothing to time it, and it is dropped.
    static void After(double seconds, std::function<void()> action);
    /// Ticks the consent run every 0.25 s of real time for as long as it is the current one and running.
    static RoutineHandle Watch(const Flow::ConsentSequence& sequence);

    /// A callback for a service to call on any thread. It passes copies of its arguments to `callback` on the main
    /// thread. It may be called even after its engine has gone: the answer is then dropped.
    template <class F>
    static auto Relay(F callback) {
        return [queue = Queue(), callback = std::move(callback)](auto... answer) {
            queue->Post([callback = callback, ... answer = std::move(answer)]() mutable { callback(answer...); });
        };
    }

    /// As above, but the answer is dropped once `owner` is gone.
    template <class F>
    static auto Relay(const Object* owner, F callback) {
        return Relay(WhileAlive(owner, std::move(callback)));
    }

protected:
    void OnEnable() override;

private:
    /// The recorded queue, or else the running engine's.
    static std::shared_ptr<MainThreadQueue> Queue();
    static Routine Delay(double seconds, std::function<void()> action);
    static Routine Ticks(const Flow::ConsentSequence* sequence);
};

}  // namespace Veldra::Ads
