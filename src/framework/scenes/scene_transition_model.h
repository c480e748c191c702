#pragma once

#include "platform/storage/saver.h"

namespace Veldra {
class SceneExit;
}

namespace Veldra::Models {

struct SceneTransitionData {
    static constexpr int NoScene = -1;

    static void Describe(Schema<SceneTransitionData>& schema);

    int currentSceneIndex = NoScene;
};

/// Which world scene is loaded on top of the main scene, and the requests to change it.
class SceneTransitionModel : public Saved<SceneTransitionData> {
public:
    using IntTransformDictionary = std::map<int, Ref<GameObject>>;

    static void Describe(Schema<SceneTransitionModel>& schema);

    int CurrentSceneIndex() const { return data.currentSceneIndex; }
    void SetCurrentSceneIndex(int index) { data.currentSceneIndex = index; }
    int DefaultSceneIndex() const { return defaultSceneIndex; }
    bool IsInDefaultScene() const { return data.currentSceneIndex == defaultSceneIndex; }

    /// Whether the default world is loaded, and not about to be left.
    bool IsDefaultSceneShown() const { return !isSceneTransition && IsInDefaultScene(); }
    /// The two ends of the running or last transition; equal for the load at start-up.
    int PreviousSceneIndex() const { return previousSceneIndex; }
    void SetPreviousSceneIndex(int index) { previousSceneIndex = index; }
    int LoadingSceneIndex() const { return loadingSceneIndex; }
    void SetLoadingSceneIndex(int index) { loadingSceneIndex = index; }

    /// True from launch until the first world has loaded, too.
    bool IsSceneTransition() const { return isSceneTransition; }
    void SetIsSceneTransition(bool value) { isSceneTransition = value; }
    float SceneTransitionProgress() const { return sceneTransitionProgress; }
    void SetSceneTransitionProgress(float progress);

    /// The loaded world's arrival points, in the order they were registered.
    std::vector<Ref<SceneExit>>& CurrentSceneExits() { return currentSceneExits; }
    /// For a scene without one of its own, logs an error and answers the fallback, which may be none.
    GameObject* GetSceneDefaultExitPoint(int sceneIndex) const;

    /// Asks for another world scene. A request for the current one, or during a transition, is dropped.
    void TransitScene(int sceneIndex, const std::string& exitId = "") { OnTransitScene.Raise(sceneIndex, exitId); }
    void TransitScene(int sceneIndex, Vec3 position) { OnTransitScenePoint.Raise(sceneIndex, position); }

    void SceneTransitionStarted() { OnSceneTransitionStarted.Raise(); }
    void SceneTransitionFinished() { OnSceneTransitionFinished.Raise(); }

    Event<> OnSceneTransitionStarted;
    /// Raised before the player is placed.
    Event<> OnSceneTransitionFinished;
    Event<> OnSceneTransitionProgressChanged;
    Event<int, std::string> OnTransitScene;
    Event<int, Vec3> OnTransitScenePoint;

private:
    int defaultSceneIndex = 2;
    IntTransformDictionary sceneDefaultExitPoints;
    Ref<GameObject> defaultSceneDefaultExitPoint;

    bool isSceneTransition = true;
    float sceneTransitionProgress = 0;
    int previousSceneIndex = 0;
    int loadingSceneIndex = 0;
    std::vector<Ref<SceneExit>> currentSceneExits;
};

}  // namespace Veldra::Models
