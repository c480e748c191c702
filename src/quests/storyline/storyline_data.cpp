/*
 * Ties the storyline's content to its data fields and checks it. A chapter points to its quests
 * and a quest to its ordered steps, so lookups start at the chapter and end at a step. The checks
 * report errors on content that later code relies on: a quest with steps, and a step with a
 * positive target.
 */
#include "quests/storyline/storyline_data.h"

#include "platform/ui/sprite.h"

namespace Veldra {

VELDRA_ASSET(MainQuestStepData, "questSteps", "quest step");
VELDRA_ASSET(MainQuestData, "mainQuests", "quest");
VELDRA_ASSET(ChapterData, "chapters", "chapter");

void MainQuestStepData::Describe(Schema<MainQuestStepData>& schema) {
    schema.Field(VELDRA_MEMBER(MainQuestStepData, descriptionKey));
    schema.Field(VELDRA_MEMBER(MainQuestStepData, shortDescriptionKey));
    schema.Field(VELDRA_MEMBER(MainQuestStepData, completeProgress));
    schema.Field(VELDRA_MEMBER(MainQuestStepData, icon));
    schema.Field(VELDRA_MEMBER(MainQuestStepData, worldTargetType));
    schema.Field(VELDRA_MEMBER(MainQuestStepData, questConditionData)).Required();
}

// The target is a divisor when the storyline tab fills its progress bar, so zero must not get
// through.
void MainQuestStepData::Check(ContentCheck& check) const {
    if (completeProgress < 1) check.Error(*this, "completeProgress", "the target must be at least 1");
}

void MainQuestData::Describe(Schema<MainQuestData>& schema) {
    schema.Field(VELDRA_MEMBER(MainQuestData, id)).Required();
    schema.Field(VELDRA_MEMBER(MainQuestData, isStoryLineQuest));
    schema.Field(VELDRA_MEMBER(MainQuestData, isBigCompleteTextDescription));
    schema.Field(VELDRA_MEMBER(MainQuestData, nameKey));
    schema.Field(VELDRA_MEMBER(MainQuestData, completeDescriptionKey));
    schema.Field(VELDRA_MEMBER(MainQuestData, icon));
    schema.Field(VELDRA_MEMBER(MainQuestData, coinsReward));
    schema.Field(VELDRA_MEMBER(MainQuestData, questStepDatas));
}

// With three steps, a saved index of 5 becomes 2 and -1 becomes 0. The quest must have a step:
// with none the upper bound would be -1, below the lower one, which std::clamp does not allow.
int MainQuestData::ClampStepIndex(int index) const {
    return std::clamp(index, 0, static_cast<int>(questStepDatas.size()) - 1);
}

void MainQuestData::Check(ContentCheck& check) const {
    if (questStepDatas.empty()) check.Error(*this, "a quest needs at least one step");

    // An empty key counts as a text left out and is passed over.
    const auto checkKey = [&](const Asset& holder, const char* table, const std::string& key) {
        const std::string fault = key.empty() ? "" : CheckStringKey(check.GetContent(), table, key);
        if (!fault.empty()) check.Error(holder, fault);
    };
    checkKey(*this, TextTable(), nameKey);
    checkKey(*this, TextTable(), completeDescriptionKey);
    // Step texts are checked here and not in the step, because the quest's isStoryLineQuest
    // decides which table they are in. The error still names the step.
    for (const MainQuestStepData* step : questStepDatas) {
        checkKey(*step, TextTable(), step->shortDescriptionKey);
        checkKey(*step, TextTable(), step->descriptionKey);
    }
}

void ChapterData::Describe(Schema<ChapterData>& schema) {
    schema.Field(VELDRA_MEMBER(ChapterData, id)).Required();
    schema.Field(VELDRA_MEMBER(ChapterData, shortName));
    schema.Field(VELDRA_MEMBER(ChapterData, nameKey));
    schema.Field(VELDRA_MEMBER(ChapterData, coinsReward));
    schema.Field(VELDRA_MEMBER(ChapterData, quests));
}

// Gives null when the chapter has no such quest, and the first match if an id occurs twice.
const MainQuestData* ChapterData::FindQuest(int questID) const {
    const auto found = std::ranges::find(quests, questID, &MainQuestData::id);
    return found == quests.end() ? nullptr : *found;
}

}  // namespace Veldra
