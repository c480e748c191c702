/*
 * Owns one engine at a time and advances it by frames of a set length. A start goes from engine to
 * device settings to scene, and the content and scene index are kept so that a restart can repeat
 * it. The options outlast each engine: quitting writes the wall clock back to them, and the next
 * start reads it. Stepping and waiting need a running engine.
 */
#include "driver/game_driver.h"

#include <cstdlib>

#include "framework/models/models_holder.h"
#include "framework/scenes/scene_transition_model.h"
#include "framework/startup/load_main_scene.h"
#include "platform/input/input.h"
#include "platform/localization/localization.h"
#include "platform/render/camera.h"
#include "platform/render/render_settings.h"
#include "platform/services/local/local_host.h"
#include "platform/services/local/local_providers.h"

namespace Veldra {
namespace {

void SwitchOff(std::initializer_list<const char*> controllers) {
    for (const char* controller : controllers) {
        if (GameObject* object = Engine::Get<Scenes>().FindObject(controller)) object->SetActive(false);
    }
}

}  // namespace

// The static keeps the content even when it has errors, so a later call throws again without
// loading a second time.
const Content& ShippedContent() {
    static const std::unique_ptr<Content> content = Content::Load(BuildInfo::ContentDirectory());
    if (!content->Errors().empty()) {
        throw std::runtime_error(fmt::format("the content has errors:\n{}", fmt::join(content->Errors(), "\n")));
    }
    return *content;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "veldra-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

// Set in the body because options is declared before folder, whose path is not there yet when
// options is built.
GameDriver::GameDriver() { options = {.dataDirectory = folder.Path(), .seed = 1, .wallTicks = DefaultWallTicks}; }

void GameDriver::StartEngine(const Content& content) {
    // Has to come before the new engine is built, as it ends the old one and stores its clock in
    // the options.
    Quit();
    bootedContent = &content;
    engine = std::make_unique<Engine>(content, options);
    Engine::Get<RenderSettings>().systemMemoryMb = deviceMemoryMb;
    Engine::Get<Input>().SetScreenSize(deviceScreen);
    if (const Locale* locale = Localization::FindLocale(deviceLanguage)) {
        Engine::Get<Localization>().SetSelectedLocale(*locale);
    }
}

void GameDriver::Boot(const Content& content, int sceneIndex) {
    StartEngine(content);
    bootedScene = sceneIndex;
    if (consentGiven && sceneIndex == 0) Local::KeepConsentAnswer(Engine::Get<Local::Host>(), true);
    Engine::Get<Scenes>().Boot(sceneIndex);
}

void GameDriver::BootWorld() {
    Boot(ShippedContent(), LoadMainScene::MainSceneIndex);
    WaitForWorld();
}

void GameDriver::WaitForWorld() {
    constexpr double LimitSeconds = 2 * LoadMainScene::LoadWatchdogSeconds;
    // Early in a launch there is no holder yet, so it is tested before the models are asked.
    const auto isLoaded = [] {
        return Models::ModelsHolder::Instance && !GameModels().sceneTransitionModel->IsSceneTransition();
    };
    if (!RunUntil(isLoaded, LimitSeconds)) throw std::runtime_error("the world did not load");
    if (!promotions) {
        SwitchOff({"ShowStarterPackOffer", "ShowEquipmentPackOffer", "ActivateDailyRewardsPopup", "RateGame",
                   "ShowInterstitial"});
    }
    if (!tutorial) SwitchOff({"Tutorial", "ActivateBowTutorial"});
    // The world's objects take their restored state one frame after it arrives.
    Step();
}

void GameDriver::RestartWorld(double secondsAway) {
    Restart(secondsAway);
    WaitForWorld();
}

void GameDriver::Quit() {
    if (!engine) return;
    options.wallTicks = Time::WallTicks();
    engine.reset();
}

void GameDriver::Restart(double secondsAway) {
    // Quitting first sends the shift into the stored options, from which Boot starts the new
    // engine. An earlier start is needed, as bootedContent is null until then.
    Quit();
    ShiftWallClock(secondsAway);
    Boot(*bootedContent, bootedScene);
}

void GameDriver::ShiftWallClock(double seconds) {
    constexpr double TicksPerSecond = 1e7;
    if (engine) {
        engine->ShiftWallClock(seconds);
    } else {
        // A tick is 100 nanoseconds, so an hour adds 36,000,000,000 of them.
        options.wallTicks = options.wallTicks.value_or(DefaultWallTicks) + std::llround(seconds * TicksPerSecond);
    }
}

void GameDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Step(frameSeconds);
}

void GameDriver::RunFor(double seconds) { Step(RoundToInt(seconds / frameSeconds)); }

bool GameDriver::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is asked before the first step and again after the last. At 60 frames a
    // second, a limit of 0.04 seconds is 2.4 frames, rounded up to 3 steps and at most 4
    // questions.
    for (int framesLeft = CeilToInt(limitSeconds / frameSeconds); !condition(); --framesLeft) {
        if (framesLeft == 0) return false;
        Step();
    }
    return true;
}

void GameDriver::LookFrom(Vec3 eye, Vec3 target) {
    // Removes an earlier free camera, so that two never compete.
    LookAsPlayer();
    freeCamera = &GameObject::Create("Free Camera");
    freeCamera->SetPositionAndRotation(eye, LookRotation(target - eye));
    freeCamera->AddComponent<Camera>();
}

void GameDriver::LookAsPlayer() { Destroy(freeCamera.Get()); }

GameObject& GameDriver::FindObject(std::string_view path) {
    GameObject* found = Engine::Get<Scenes>().FindObject(path);
    if (!found) throw std::runtime_error(fmt::format("there is no object \"{}\"", path));
    return *found;
}

}  // namespace Veldra
