/*
 * Starts the load of the main scene at most once, by whichever comes first: the event of the last
 * unfinished initialiser or the watchdog's time limit. Each event checks the whole list again, and
 * both ways meet in `StartLoad`.
 */
#include "framework/startup/load_main_scene.h"

#include "platform/scene/scenes.h"

namespace Veldra {
namespace {

constexpr float ConsentPollSeconds = 0.5f;

// An empty slot in the list is no laggard, so it does not hold the gate.
bool IsLaggard(const InitializableBehaviour* initializer) { return initializer && !initializer->IsInitialized(); }

}  // namespace

VELDRA_TYPE(LoadMainScene);

void LoadMainScene::Describe(Schema<LoadMainScene>& schema) {
    schema.Field(VELDRA_MEMBER(LoadMainScene, initializables));
    schema.Field(VELDRA_MEMBER(LoadMainScene, loading));
}

void LoadMainScene::OnEnable() {
    for (InitializableBehaviour* initializer : initializables) {
        if (initializer) Listen(initializer->OnInitializedChanged, this, &LoadMainScene::TryLoadMainScene);
    }
    // Initialisers that were done before the listening began may raise no further event, so the
    // state is checked once here. An empty list loads at once.
    TryLoadMainScene();
    StartRoutine(Watchdog());
}

void LoadMainScene::TryLoadMainScene() {
    if (std::ranges::none_of(initializables, IsLaggard)) StartLoad();
}

void LoadMainScene::StartLoad() {
    if (std::exchange(loadStarted, true)) return;
    if (loading) loading->SetActive(true);
    Engine::Get<Scenes>().LoadAsync(MainSceneIndex, LoadMode::Single);
}

bool LoadMainScene::ConsentPending() const {
    return std::ranges::any_of(initializables, [](const InitializableBehaviour* initializer) {
        return IsLaggard(initializer) && initializer->IsConsentRequest();
    });
}

Routine LoadMainScene::Watchdog() {
    // Real time: whatever covers the screen, the player is never kept from the game for longer than this, except by
    // an open consent request, which is waited for below.
    co_await RealSeconds(LoadWatchdogSeconds);
    while (!loadStarted && ConsentPending()) co_await RealSeconds(ConsentPollSeconds);
    // If a consent request is answered at 60 s, the loop above ends within about half a second,
    // and initialisers that still lag are then logged and passed over.
    if (loadStarted) co_return;
    for (const InitializableBehaviour* initializer : initializables) {
        if (!IsLaggard(initializer)) continue;
        Log::Error("[LOAD] {} not initialized after {} s, loading Main anyway", initializer->Type().name,
                   LoadWatchdogSeconds);
    }
    StartLoad();
}

}  // namespace Veldra
