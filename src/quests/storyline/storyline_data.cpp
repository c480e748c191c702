#include "quests/storyline/storyline_data.h"

#include "platform/ui/sprite.h"

namespace Veldra {

VELDRA_ASSET(MainQuestStepData, "questSteps", "quest step");
VELDRA_ASSET(MainQuestData, "mainQuests", "quest");
VELDRA_ASSET(ChapterData, "chapters", "chapter");

void MainQuestStepData::Describe(Schema<MainQuestStepData>& schema) {
    schema.Field("descriptionKey", &MainQuestStepData::descriptionKey);
    schema.Field("shortDescriptionKey", &MainQuestStepData::shortDescriptionKey);
    schema.Field("completeProgress", &MainQuestStepData::completeProgress);
    schema.Field("icon", &MainQuestStepData::icon);
    schema.Field("worldTargetType", &MainQuestStepData::worldTargetType);
    schema.Field("questConditionData", &MainQuestStepData::questConditionData);
}

void MainQuestData::Describe(Schema<MainQuestData>& schema) {
    schema.Field("id", &MainQuestData::id).Required();
    schema.Field("isStoryLineQuest", &MainQuestData::isStoryLineQuest);
    schema.Field("isBigCompleteTextDescription", &MainQuestData::isBigCompleteTextDescription);
    schema.Field("nameKey", &MainQuestData::nameKey);
    schema.Field("completeDescriptionKey", &MainQuestData::completeDescriptionKey);
    schema.Field("icon", &MainQuestData::icon);
    schema.Field("coinsReward", &MainQuestData::coinsReward);
    schema.Field("questStepDatas", &MainQuestData::questStepDatas);
}

const MainQuestStepData& MainQuestData::StepAt(int index) const {
    return *questStepDatas[std::clamp(index, 0, static_cast<int>(questStepDatas.size()) - 1)];
}

void MainQuestData::Check(ContentCheck& check) const {
    if (questStepDatas.empty()) check.Error(*this, "a quest needs at least one step");
}

void ChapterData::Describe(Schema<ChapterData>& schema) {
    schema.Field("id", &ChapterData::id).Required();
    schema.Field("shortName", &ChapterData::shortName);
    schema.Field("nameKey", &ChapterData::nameKey);
    schema.Field("coinsReward", &ChapterData::coinsReward);
    schema.Field("quests", &ChapterData::quests);
}

bool ChapterData::HasQuest(int questID) const {
    return std::ranges::find(quests, questID, &MainQuestData::id) != quests.end();
}

}  // namespace Veldra
