/*
 * Advances the clock by one frame and raises the phase events in order, draining the main thread's
 * queue after input and repeating the fixed phases as often as the backlog allows. The constructor
 * claims the single engine slot and the calling thread. The destructor gives both up at the very
 * end, after quitting, shutdown, closing the queue and ending the systems. The `Time` functions
 * work on the current engine's clock, so they need a running engine.
 */
#include "platform/core/engine.h"

#include <atomic>
#include <thread>
#include <utility>

#include "platform/core/date_time.h"
#include "platform/core/log.h"
#include "platform/core/task.h"

namespace Veldra {
namespace {

/// Keeps rounding from putting off a fixed step that is due exactly now.
constexpr double FixedStepTolerance = 1e-6;

Engine::Clock& TheClock() { return Engine::Current().clock; }

/// The thread of the running engine's frames; none between engines.
std::atomic<std::thread::id> runningThread;

}  // namespace

Engine::Engine(const Content& content, EngineOptions options)
    : random(options.seed),
      content(content),
      options(std::move(options)),
      mainThread(std::make_shared<MainThreadQueue>()) {
    if (current) throw std::logic_error("an engine is already running");
    current = this;
    runningThread = std::this_thread::get_id();
}

Engine::~Engine() {
    Quit();
    shuttingDown = true;
    Log::Guarded("Shutting down", [this] { OnShutdown.Raise(); });
    mainThread->Close();
    while (!systems.empty()) {
        // Taken off the list first, since a destructor may still call on other systems.
        const std::unique_ptr<System> newest = std::move(systems.back());
        systems.pop_back();
    }
    // Cleared only after the last system is gone, so that system destructors can still use
    // `Current` and `IsMainThread`.
    runningThread = std::thread::id();
    current = nullptr;
}

bool Engine::IsMainThread() { return runningThread.load() == std::this_thread::get_id(); }

void Engine::Quit() {
    // The flag is set before the event is raised, so a handler that calls `Quit` again returns at
    // once, and the destructor's call does nothing after an earlier quit.
    if (std::exchange(quitting, true)) return;
    Log::Guarded("Quitting", [this] { OnQuitting.Raise(); });
}

// The system is already constructed here, so another one that its constructor asked for stands
// earlier in the list and outlives it.
System* Engine::Adopt(std::unique_ptr<System> system) { return systems.emplace_back(std::move(system)).get(); }

void Engine::Step(double seconds) {
    seconds = std::max(seconds, 0.0);
    // A long frame is cut to `MaxDelta` for game time only; unscaled time takes it in full. While
    // the clock is held, game time and the fixed backlog stand still, but the phases still run.
    const double scaledSeconds = clock.held ? 0 : std::min<double>(seconds, Time::MaxDelta) * clock.scale;
    ++clock.frame;
    clock.unscaled += seconds;
    clock.unscaledDelta = static_cast<float>(seconds);
    clock.scaled += scaledSeconds;
    clock.delta = static_cast<float>(scaledSeconds);
    clock.fixedBacklog += scaledSeconds;

    Run(FramePhase::Input, FramePhase::Input);
    mainThread->Drain();
    Run(FramePhase::Posted, FramePhase::SceneLoading);
    RunFixedSteps();
    Run(FramePhase::Start, FramePhase::Audio);
}

void Engine::RunFixedSteps() {
    // Code in the fixed phases reads the fixed step as `Time::Delta`. The frame's own value is put
    // back before the later phases.
    const float frameDelta = std::exchange(clock.delta, Time::FixedDelta);
    // What is left over carries into the next frame: with steps of 0.02, a backlog of 0.05 runs
    // two and keeps 0.01, which `FixedBlend` shows as 0.5.
    while (clock.fixedBacklog + FixedStepTolerance >= Time::FixedDelta) {
        clock.fixedBacklog -= Time::FixedDelta;
        ++clock.fixedSteps;
        Run(FramePhase::FixedUpdate, FramePhase::AfterPhysics);
    }
    clock.delta = frameDelta;
}

void Engine::Run(FramePhase first, FramePhase last) {
    for (auto phase = static_cast<size_t>(first); phase <= static_cast<size_t>(last); ++phase) {
        // Catching inside the loop means that an exception in one phase does not keep the later
        // ones from running.
        try {
            phases[phase].Raise();
        } catch (...) {
            Log::CurrentException(NameOf(static_cast<FramePhase>(phase)));
        }
    }
}

void Engine::ShiftWallClock(double seconds) { clock.wallShift += seconds; }

void Engine::SetFocused(bool isFocused) {
    if (std::exchange(focused, isFocused) == isFocused) return;
    Log::Guarded("A change of focus", [&] { OnFocusChanged.Raise(isFocused); });
}

void Engine::SetPaused(bool isPaused) {
    if (std::exchange(paused, isPaused) == isPaused) return;
    Log::Guarded("A change of the application's pause", [&] { OnPauseChanged.Raise(isPaused); });
}

Rng& Random() { return Engine::Current().random; }

double Time::Now() { return TheClock().scaled; }
float Time::Delta() { return TheClock().delta; }
double Time::Unscaled() { return TheClock().unscaled; }
float Time::UnscaledDelta() { return TheClock().unscaledDelta; }
float Time::Scale() { return TheClock().scale; }
void Time::SetScale(float scale) { TheClock().scale = std::max(scale, 0.0f); }
bool Time::IsHeld() { return TheClock().held; }
void Time::SetHeld(bool held) { TheClock().held = held; }
int64_t Time::Frame() { return TheClock().frame; }
int64_t Time::FixedStepCount() { return TheClock().fixedSteps; }
// The step tolerance can leave the backlog a hair below zero, which the clamp keeps out of the
// blend.
float Time::FixedBlend() { return Clamp01(static_cast<float>(TheClock().fixedBacklog) / FixedDelta); }

int64_t Time::WallTicks() {
    const std::optional<int64_t>& start = Engine::Current().Options().wallTicks;
    // A given start moves with unscaled time, so holding or scaling the game does not slow it: 10
    // seconds of frames and a shift of 3,600 give the start plus 3,610 seconds. The machine's
    // clock moves by itself and takes only the shift.
    const double seconds = TheClock().wallShift + (start ? TheClock().unscaled : 0);
    return (start ? *start : DateTime::SystemNow().Ticks()) + TimeSpan::FromSeconds(seconds).Ticks();
}

}  // namespace Veldra
