#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/build_info.h"
#include "platform/core/event.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

namespace Veldra {

class Content;
class MainThreadQueue;

/// The steps of a frame, in order. The three fixed ones run once for each 20 ms of game time. Drawing follows.
enum class FramePhase {
    Input,
    Posted,
    SceneLoading,
    FixedUpdate,
    Physics,
    AfterPhysics,
    Start,
    Update,
    Routines,
    Tweens,
    Navigation,
    Animation,
    LateUpdate,
    EndOfFrame,
    Destruction,
    Layout,
    Audio,
};

/// A service of which an engine has one. `Engine::Get` makes it on first use; its constructor hooks the phases it
/// needs. Systems end after all scenes, the newest first.
class System : public Object {};

struct EngineOptions {
    std::filesystem::path dataDirectory;
    uint64_t seed = 0;
    /// When set, the wall clock starts here and moves with the frames; otherwise it is the machine's.
    std::optional<int64_t> wallTicks;
    /// No sound device and no waiting on threads' luck: the same input gives the same game.
    bool headless = true;
    bool development = BuildInfo::IsDevelopment();
};

/// One run of the game, from launch to quitting. Only one exists at a time, but a process may run many in turn.
class Engine {
public:
    Engine(const Content& content, EngineOptions options);
    /// Quits, unless that was done, then ends the scenes and the systems.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current() { return *current; }
    static bool IsRunning() { return current != nullptr; }
    /// True on the thread that runs the frames of an engine that is running. Any thread may ask.
    static bool IsMainThread();

    template <std::derived_from<System> S>
    static S& Get() {
        static Ref<S> instance;
        if (!instance) instance = static_cast<S*>(current->Adopt(std::make_unique<S>()));
        return *instance;
    }

    /// Runs one frame that took `seconds` of real time.
    void Step(double seconds);
    static Event<>& Phase(FramePhase phase) { return current->phases[static_cast<size_t>(phase)]; }

    const Content& GetContent() const { return content; }
    const EngineOptions& Options() const { return options; }
    const std::shared_ptr<MainThreadQueue>& MainThread() const { return mainThread; }

    /// Moves the wall clock alone, as a player who sets the device's clock does.
    void ShiftWallClock(double seconds);

    /// Asks whoever runs the frames to stop.
    void RequestQuit() { quitRequested = true; }
    /// Raises `OnQuitting`, once. Whoever runs the frames may then look at how that went, while the systems stand.
    void Quit();
    bool QuitRequested() const { return quitRequested; }
    /// True while the scenes are being taken down for good.
    bool IsShuttingDown() const { return shuttingDown; }

    /// What the host reports about the application. Each raises its event on a change.
    void SetFocused(bool isFocused);
    void SetPaused(bool isPaused);

    Event<bool> OnFocusChanged;
    /// True when the application is sent to the background, false when it returns.
    Event<bool> OnPauseChanged;
    /// Raised while everything still stands: the last chance to save.
    Event<> OnQuitting;
    Event<> OnShutdown;

    /// What `Time` reads.
    struct Clock {
        double scaled = 0, unscaled = 0, fixedBacklog = 0, wallShift = 0;
        float delta = 0, unscaledDelta = 0, scale = 1;
        int64_t frame = 0, fixedSteps = 0;
        bool held = false;
    } clock;
    Rng random;

private:
    System* Adopt(std::unique_ptr<System> system);
    void Run(FramePhase first, FramePhase last);
    void RunFixedSteps();

    static inline Engine* current = nullptr;

    const Content& content;
    EngineOptions options;
    std::shared_ptr<MainThreadQueue> mainThread;
    std::array<Event<>, static_cast<size_t>(FramePhase::Audio) + 1> phases;
    std::vector<std::unique_ptr<System>> systems;
    bool focused = true, paused = false, quitRequested = false, quitting = false, shuttingDown = false;
};

}  // namespace Veldra
