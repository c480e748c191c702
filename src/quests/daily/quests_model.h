#pragma once

#include "platform/core/date_time.h"
#include "platform/storage/saver.h"
#include "quests/conditions/quest_data.h"

namespace Veldra::Models {

/// The daily quests that are drawn from, for players of `level` and up.
struct QuestLevelPoolData {
    static void Describe(Schema<QuestLevelPoolData>& schema);

    int level = 1;
    std::vector<const QuestData*> quests;
};

struct DailyQuestsData {
    static void Describe(Schema<DailyQuestsData>& schema);

    /// In the order they were drawn. A quest leaves when its reward is taken.
    std::vector<QuestSaveData> activeQuestSaveDatas;
    int64_t resetQuestsDateTimeTicks = 0;
    bool questsWatchedByPlayer = false;
    bool completeVideoUsed = false;
};

/// The day's quests. Every one of them is in some pool: a saved one that is not is dropped on loading.
class QuestsModel : public Saved<DailyQuestsData> {
public:
    static void Describe(Schema<QuestsModel>& schema);

    const std::vector<QuestLevelPoolData>& LevelPoolsList() const { return levelPoolsList; }
    int MaxQuestsCount() const { return maxQuestsCount; }
    const QuestData* GetQuestData(std::string_view questID) const;

    DateTime ResetQuestsDateTime() const { return DateTime(data.resetQuestsDateTimeTicks); }
    void SetResetQuestsDateTime(DateTime moment) { data.resetQuestsDateTimeTicks = moment.Ticks(); }
    bool QuestsWatchedByPlayer() const { return data.questsWatchedByPlayer; }
    void SetQuestsWatchedByPlayer(bool value);
    bool CompleteVideoUsed() const { return data.completeVideoUsed; }
    void SetCompleteVideoUsed(bool value);

    const std::vector<QuestSaveData>& ActiveQuestSaveDatas() const { return data.activeQuestSaveDatas; }
    const QuestSaveData* GetActiveQuestSaveData(std::string_view questID) const;
    bool IsAnyRewardWaiting() const;
    void AddActiveQuest(QuestSaveData record);
    void RemoveActiveQuest(const std::string& questID);
    void ClearActiveQuestList();
    /// These three do nothing for a quest that is not active.
    void SetActiveQuestProgress(const std::string& questID, int progress);
    void AddActiveQuestProgress(const std::string& questID, int progress);
    void SetActiveQuestRwardTaken(std::string_view questID, bool rewardTaken);

    Event<> OnActiveQuestsChanged;
    Event<const std::string&> OnActiveQuestProgressChanged;
    /// Once, on the write that crosses the target.
    Event<const std::string&> OnActiveQuestCompleted;
    Event<> OnQuestsWatchedByPlayerChanged;
    Event<> OnCompleteVideoUsedChanged;

private:
    void OnApplied() override;
    void Check(ContentCheck& check) const override;

    /// By ascending level.
    std::vector<QuestLevelPoolData> levelPoolsList;
    int maxQuestsCount = 4;
};

}  // namespace Veldra::Models
