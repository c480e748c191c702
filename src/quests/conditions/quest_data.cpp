/*
 * Defines the quest asset, its saved progress and the lookups that both rely on. Loading settles
 * the id and checks the target, so that the id can then link a saved record to its quest. Paying a
 * reward goes straight to the coins and leveling models and does not touch the record, so callers
 * must see to it that a reward is paid once.
 */
#include "quests/conditions/quest_data.h"

#include <set>

#include "framework/models/models_holder.h"
#include "framework/purchases/coins_model.h"
#include "platform/ui/sprite.h"
#include "player/leveling/leveling.h"

namespace Veldra {

VELDRA_ASSET(QuestData, "quests", "daily quest or achievement");

void QuestSaveData::Describe(Schema<QuestSaveData>& schema) {
    schema.Field(VELDRA_MEMBER(QuestSaveData, questID));
    schema.Field(VELDRA_MEMBER(QuestSaveData, progress));
    schema.Field(VELDRA_MEMBER(QuestSaveData, rewardTaken));
}

void QuestData::Describe(Schema<QuestData>& schema) {
    schema.Field(VELDRA_MEMBER(QuestData, id));
    schema.Field(VELDRA_MEMBER(QuestData, description));
    schema.Field(VELDRA_MEMBER(QuestData, icon));
    schema.Field(VELDRA_MEMBER(QuestData, completeProgress));
    schema.Field(VELDRA_MEMBER(QuestData, coinsReward));
    schema.Field(VELDRA_MEMBER(QuestData, experienceReward));
    schema.Field(VELDRA_MEMBER(QuestData, questConditionData)).Required();
}

void QuestData::Finalize(ContentCheck& check) {
    // The entry's name fills in a missing id first, so the error is left for a quest with neither.
    if (id.empty()) id = Name();
    if (id.empty()) check.Error(*this, "a quest needs an id or a name");
    if (completeProgress < 1) check.Error(*this, "completeProgress", "the target must be at least 1");
}

void QuestData::PayReward() const {
    // A reward of 0 or less is skipped, without a call to the model.
    if (coinsReward > 0) GameModels().coinsModel->AddCoins(coinsReward);
    if (experienceReward > 0) GameModels().levelingModel->AddExperience(experienceReward);
}

const QuestData* FindQuest(const std::vector<const QuestData*>& quests, std::string_view id) {
    const auto found = std::ranges::find(quests, id, &QuestData::id);
    return found == quests.end() ? nullptr : *found;
}

void CheckQuestIds(ContentCheck& check, const std::vector<const QuestData*>& quests) {
    std::set<std::string_view> ids;
    for (const QuestData* quest : quests) {
        // The insertion fails for an id already seen, so the first holder passes and each later
        // one is reported: three quests with one id give two errors.
        if (!ids.insert(quest->id).second)
            check.Error(*quest, fmt::format("the quest id \"{}\" is repeated", quest->id));
    }
}

}  // namespace Veldra
