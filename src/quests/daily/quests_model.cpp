/*
 * Holds the pools of daily quests and the saved state of the active ones, and raises events when
 * that state changes. Records refer to quests by id, so Check makes ids unambiguous across pools
 * and OnApplied drops records whose quest is unknown. Other methods depend on this and use the
 * result of GetQuestData without a test. Progress passes through SetActiveQuestProgress, which
 * also decides when a quest has just been completed.
 */
#include "quests/daily/quests_model.h"

#include "framework/models/models_holder.h"

namespace Veldra::Models {

VELDRA_MODEL(QuestsModel, questsModel);

void QuestLevelPoolData::Describe(Schema<QuestLevelPoolData>& schema) {
    schema.Field(VELDRA_MEMBER(QuestLevelPoolData, level));
    schema.Field(VELDRA_MEMBER(QuestLevelPoolData, quests));
}

void DailyQuestsData::Describe(Schema<DailyQuestsData>& schema) {
    schema.Field(VELDRA_MEMBER(DailyQuestsData, activeQuestSaveDatas));
    schema.Field(VELDRA_MEMBER(DailyQuestsData, resetQuestsDateTimeTicks));
    schema.Field(VELDRA_MEMBER(DailyQuestsData, questsWatchedByPlayer));
    schema.Field(VELDRA_MEMBER(DailyQuestsData, completeVideoUsed));
}

void QuestsModel::Describe(Schema<QuestsModel>& schema) {
    schema.Base<Saved>();
    schema.Field(VELDRA_MEMBER(QuestsModel, levelPoolsList));
    schema.Field(VELDRA_MEMBER(QuestsModel, maxQuestsCount));
}

void QuestsModel::Check(ContentCheck& check) const {
    if (levelPoolsList.empty()) check.Error(*this, "there must be a pool of daily quests");
    // The controller takes the last pool that the player's level reaches, which is the highest
    // only in a sorted list.
    if (!std::ranges::is_sorted(levelPoolsList, {}, &QuestLevelPoolData::level)) {
        check.Error(*this, "levelPoolsList", "the pools' levels must grow");
    }
    for (const QuestLevelPoolData& pool : levelPoolsList) {
        CheckQuestIds(check, pool.quests);
        // Pools may share a quest, but a saved id must name the same one in all of them.
        for (const QuestData* quest : pool.quests) {
            // The first test skips a repeat inside this pool, which CheckQuestIds has already
            // reported. The second accepts the quest that a lookup by id finds. If pool 1 holds
            // one quest with the id "a" and pool 5 a different one, the lookup gives the first, so
            // the second is reported; the same quest in both pools passes.
            if (FindQuest(pool.quests, quest->id) != quest || GetQuestData(quest->id) == quest) continue;
            check.Error(*quest, fmt::format("the quest id \"{}\" is repeated in an earlier pool", quest->id));
        }
        // The controller draws maxQuestsCount quests by index, so a smaller pool would run out.
        if (std::ssize(pool.quests) >= maxQuestsCount) continue;
        check.Error(*this, "levelPoolsList",
                    fmt::format("the pool of level {} has fewer than {} quests", pool.level, maxQuestsCount));
    }
}

const QuestData* QuestsModel::GetQuestData(std::string_view questID) const {
    for (const QuestLevelPoolData& pool : levelPoolsList) {
        // The earliest pool wins, whichever pool the active quest was drawn from.
        if (const QuestData* quest = FindQuest(pool.quests, questID)) return quest;
    }
    return nullptr;
}

void QuestsModel::SetQuestsWatchedByPlayer(bool value) {
    SetAndRaiseIfChanged(data.questsWatchedByPlayer, value, OnQuestsWatchedByPlayerChanged);
}

void QuestsModel::SetCompleteVideoUsed(bool value) {
    SetAndRaiseIfChanged(data.completeVideoUsed, value, OnCompleteVideoUsedChanged);
}

const QuestSaveData* QuestsModel::GetActiveQuestSaveData(std::string_view questID) const {
    return FindRecord(data.activeQuestSaveDatas, questID);
}

bool QuestsModel::IsAnyRewardWaiting() const {
    return std::ranges::any_of(data.activeQuestSaveDatas, [this](const QuestSaveData& record) {
        return GetQuestData(record.questID)->IsRewardWaiting(record);
    });
}

void QuestsModel::AddActiveQuest(QuestSaveData record) {
    data.activeQuestSaveDatas.push_back(std::move(record));
    OnActiveQuestsChanged.Raise();
}

void QuestsModel::RemoveActiveQuest(const std::string& questID) {
    std::vector<QuestSaveData>& records = data.activeQuestSaveDatas;
    const auto found = std::ranges::find(records, questID, &QuestSaveData::questID);
    if (found != records.end()) records.erase(found);
    // Raised even if there was no such record.
    OnActiveQuestsChanged.Raise();
}

void QuestsModel::ClearActiveQuestList() {
    data.activeQuestSaveDatas.clear();
    OnActiveQuestsChanged.Raise();
}

void QuestsModel::SetActiveQuestProgress(const std::string& questID, int progress) {
    QuestSaveData* record = FindRecord(data.activeQuestSaveDatas, questID);
    if (!record) return;
    // The old value is kept because completion depends on the step. With a target of 10, going
    // from 9 to 12 completes the quest, while 12 to 13 does not announce it again.
    const int before = std::exchange(record->progress, progress);
    // From here on the record is not touched, since a listener may change the list and leave the
    // pointer dangling.
    OnActiveQuestsChanged.Raise();
    OnActiveQuestProgressChanged.Raise(questID);
    if (GetQuestData(questID)->IsCrossed(before, progress)) OnActiveQuestCompleted.Raise(questID);
}

void QuestsModel::AddActiveQuestProgress(const std::string& questID, int progress) {
    if (const QuestSaveData* record = GetActiveQuestSaveData(questID)) {
        // The sum stops at the limit of int instead of overflowing, so a finished quest that goes
        // on counting stays finished.
        SetActiveQuestProgress(questID, SaturatingAdd(record->progress, progress));
    }
}

void QuestsModel::SetActiveQuestRwardTaken(std::string_view questID, bool rewardTaken) {
    QuestSaveData* record = FindRecord(data.activeQuestSaveDatas, questID);
    if (!record) return;
    // The record stays in the list, but IsRewardWaiting is now false for it.
    record->rewardTaken = rewardTaken;
    OnActiveQuestsChanged.Raise();
}

void QuestsModel::OnApplied() {
    // A saved id may belong to a quest that is no longer in a pool. The events follow the removal,
    // so listeners see only records that can be resolved.
    std::erase_if(data.activeQuestSaveDatas,
                  [this](const QuestSaveData& record) { return !GetQuestData(record.questID); });
    OnActiveQuestsChanged.Raise();
    OnQuestsWatchedByPlayerChanged.Raise();
}

}  // namespace Veldra::Models
