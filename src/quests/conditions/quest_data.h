#pragma once

#include "platform/localization/localization.h"
#include "quests/conditions/quest_condition_data.h"

namespace Veldra {

class Sprite;

/// How far a daily quest or an achievement has come. The count may grow past the target.
struct QuestSaveData {
    static void Describe(Schema<QuestSaveData>& schema);

    std::string questID;
    int progress = 0;
    bool rewardTaken = false;
};

/// A daily quest or an achievement.
class QuestData : public Asset {
public:
    static void Describe(Schema<QuestData>& schema);

    bool IsReachedBy(int progress) const { return progress >= completeProgress; }
    bool IsCrossed(int before, int after) const { return !IsReachedBy(before) && IsReachedBy(after); }
    bool IsRewardWaiting(const QuestSaveData& record) const {
        return IsReachedBy(record.progress) && !record.rewardTaken;
    }
    void PayReward() const;

    /// What saved games know it by. It is the entry's name unless given.
    std::string id;
    StringKey<Tables::Other> description;
    const Sprite* icon = nullptr;
    int completeProgress = 1;
    int coinsReward = 10;
    int experienceReward = 100;
    std::unique_ptr<IQuestConditionData> questConditionData;

private:
    void Finalize(ContentCheck& check) override;
};

/// The first with that id, or none.
const QuestData* FindQuest(const std::vector<const QuestData*>& quests, std::string_view id);

/// The first record of that quest, or none; as const as the list.
template <class Records>
auto* FindRecord(Records& records, std::string_view questID) {
    const auto found = std::ranges::find(records, questID, &QuestSaveData::questID);
    return found == records.end() ? nullptr : &*found;
}

/// Reports each id that two of the list share.
void CheckQuestIds(ContentCheck& check, const std::vector<const QuestData*>& quests);

}  // namespace Veldra
