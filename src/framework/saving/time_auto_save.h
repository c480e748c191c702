#pragma once

#include "platform/scene/component.h"
#include "platform/storage/saved_game.h"

namespace Veldra {

/// Saves at intervals, on leaving a world scene, and when the game is closed or sent to the background.
class TimeAutoSave : public Component {
public:
    static void Describe(Schema<TimeAutoSave>& schema);

    /// Does nothing while disabled, or in a scene where nothing is saved.
    void Save();
    bool CanSaveInThisScene() const;

protected:
    void OnEnable() override;

private:
    void Update() override;
    void SaveAndRestartTimer();
    void OnSceneTransitionStarted();
    void SaveBeforeLeaving();

    int saveSlotNumber = SavedGame::MainSlot;
    std::vector<int> dontSaveInScenes;
    float timeBetweenSaves = 60;
    double lastSaveTime = 0;
};

}  // namespace Veldra
