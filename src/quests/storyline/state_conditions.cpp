/*
 * Answers yes or no about the storyline's state, for content that depends on it. Several tests
 * rest on two questions in their shared base: whether a quest is running in the active chapter,
 * and whether it has been passed. Both are false for an incomplete quest of a later chapter. Lists
 * of tests are joined so that all must hold, either against a model handed in or against the
 * shared one.
 */
#include "quests/storyline/state_conditions.h"

#include "framework/models/models_holder.h"
#include "quests/storyline/main_quests_model.h"

namespace Veldra {

using Models::MainQuestsModel;

namespace {

bool AllHold(const std::vector<std::unique_ptr<ICondition>>& conditions, const MainQuestsModel& storyline) {
    // An empty list holds, so a condition without tests is met.
    return std::ranges::all_of(conditions, [&](const auto& condition) { return condition->CheckCondition(storyline); });
}

/// Base of the tests, which are each about one quest.
class QuestStateCondition : public ICondition {
public:
    static void Describe(Schema<QuestStateCondition>& schema) {
        schema.Field(VELDRA_MEMBER(QuestStateCondition, questId)).Required();
    }

protected:
    bool IsRunning(const MainQuestsModel& storyline) const {
        const ChapterData* chapter = storyline.ActiveChapterData();
        return chapter && chapter->HasQuest(questId) && !storyline.GetQuestIsComplete(questId);
    }

    /// A quest of an earlier chapter is passed even if the saved game has no record of it.
    bool IsPassed(const MainQuestsModel& storyline) const {
        if (storyline.GetQuestIsComplete(questId)) return true;
        const ChapterData* active = storyline.ActiveChapterData();
        // Without an active chapter nothing can be called earlier, so only a quest's own record
        // can make it passed.
        if (!active) return false;
        for (const ChapterData* chapter : storyline.ChapterDatas()) {
            // The order of the list decides what is earlier: with the second of three chapters
            // active, a quest of the first is passed, and one of the third is not unless it is
            // recorded as complete.
            if (chapter == active) break;
            if (chapter->HasQuest(questId)) return true;
        }
        return false;
    }

    int questId = 0;
};

}  // namespace

// Several quests of a chapter can meet this at once, since earlier quests in the list need not be
// complete.
class ActiveQuestCondition : public QuestStateCondition {
public:
    bool CheckCondition(const MainQuestsModel& storyline) const override { return IsRunning(storyline); }
};

class CompleteQuestCondition : public QuestStateCondition {
public:
    static void Describe(Schema<CompleteQuestCondition>& schema) {
        schema.Base<QuestStateCondition>();
        schema.Field(VELDRA_MEMBER(CompleteQuestCondition, isComplete));
    }

    // With isComplete false this holds for a running quest and also for one whose chapter has not
    // been reached.
    bool CheckCondition(const MainQuestsModel& storyline) const override { return IsPassed(storyline) == isComplete; }

private:
    bool isComplete = true;
};

class CompleteQuestStepCondition : public QuestStateCondition {
public:
    static void Describe(Schema<CompleteQuestStepCondition>& schema) {
        schema.Base<QuestStateCondition>();
        schema.Field(VELDRA_MEMBER(CompleteQuestStepCondition, stepIndex));
        schema.Field(VELDRA_MEMBER(CompleteQuestStepCondition, isComplete));
    }

    bool CheckCondition(const MainQuestsModel& storyline) const override {
        // With step 2 active, steps 0 and 1 are left behind and step 2 is not. The index does not
        // move past the last step, so that step counts as complete only once the whole quest is
        // passed.
        const bool isLeftBehind = IsRunning(storyline) && stepIndex < storyline.GetQuestActiveStepIndex(questId);
        return (isLeftBehind || IsPassed(storyline)) == isComplete;
    }

private:
    int stepIndex = 0;
    bool isComplete = true;
};

class ActiveQuestStepCondition : public QuestStateCondition {
public:
    static void Describe(Schema<ActiveQuestStepCondition>& schema) {
        schema.Base<QuestStateCondition>();
        schema.Field(VELDRA_MEMBER(ActiveQuestStepCondition, stepIndex));
        schema.Field(VELDRA_MEMBER(ActiveQuestStepCondition, isActive));
    }

    bool CheckCondition(const MainQuestsModel& storyline) const override {
        // A complete quest keeps the index of its last step, so without IsRunning that step would
        // still seem active. With isActive false, this also holds when the quest is not running at
        // all.
        return (IsRunning(storyline) && storyline.GetQuestActiveStepIndex(questId) == stepIndex) == isActive;
    }

private:
    int stepIndex = 0;
    bool isActive = true;
};

// Holds for one quest id at a time, the first incomplete one in the active chapter's order, and
// for none once the chapter is complete.
class FirstActiveQuestCondition : public QuestStateCondition {
public:
    bool CheckCondition(const MainQuestsModel& storyline) const override {
        const MainQuestData* first = storyline.FirstIncompleteQuest();
        return first && first->id == questId;
    }
};

VELDRA_TYPE(ActiveQuestCondition);
VELDRA_TYPE(CompleteQuestCondition);
VELDRA_TYPE(CompleteQuestStepCondition);
VELDRA_TYPE(ActiveQuestStepCondition);
VELDRA_TYPE(FirstActiveQuestCondition);
VELDRA_ASSET(ConditionBase, "conditions", "condition");
VELDRA_TYPE(MainQuestSOCondition);

void MainQuestCondition::Describe(Schema<MainQuestCondition>& schema) {
    schema.Field(VELDRA_MEMBER(MainQuestCondition, conditoins));
}

bool MainQuestCondition::CheckCondition(const MainQuestsModel& mainQuestsModel) const {
    return AllHold(conditoins, mainQuestsModel);
}

void MainQuestSOCondition::Describe(Schema<MainQuestSOCondition>& schema) {
    schema.Field(VELDRA_MEMBER(MainQuestSOCondition, conditoins));
}

// The model is dereferenced unchecked, so the shared models must exist before this is called.
bool MainQuestSOCondition::CheckCondition() const { return AllHold(conditoins, *GameModels().mainQuestsModel); }

}  // namespace Veldra
