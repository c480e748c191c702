/*
 * Decides in Awake whether a dungeon scene begins anew. Simple and parent scenes ask the saves
 * model whether they are fresh, while a nested scene goes by a flag that its parent has set. In
 * each case ResetScene deletes the records and stores the time of the next reset.
 */
#include "framework/dungeons/dungeon_saves_model.h"
#include "framework/models/models_holder.h"
#include "framework/scenes/scene_transition_model.h"

namespace Veldra {

/// Throws its scene's records away when the player enters a dungeon that is due, before anything can restore them.
class DungeonSavesController : public Component {
public:
    enum class DungeonSceneType { Simple, Parent, Nested };

    static void Describe(Schema<DungeonSavesController>& schema) {
        schema.Field(VELDRA_MEMBER(DungeonSavesController, dungeonSceneType));
        schema.Field(VELDRA_MEMBER(DungeonSavesController, savers));
        schema.Field(VELDRA_MEMBER(DungeonSavesController, nestedSceneIndexes));
    }

private:
    static Models::DungeonSavesModel& Saves() { return *GameModels().dungeonSavesModel; }

    void Awake() override {
        const Models::SceneTransitionModel& transition = *GameModels().sceneTransitionModel;
        // Equal indexes mean that the player did not come from another scene, so the records stay
        // and play goes on from them.
        const bool isStartUpLoad = transition.LoadingSceneIndex() == transition.PreviousSceneIndex();
        if (isStartUpLoad) return;

        switch (dungeonSceneType) {
            case DungeonSceneType::Simple: return EnterSimple();
            case DungeonSceneType::Parent: return EnterParent(transition.PreviousSceneIndex());
            case DungeonSceneType::Nested: return EnterNested();
        }
    }

    void EnterSimple() {
        if (Saves().IsDungeonFresh(Owner().SceneIndex())) ResetScene();
    }

    void EnterParent(int fromScene) {
        // Coming back from a nested scene continues the same visit, so the parent stays as it was
        // left, even if its time ran out meanwhile.
        const bool isBackFromNested = std::ranges::count(nestedSceneIndexes, fromScene) > 0;
        if (isBackFromNested || !Saves().IsDungeonFresh(Owner().SceneIndex())) return;
        ResetScene();
        // The savers of a nested scene are not at hand here, so it is marked and clears itself
        // when entered. If 7 and 8 are marked and the player visits 7 alone, 8 stays marked for a
        // later visit.
        for (const int nested : nestedSceneIndexes) Saves().SetIsNeedResetNestedScene(true, nested);
    }

    void EnterNested() {
        if (!Saves().GetIsNeedResetNestedScene(Owner().SceneIndex())) return;
        ResetScene();
        // Taken back so that leaving and returning within one visit does not reset the nested
        // scene again.
        Saves().SetIsNeedResetNestedScene(false, Owner().SceneIndex());
    }

    void ResetScene() {
        if (savers.empty()) {
            for (Saver* saver : Owner().GetComponentsInChildren<Saver>(Inactive::Include)) savers.emplace_back(saver);
        }
        for (const Ref<Saver>& saver : savers) saver->DeleteRecord();
        // Counted from this entry, not from the time the reset fell due: with 3600 seconds, a
        // dungeon due at 14:00 but entered at 15:20 is next due at 16:20.
        const DateTime nextReset = DateTime::Now().AddSeconds(Saves().DungeonResetTimeSec());
        Saves().SetDungeonResetDateTime(Owner().SceneIndex(), nextReset);
    }

    DungeonSceneType dungeonSceneType = DungeonSceneType::Simple;
    /// Every saver on and below the object, unless content lists them.
    std::vector<Ref<Saver>> savers;
    std::vector<int> nestedSceneIndexes;
};

VELDRA_TYPE(DungeonSavesController);

}  // namespace Veldra
