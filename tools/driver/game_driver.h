#pragma once

#include <functional>
#include <memory>

#include "driver/player_driver.h"
#include "driver/ui_driver.h"
#include "platform/scene/scenes.h"

namespace Veldra {

/// The shipped content, loaded once per process. Throws if it has errors.
const Content& ShippedContent();

/// A fresh folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

/// Runs the real engine frame by frame with a set clock, seed and data folder, and never sleeps. The tests, the tour
/// and the bench all drive the game through it.
class GameDriver {
public:
    /// Monday, 15 June 2026, 10:00.
    static constexpr int64_t DefaultWallTicks = 639'171'144'000'000'000;
    static constexpr double Hour = 3600, Day = 24 * Hour;

    GameDriver();

    /// Starts an engine without loading any scene.
    void StartEngine(const Content& content);
    /// Starts an engine and launches the game in a scene.
    void Boot(const Content& content, int sceneIndex = 0);
    /// Launches the shipped game past its start scene, and runs it until the world can be played.
    void BootWorld();
    /// Steps until no world scene is loading, from any point of the launch or of a transition. Throws if it never is.
    void WaitForWorld();
    /// `Restart`, and then `WaitForWorld`.
    void RestartWorld(double secondsAway = 0);
    /// Quits as the close button does. The data folder stays, and the wall clock keeps its time.
    void Quit();
    /// Quits, lets the wall clock run on, and launches the same content again.
    void Restart(double secondsAway = 0);
    /// Moves the wall clock alone, whether or not the game is running.
    void ShiftWallClock(double seconds);

    void Step(int frames = 1);
    /// Steps through that much real time.
    void RunFor(double seconds);
    /// Steps until the condition holds, for at most that much real time, and answers whether it does.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 30);

    /// Sees the world from there, in place of the player's eyes, until `LookAsPlayer`.
    void LookFrom(Vec3 eye, Vec3 target);
    void LookAsPlayer();

    const std::filesystem::path& DataDirectory() const { return options.dataDirectory; }

    /// The first such thing in any loaded scene, active or not. Throws if there is none.
    static GameObject& FindObject(std::string_view path);
    template <class T>
    static T& Find(std::string_view path) {
        return *Ref<T>(FindObject(path).GetComponent<T>());
    }
    template <class T>
    static T& Find() {
        std::vector<T*> found = Engine::Get<Scenes>().FindComponents<T>();
        if (found.empty()) found = Engine::Get<Scenes>().FindComponents<T>(Inactive::Include);
        if (found.empty()) throw std::runtime_error(fmt::format("there is no {}", TypeName<T>()));
        return *found.front();
    }

    /// Used at the next start.
    EngineOptions options;
    /// Whether the consent form counts as answered with a yes; off, a first launch asks.
    bool consentGiven = true;
    /// Whether offers, daily rewards, the review flow and interstitials may come by themselves once the world is there.
    /// Each stops the game until it is answered.
    bool promotions = false;
    /// Whether the tutorial runs once the world is there. Off, it stays unfinished and silent.
    bool tutorial = false;
    /// The device that the game finds itself on, which decides a first run's language and graphics preset.
    std::string deviceLanguage = "en";
    int deviceMemoryMb = 4096;
    /// In pixels.
    Vec2 deviceScreen{1920, 1080};
    double frameSeconds = 1.0 / 60;
    UiDriver ui{*this};
    PlayerDriver player{*this};

private:
    TemporaryFolder folder;
    const Content* bootedContent = nullptr;
    int bootedScene = 0;
    Ref<GameObject> freeCamera;
    std::unique_ptr<Engine> engine;
};

}  // namespace Veldra
