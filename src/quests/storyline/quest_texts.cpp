/*
 * Turns a quest's text keys and its stored progress into the lines shown to the player. The
 * storyline model is only read, at the time of the call, so a text has to be asked for again once
 * progress changes.
 */
#include "quests/storyline/quest_texts.h"

#include "framework/models/models_holder.h"
#include "quests/storyline/main_quests_model.h"

namespace Veldra {
namespace {

std::string TextOrNothing(const char* table, const std::string& key) { return key.empty() ? "" : Localize(table, key); }

}  // namespace

std::string CountSuffix(int count, int target) { return FormatText(" ({0}/{1})", count, target); }

std::string StepLine(const MainQuestData& quest) {
    const Models::MainQuestsModel& storyline = *GameModels().mainQuestsModel;
    const MainQuestStepData& step = storyline.ActiveStepOf(quest);
    std::string line = TextOrNothing(quest.TextTable(), step.shortDescriptionKey);
    if (line.empty()) line = TextOrNothing(Tables::Other, step.descriptionKey);
    if (step.completeProgress > 1) {
        // Stored progress can exceed the target, and the last step of a complete quest keeps it: 7
        // towards 5 is shown as (5/5).
        const int count = std::min(storyline.GetQuestActiveStepProgress(quest.id), step.completeProgress);
        line += CountSuffix(count, step.completeProgress);
    }
    return line;
}

std::string QuestText(const MainQuestData& quest) {
    const Models::MainQuestsModel& storyline = *GameModels().mainQuestsModel;
    const bool isComplete = storyline.GetQuestIsComplete(quest.id);
    if (!quest.isStoryLineQuest) {
        // Only one text is given here, so the completion text replaces the step's, whereas a
        // storyline quest adds it at the end.
        return TextOrNothing(Tables::Other,
                             isComplete ? quest.completeDescriptionKey : storyline.ActiveStepOf(quest).descriptionKey);
    }

    std::string text;
    const int activeStep = quest.ClampStepIndex(storyline.GetQuestActiveStepIndex(quest.id));
    // The active step is included: at index 2 the texts of steps 0, 1 and 2 are joined, and steps
    // without a key leave no gap.
    for (int index = 0; index <= activeStep; ++index) {
        const std::string& key = quest.StepAt(index).descriptionKey;
        if (!key.empty()) text += Localize(Tables::Storyline, key) + "\n\n";
    }
    if (isComplete) text += TextOrNothing(Tables::Storyline, quest.completeDescriptionKey);
    return text;
}

}  // namespace Veldra
