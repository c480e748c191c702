/*
 * Loads and unloads scenes, each a clone of a `SceneAsset` tree held in `roots`. The first root is
 * a lasting one that scene loads leave alone; the scenes follow in the order they were activated.
 * Requests queue up, and the scene-loading phase advances just the front one, so they finish in
 * the order they were made. `Activate` brings a built tree to life, and `Unload` announces and
 * destroys it.
 */
#include "platform/scene/scenes.h"

#include <algorithm>

#include "platform/scene/life_cycle.h"
#include "platform/scene/object_builder.h"

namespace Veldra {
namespace {

VELDRA_ASSET(SceneAsset, .list = "scenes", .noun = "scene", .isObjectTree = true);

constexpr float ProgressWhenBuilt = 0.45f;
constexpr float ProgressBeforeActivation = 0.9f;

std::vector<std::pair<StartupMoment, void (*)()>>& StartupHooks() {
    // A function-local static exists from the first call on, so hooks can register during static
    // initialization of other source files.
    static std::vector<std::pair<StartupMoment, void (*)()>> hooks;
    return hooks;
}

void RunStartupHooks(StartupMoment moment) {
    for (const auto& [when, hook] : StartupHooks()) {
        if (when == moment) Log::Guarded("A start-up hook", hook);
    }
}

std::unique_ptr<GameObject> BuildScene(int buildIndex) {
    const SceneAsset* scene = SceneAsset::Find(GameContent(), buildIndex);
    if (!scene) {
        Log::Error("There is no scene with build index {}", buildIndex);
        return nullptr;
    }
    CloneMap clones;
    return ObjectBuilder::Clone(scene->Root(), clones);
}

}  // namespace

bool Detail::RegisterStartupHook(StartupMoment moment, void (*hook)()) {
    StartupHooks().emplace_back(moment, hook);
    return true;
}

const SceneAsset* SceneAsset::Find(const Content& content, int buildIndex) {
    const std::vector<const SceneAsset*> scenes = content.All<SceneAsset>();
    const auto found = std::ranges::find(scenes, buildIndex, &SceneAsset::BuildIndex);
    return found == scenes.end() ? nullptr : *found;
}

void SceneAsset::Prepare(Reader& reader, const Json& json) {
    // The fallback of -1 makes a missing index fail the same test as a negative one.
    if (reader.Expect(json["buildIndex"].AsInteger(-1) >= 0, json, "a \"buildIndex\" of 0 or more")) {
        reader.Read(json["buildIndex"], buildIndex);
    }
    // The copy is a member because the builder keeps pointers into it until `Read`. The index has
    // to go, as `ReadProperty` would reject it as an unknown property.
    tree = json;
    tree.Remove("buildIndex");
    TemplateAsset::Prepare(reader, tree);
}

void SceneAsset::Check(ContentCheck& check) const {
    // `Find` gives the first scene with an index, so with indices 0, 1, 1 only the third scene
    // reports an error.
    const SceneAsset* first = Find(check.GetContent(), buildIndex);
    if (first != this) check.Error(*this, "buildIndex", fmt::format("\"{}\" has this index too", first->Name()));
    TemplateAsset::Check(check);
}

Scenes::Scenes() {
    // Made first, so that it outlives the scenes.
    Engine::Get<LifeCycle>();
    // Must stay at the front of `roots`: `KeepAcrossLoads` and the loop in `Activate` both count
    // on it.
    GameObject& lasting = *roots.emplace_back(new GameObject);
    lasting.name = "Lasting";
    lasting.isSceneRoot = true;
    lasting.RefreshActivity();
    Engine::Phase(FramePhase::SceneLoading).Add(this, [this] { Advance(); });
    Engine::Current().OnShutdown.Add(this, &Scenes::Shutdown);
}

void Scenes::Boot(int buildIndex) {
    RunStartupHooks(StartupMoment::BeforeFirstScene);
    // If the scene can't be built, the later hooks still run.
    if (auto root = BuildScene(buildIndex)) Activate(std::move(root), buildIndex, LoadMode::Single);
    RunStartupHooks(StartupMoment::AfterFirstScene);
}

std::shared_ptr<const SceneOperation> Scenes::LoadAsync(int buildIndex, LoadMode mode) {
    return requests.emplace_back(buildIndex, mode).operation;
}

std::shared_ptr<const SceneOperation> Scenes::UnloadAsync(int buildIndex) {
    // A request without a mode is an unload; `Advance` tells the two apart by that.
    return requests.emplace_back(buildIndex).operation;
}

void Scenes::Advance() {
    if (requests.empty() || !Advance(requests.front())) return;
    *requests.front().operation = {.progress = 1, .isDone = true};
    requests.pop_front();
}

bool Scenes::Advance(Request& request) {
    if (!request.mode) {
        if (GameObject* root = RootOf(request.buildIndex)) Unload(*root);
        return true;
    }
    float& progress = request.operation->progress;
    // A load takes three calls: the first builds and shows 0.45, the second shows 0.9, the third
    // activates, and the caller then sets 1. If nothing was built, the first call already ends the
    // request.
    if (!request.built) {
        request.built = BuildScene(request.buildIndex);
        progress = ProgressWhenBuilt;
        return !request.built;
    }
    if (progress < ProgressBeforeActivation) {
        progress = ProgressBeforeActivation;
        return false;
    }
    Activate(std::move(request.built), request.buildIndex, *request.mode);
    return true;
}

void Scenes::Activate(std::unique_ptr<GameObject> built, int buildIndex, LoadMode mode) {
    if (mode == LoadMode::Single) {
        while (roots.size() > 1) Unload(*roots.back());
        // The new scene must not meet the old one's single instances.
        Engine::Get<LifeCycle>().FreeDoomed();
        // Set before the new tree becomes active below, so whatever asks for the main root from
        // then on gets the new one.
        mainRoot = built.get();
    }
    GameObject& root = *roots.emplace_back(built.release());
    root.isSceneRoot = true;
    root.sceneIndex = buildIndex;
    // Follows the root flag and the index, so both are in place when the tree's activity is worked
    // out.
    root.RefreshActivity();
    Log::Guarded("A scene's arrival", [&] { OnSceneLoaded.Raise(buildIndex); });
}

void Scenes::Unload(GameObject& root) {
    // Raised before `Destroy`, while listeners can still find the scene whole.
    Log::Guarded("A scene's unloading", [&] { OnSceneUnloading.Raise(root.sceneIndex); });
    Destroy(&root);
    std::erase(roots, &root);
}

void Scenes::Shutdown() {
    // Also drops a tree that was built but not yet activated.
    requests.clear();
    // Newest first: what survives loads, the models among it, stands until the last.
    for (size_t i = roots.size(); i-- > 0;) Destroy(roots[i]);
    // Frees at once instead of leaving it to the destruction phase.
    Engine::Get<LifeCycle>().FreeDoomed();
    roots.clear();
}

void Scenes::KeepAcrossLoads(GameObject& object) { object.SetParent(roots.front(), true); }

GameObject* Scenes::RootOf(int buildIndex) const {
    const auto found = std::ranges::find(roots, buildIndex, &GameObject::sceneIndex);
    // A negative index finds nothing, even if some root carries that value.
    return found == roots.end() || buildIndex < 0 ? nullptr : *found;
}

GameObject* Scenes::FindObject(std::string_view path) const {
    // The lasting root is searched first, then the scenes from oldest to newest; the first match
    // wins.
    for (const GameObject* root : roots) {
        if (GameObject* found = root->Find(path)) return found;
    }
    return nullptr;
}

}  // namespace Veldra
