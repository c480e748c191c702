/*
 * Ties a list of barrel spawners to a storyline condition and to the end of the tutorial. A single
 * routine, one frame after the start, subscribes to the tutorial's change and then sets the
 * quest-only spawners active or inactive. When the tutorial later reports itself complete, the
 * whole list is made to spawn again, whatever the condition says.
 */
#include "framework/models/models_holder.h"
#include "framework/tutorial_model.h"
#include "quests/storyline/main_quests_model.h"
#include "quests/storyline/state_conditions.h"
#include "world/gathering/destroyable_items_droper.h"

namespace Veldra {

struct QuestBarrelData {
    static void Describe(Schema<QuestBarrelData>& schema) {
        schema.Field(VELDRA_MEMBER(QuestBarrelData, barrelSpawner)).Required();
        schema.Field(VELDRA_MEMBER(QuestBarrelData, activeOnlyInQuest));
    }

    Ref<DestroyableItemsDroper> barrelSpawner;
    // When false, the spawner's object keeps the active state the scene gave it.
    bool activeOnlyInQuest = false;
};

/// Sees to it that the first quest finds its barrels whole, whatever the player did to them during the tutorial.
class BarrelsQuestController : public Component {
public:
    static void Describe(Schema<BarrelsQuestController>& schema) {
        schema.Field(VELDRA_MEMBER(BarrelsQuestController, questBarrelDatas));
        schema.Field(VELDRA_MEMBER(BarrelsQuestController, barrelsQuestCompleteCondition)).Required();
    }

private:
    void Start() override { StartRoutine(SetupBarrelsAtStart()); }

    Routine SetupBarrelsAtStart() {
        co_await NextFrame();
        GameModels().TutorialModel->OnIsTutorialCompleteChanged.Add(this,
                                                                    &BarrelsQuestController::TutorialCompleteChanged);
        // Asked once per start: if the condition comes true later, the spawners stay active until
        // this component starts again.
        const bool isDone = barrelsQuestCompleteCondition.CheckCondition(*GameModels().mainQuestsModel);
        for (const QuestBarrelData& barrel : questBarrelDatas) {
            if (barrel.activeOnlyInQuest) barrel.barrelSpawner->Owner().SetActive(!isDone);
        }
    }

    void TutorialCompleteChanged() {
        // A change back to "not complete" raises the same event and must not respawn anything.
        if (!GameModels().TutorialModel->IsTutorialComplete()) return;
        for (const QuestBarrelData& barrel : questBarrelDatas) barrel.barrelSpawner->ForceSpawn();
    }

    std::vector<QuestBarrelData> questBarrelDatas;
    MainQuestCondition barrelsQuestCompleteCondition;
};

VELDRA_TYPE(BarrelsQuestController);

}  // namespace Veldra
