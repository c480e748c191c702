/*
 * Progress runs in a ring: the condition of a step reports to the model, the model stores the
 * number and raises its event, and the event is judged here, which moves the quest to its next
 * step or completes it. Conditions are bound for the incomplete quests of the active chapter.
 * Taking the reward of a complete chapter opens the next one and binds its quests.
 */
#include "framework/models/models_holder.h"
#include "quests/after_tutorial_controller.h"
#include "quests/announcements.h"
#include "quests/conditions/quest_conditions.h"
#include "quests/storyline/main_quests_model.h"

namespace Veldra::Controllers {

/// Moves the storyline on: from step to step as their conditions count, and to the next chapter once one is paid.
class MainQuestsController : public AfterTutorialController {
    static Models::MainQuestsModel& Storyline() { return *GameModels().mainQuestsModel; }

    void Initialize() override {
        // Catches a saved game whose chapter is complete and paid while a later one exists. No
        // event would come for it, as the reward's event marks only the change from untaken to
        // taken.
        TryStartNextChapter();
        BindChapter();
        Listen(Storyline().OnQuestActiveStepProgressChanged, this, &MainQuestsController::JudgeProgress);
        Listen(Storyline().OnActiveChapterRewardTaken, this, &MainQuestsController::TryStartNextChapter);
        Storyline().Initialized();
    }

    void TryStartNextChapter() {
        if (!Storyline().IsActiveChapterComplete() || !Storyline().IsActiveChapterRewardTaken()) return;
        const std::vector<const ChapterData*>& chapters = Storyline().ChapterDatas();
        const size_t next = Storyline().ActiveChapterIndex() + 1;
        // A complete chapter is in the list, so next is at most its size: the last of five has
        // index 4, gives 5 and stays active.
        if (next == chapters.size()) return;

        // Cleared before the id changes, or listeners to the chapter's event would see the new
        // chapter as paid already.
        Storyline().SetIsActiveChapterRewardTaken(false);
        Storyline().SetActiveChapterID(chapters[next]->id);
        BindChapter();
    }

    void BindChapter() {
        activeStepConditions.clear();
        const ChapterData* chapter = Storyline().ActiveChapterData();
        if (!chapter) return;
        for (const MainQuestData* quest : chapter->quests) {
            if (!Storyline().GetQuestIsComplete(quest->id)) BindActiveStep(*quest);
        }
    }

    void BindActiveStep(const MainQuestData& quest) {
        const int id = quest.id;
        auto condition =
            QuestConditionFactory::GetQuestCondition(Storyline().ActiveStepOf(quest).questConditionData.get());
        condition->OnAddProgress.Bind(this, [id](int amount) { Storyline().AddQuestActiveStepProgress(id, amount); });
        condition->OnSetProgress.Bind(this, [id](int count) { Storyline().SetQuestActiveStepProgress(id, count); });
        activeStepConditions[id] = std::move(condition);
    }

    void JudgeProgress(int questID, int progress) {
        const ChapterData* chapter = Storyline().ActiveChapterData();
        const MainQuestData* quest = chapter ? chapter->FindQuest(questID) : nullptr;
        // Progress may also be stored for a quest that is complete or outside the active chapter,
        // and then it moves nothing on.
        if (!quest || Storyline().GetQuestIsComplete(questID)) return;

        const int stepIndex = quest->ClampStepIndex(Storyline().GetQuestActiveStepIndex(questID));
        if (progress < quest->StepAt(stepIndex).completeProgress) return;

        if (stepIndex + 1 < std::ssize(quest->questStepDatas)) {
            // The index has to change before the progress, because storing the progress raises the
            // event that calls this method again, and the 0 must be judged against the new step.
            // Any surplus is dropped: 7 towards a target of 5 still starts the next step at 0.
            Storyline().SetQuestActiveStepIndex(questID, stepIndex + 1);
            Storyline().SetQuestActiveStepProgress(questID, 0);
            BindActiveStep(*quest);
        } else {
            // The last step keeps its index and progress, since completion is a flag of its own.
            Storyline().SetQuestIsComplete(questID, true);
            Storyline().SetQuestsWatchedByPlayer(false);
            activeStepConditions.erase(questID);
            AnnounceQuestComplete();
        }
    }

    /// By quest id.
    std::map<int, std::unique_ptr<IQuestCondition>> activeStepConditions;
};

VELDRA_TYPE(MainQuestsController);

}  // namespace Veldra::Controllers
