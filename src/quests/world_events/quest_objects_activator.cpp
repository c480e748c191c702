/*
 * Raises one of two call lists, depending on whether a storyline condition holds. While enabled it
 * listens to five storyline events, and each leads to the same full check, so it does not matter
 * which of them changed the answer. The last answer is not kept: the same list can be raised
 * several times in a row, and the calls in it must bear that.
 */
#include "framework/models/models_holder.h"
#include "platform/scene/call_list.h"
#include "quests/storyline/main_quests_model.h"
#include "quests/storyline/state_conditions.h"

namespace Veldra {

/// Switches things in a scene both ways as the storyline moves on.
class QuestObjectsActivator : public Component {
public:
    static void Describe(Schema<QuestObjectsActivator>& schema) {
        schema.Field(VELDRA_MEMBER(QuestObjectsActivator, mainQuestCondition)).Required();
        schema.Field(VELDRA_MEMBER(QuestObjectsActivator, OnConditionTrue));
        schema.Field(VELDRA_MEMBER(QuestObjectsActivator, OnConditionFalse));
    }

private:
    void OnEnable() override {
        Models::MainQuestsModel& storyline = *GameModels().mainQuestsModel;
        Listen(storyline.OnIsInitializedChanged, this, &QuestObjectsActivator::CheckCondition);
        Listen(storyline.OnActiveChapterChanged, this, &QuestObjectsActivator::CheckCondition);
        Listen(storyline.OnActiveChapterRewardTaken, this, &QuestObjectsActivator::CheckCondition);
        Listen(storyline.OnQuestActiveStepChanged, this, &QuestObjectsActivator::CheckCondition);
        Listen(storyline.OnQuestIsCompleteChanged, this, &QuestObjectsActivator::CheckCondition);
        // Catches up with what happened while this was disabled. Before the model is initialized,
        // neither list is raised here.
        if (storyline.IsInitialized()) CheckCondition();
    }

    void CheckCondition() {
        const Models::MainQuestsModel& storyline = *GameModels().mainQuestsModel;
        // An uninitialized model counts as "does not hold", and the condition is not asked about
        // it.
        const bool holds = storyline.IsInitialized() && mainQuestCondition.CheckCondition(storyline);
        (holds ? OnConditionTrue : OnConditionFalse).Raise();
    }

    MainQuestCondition mainQuestCondition;
    CallList OnConditionTrue, OnConditionFalse;
};

VELDRA_TYPE(QuestObjectsActivator);

}  // namespace Veldra
