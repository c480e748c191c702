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
    schema.Field("questConditionData", &MainQuestStepData::questConditionData).Required();
}

void MainQuestStepData::Check(ContentCheck& check) const {
    if (completeProgress < 1) check.Error(*this, "completeProgress", "the target must be at least 1");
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

int MainQuestData::ClampStepIndex(int index) const {
    return std::clamp(index, 0, static_cast<int>(questStepDatas.size()) - 1);
}

void MainQuestData::Check(ContentCheck& check) const {
    if (questStepDatas.empty()) check.Error(*this, "a quest needs at least one step");

    const auto checkKey = [&](const Asset& holder, const char* table, const std::string& key) {
        const std::string fault = key.empty() ? "" : CheckStringKey(check.GetContent(), table, key);
        if (!fault.empty()) check.Error(holder, fault);
    };
    checkKey(*this, TextTable(), nameKey);
    checkKey(*this, TextTable(), completeDescriptionKey);
    for (const MainQuestStepData* step : questStepDatas) {
        checkKey(*step, TextTable(), step->shortDescriptionKey);
        checkKey(*step, TextTable(), step->descriptionKey);
    }
}

void ChapterData::Describe(Schema<ChapterData>& schema) {
    schema.Field("id", &ChapterData::id).Required();
    schema.Field("shortName", &ChapterData::shortName);
    schema.Field("nameKey", &ChapterData::nameKey);
    schema.Field("coinsReward", &ChapterData::coinsReward);
    schema.Field("quests", &ChapterData::quests);
}

const MainQuestData* ChapterData::FindQuest(int questID) const {
    const auto found = std::ranges::find(quests, questID, &MainQuestData::id);
    return found == quests.end() ? nullptr : *found;
}

}  // namespace Veldra
