#pragma once

#include <deque>
#include <memory>

#include "platform/scene/component.h"

namespace Veldra {

/// A scene in content: an object tree like a template's, with a "buildIndex". Its root stands for the scene.
class SceneAsset : public TemplateAsset {
public:
    int BuildIndex() const { return buildIndex; }

    /// None if the content has no scene with that index.
    static const SceneAsset* Find(const Content& content, int buildIndex);

protected:
    void Prepare(Reader& reader, const Json& json) override;
    void Check(ContentCheck& check) const override;

private:
    int buildIndex = -1;
    Json tree;
};

enum class LoadMode {
    /// Ends every loaded scene, and becomes the main scene.
    Single,
    Additive,
};

/// How far a load or unload has come. Progress reaches 0.9 when only the scene's activation is left.
struct SceneOperation {
    float progress = 0;
    bool isDone = false;
};

/// The loaded scenes. Loads and unloads take their turns in the order they were asked for, at the start of a frame.
class Scenes : public System {
public:
    Scenes();

    /// Launches the game: runs the start-up hooks around the loading of the first scene.
    void Boot(int buildIndex = 0);

    bool Exists(int buildIndex) const { return SceneAsset::Find(GameContent(), buildIndex) != nullptr; }
    bool IsLoaded(int buildIndex) const { return RootOf(buildIndex) != nullptr; }
    /// The scene last loaded as the only one; -1 before that.
    int MainIndex() const { return MainRoot().sceneIndex; }
    /// An index without a scene is logged, and its operation ends without loading anything.
    std::shared_ptr<const SceneOperation> LoadAsync(int buildIndex, LoadMode mode);
    std::shared_ptr<const SceneOperation> UnloadAsync(int buildIndex);

    /// Moves the object, with all below it, to where no scene load ends it.
    void KeepAcrossLoads(GameObject& object);

    /// The object that holds a loaded scene's objects, or none.
    GameObject* RootOf(int buildIndex) const;
    /// Where objects without a parent go.
    GameObject& MainRoot() const { return mainRoot ? *mainRoot : *roots.front(); }

    /// Searches of everything loaded: too slow for every frame.
    GameObject* FindObject(std::string_view path) const;
    template <class T>
    std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        for (const GameObject* root : roots) {
            for (T* match : root->GetComponentsInChildren<T>(inactive)) found.push_back(match);
        }
        return found;
    }

    /// Raised with the build index, after the scene's enable steps and before its first-frame steps.
    Event<int> OnSceneLoaded;
    /// Raised with the build index while all of the scene still stands.
    Event<int> OnSceneUnloading;

private:
    struct Request {
        int buildIndex = -1;
        /// None: unload.
        std::optional<LoadMode> mode;
        std::shared_ptr<SceneOperation> operation = std::make_shared<SceneOperation>();
        std::unique_ptr<GameObject> built;
    };

    void Advance();
    /// Does one frame's share of a request, and answers whether it is finished.
    bool Advance(Request& request);
    void Activate(std::unique_ptr<GameObject> root, int buildIndex, LoadMode mode);
    void Unload(GameObject& root);
    void Shutdown();

    /// The first is for objects that survive loads.
    std::vector<GameObject*> roots;
    Ref<GameObject> mainRoot;
    std::deque<Request> requests;
};

enum class StartupMoment { BeforeFirstScene, AfterFirstScene };

namespace Detail {
bool RegisterStartupHook(StartupMoment moment, void (*hook)());
}

}  // namespace Veldra

/// Runs a `void Hook()` at every launch: `VELDRA_STARTUP(BeforeFirstScene, Hook);`
#define VELDRA_STARTUP(moment, hook) \
    VELDRA_REGISTER(::Veldra::Detail::RegisterStartupHook(::Veldra::StartupMoment::moment, hook))
