/*
 * Stores achievement progress as records that are created on the first write, and tells listeners
 * about every change. All progress goes through SetAchievementProgress, which compares the old and
 * new values to find the moment of completion.
 */
#include "quests/achievements/achievements_model.h"

#include "framework/models/models_holder.h"

namespace Veldra::Models {

VELDRA_MODEL(AchievementsModel, achievementsModel);
VELDRA_MODEL(AchievementPopupViewModel, achievementPopupViewModel);

void AchievementsData::Describe(Schema<AchievementsData>& schema) {
    schema.Field(VELDRA_MEMBER(AchievementsData, achievementSaveDatas));
}

void AchievementsModel::Describe(Schema<AchievementsModel>& schema) {
    schema.Base<Saved>();
    schema.Field(VELDRA_MEMBER(AchievementsModel, achievements));
}

QuestSaveData AchievementsModel::GetAchievementSaveData(std::string_view id) const {
    const QuestSaveData* record = FindRecord(data.achievementSaveDatas, id);
    return record ? *record : QuestSaveData{};
}

bool AchievementsModel::IsAnyRewardWaiting() const {
    return std::ranges::any_of(data.achievementSaveDatas, [this](const QuestSaveData& record) {
        // A saved record can name an achievement that is not in the list; it then has no reward to
        // wait for.
        const QuestData* achievement = GetAchievementData(record.questID);
        return achievement && achievement->IsRewardWaiting(record);
    });
}

void AchievementsModel::SetAchievementProgress(const std::string& id, int progress) {
    QuestSaveData* record = FindRecord(data.achievementSaveDatas, id);
    if (!record) record = &data.achievementSaveDatas.emplace_back(QuestSaveData{.questID = id});
    // The old value is kept for the crossing test below. With a target of 10, a write from 8 to 12
    // completes the achievement, and a later one from 12 to 15 does not.
    const int before = std::exchange(record->progress, progress);
    // The record is written before any event, so listeners read the new progress. Its pointer must
    // not be used from here on, since a listener that starts another record can make the vector
    // move its contents.
    AchievementsChanged.Raise();
    AchievementProgressChanged.Raise(id);

    const QuestData* achievement = GetAchievementData(id);
    if (achievement && achievement->IsCrossed(before, progress)) AchievementComplete.Raise(id);
}

void AchievementsModel::AddAchievementProgress(const std::string& id, int progress) {
    // The sum stops at the limit of int instead of overflowing, so a huge count can't turn
    // negative and undo an achievement.
    SetAchievementProgress(id, SaturatingAdd(GetAchievementSaveData(id).progress, progress));
}

void AchievementsModel::SetAchievementRewardTaken(std::string_view id, bool rewardTaken) {
    QuestSaveData* record = FindRecord(data.achievementSaveDatas, id);
    if (!record) return;
    record->rewardTaken = rewardTaken;
    AchievementsChanged.Raise();
}

}  // namespace Veldra::Models
