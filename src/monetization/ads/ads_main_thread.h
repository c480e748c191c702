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
    /// Hands `action` to the main thread, from any thread: it runs at the beginning of a later frame, also when called
    /// on the main thread. While no queue is recorded it runs at once on the main thread, and is dropped on any other
    /// thread, from which nothing may touch the game. What it throws is logged.
    static void Run(std::function<void()> action);
    /// Runs `action` after `seconds` of real time. Before `Create` there is nothing to time it, and it is dropped.
    static void After(double seconds, std::function<void()> action);
    /// Ticks the consent run every 0.25 s of real time for as long as it is the current one and running.
    static RoutineHandle Watch(const Flow::ConsentSequence& sequence);

protected:
    void OnEnable() override;

private:
    static Routine Delay(double seconds, std::function<void()> action);
    static Routine Ticks(const Flow::ConsentSequence* sequence);
};

}  // namespace Veldra::Ads
