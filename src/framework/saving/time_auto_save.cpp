/*
 * Saves the game to one slot when the interval runs out, when a transition to another scene
 * starts, and on pause or quit. These paths meet in SaveAndRestartTimer, so a save by one of them
 * puts off the next timed one. Save itself checks whether the scene and the enabled state allow a
 * write.
 */
#include "framework/saving/time_auto_save.h"

#include "framework/models/models_holder.h"
#include "framework/scenes/scene_transition_model.h"
#include "platform/storage/preferences.h"
#include "platform/storage/save_system.h"

namespace Veldra {

VELDRA_TYPE(TimeAutoSave);

void TimeAutoSave::Describe(Schema<TimeAutoSave>& schema) {
    schema.Field(VELDRA_MEMBER(TimeAutoSave, saveSlotNumber));
    schema.Field(VELDRA_MEMBER(TimeAutoSave, dontSaveInScenes));
    schema.Field(VELDRA_MEMBER(TimeAutoSave, timeBetweenSaves));
}

void TimeAutoSave::Save() {
    if (Enabled() && CanSaveInThisScene()) Engine::Get<SaveSystem>().SaveToSlot(saveSlotNumber);
}

bool TimeAutoSave::CanSaveInThisScene() const {
    // An empty list lets every scene save.
    return std::ranges::count(dontSaveInScenes, Engine::Get<SaveSystem>().CurrentSceneIndex()) == 0;
}

void TimeAutoSave::OnEnable() {
    Listen(GameModels().sceneTransitionModel->OnSceneTransitionStarted, this, &TimeAutoSave::OnSceneTransitionStarted);
    Listen(Engine::Current().OnQuitting, this, &TimeAutoSave::SaveBeforeLeaving);
    Listen(Engine::Current().OnPauseChanged, this, [this](bool paused) {
        if (paused) SaveBeforeLeaving();
    });
}

void TimeAutoSave::Update() {
    if (Time::Unscaled() - lastSaveTime > timeBetweenSaves) SaveAndRestartTimer();
}

void TimeAutoSave::SaveAndRestartTimer() {
    // The timer restarts even when Save declines, so in an excluded scene Update tries once per
    // interval and not every frame.
    Save();
    lastSaveTime = Time::Unscaled();
}

void TimeAutoSave::OnSceneTransitionStarted() {
    const Models::SceneTransitionModel& transition = *GameModels().sceneTransitionModel;
    // Going from scene 2 to 3 saves; the start-up load, with both ends equal, does not.
    if (transition.LoadingSceneIndex() != transition.PreviousSceneIndex()) SaveAndRestartTimer();
}

void TimeAutoSave::SaveBeforeLeaving() {
    // During a transition the slot is left alone, but the preferences are still written.
    if (!GameModels().sceneTransitionModel->IsSceneTransition()) SaveAndRestartTimer();
    // A game in the background may be ended without another frame.
    Engine::Get<Preferences>().SaveAndWait();
}

}  // namespace Veldra
