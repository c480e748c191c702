#pragma once

#include "framework/startup/initializable_behaviour.h"

namespace Veldra {

/// The start scene's gate: loads the main scene once every initialiser has reported, or the watchdog gives up on them.
class LoadMainScene : public Component {
public:
    static constexpr int MainSceneIndex = 1;
    static constexpr float LoadWatchdogSeconds = 45;

    static void Describe(Schema<LoadMainScene>& schema);

protected:
    void OnEnable() override;

private:
    void TryLoadMainScene();
    void StartLoad();
    bool ConsentPending() const;
    Routine Watchdog();

    std::vector<Ref<InitializableBehaviour>> initializables;
    Ref<GameObject> loading;
    bool loadStarted = false;
};

}  // namespace Veldra
