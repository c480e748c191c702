/*
 * Runs the life of the daily quests: it draws them from a pool for the player's level, keeps one
 * condition listening for each, and replaces the set when the stored reset time has passed.
 * Conditions report to the model by quest id, and the model keeps the progress. After a load with
 * no reset due, only the conditions are built anew and the saved progress goes on.
 */
#include "framework/models/models_holder.h"
#include "platform/core/random.h"
#include "player/leveling/leveling.h"
#include "quests/after_tutorial_controller.h"
#include "quests/announcements.h"
#include "quests/conditions/quest_conditions.h"
#include "quests/daily/quests_model.h"

namespace Veldra::Controllers {

/// Counts the daily quests, and replaces them every night.
class QuestsController : public AfterTutorialController {
    static constexpr int ResetHour = 3;

    static Models::QuestsModel& Daily() { return *GameModels().questsModel; }
    static bool IsResetDue() { return DateTime::Now() > Daily().ResetQuestsDateTime(); }
    // Gives 03:00 on the following calendar day: both 01:00 and 22:00 on the 5th lead to 03:00 on
    // the 6th.
    static DateTime NextReset() { return DateTime::Now().AddDays(1).Date().AddHours(ResetHour); }

    void OnEnable() override {
        Listen(Daily().OnActiveQuestCompleted, this, [] { AnnounceQuestComplete(); });
        AfterTutorialController::OnEnable();
    }

    void OnDisable() override { activeQuestConditions.clear(); }

    void Initialize() override {
        initialized = true;
        if (IsResetDue()) {
            ResetQuests();
        } else {
            CreateConditions();
        }
    }

    void Update() override {
        if (!initialized) return;
        // The stored time normally cannot lie beyond NextReset(). If it says 03:00 on the 10th and
        // the clock now shows noon on the 5th, it is pulled in to 03:00 on the 6th.
        if (IsResetDue()) {
            ResetQuests();
        } else if (Daily().ResetQuestsDateTime() > NextReset()) {
            // The clock was set back: the quests stay, and are replaced at the next reset hour.
            Daily().SetResetQuestsDateTime(NextReset());
        }
    }

    void ResetQuests() {
        // Unclaimed rewards are paid first, because clearing the list loses the records that show
        // them. The new quests must then be drawn before the conditions, which are made from the
        // list.
        GiveRevardForCompletedQuests();
        Daily().ClearActiveQuestList();
        GetRandomQuestsFromPool();
        CreateConditions();
        Daily().SetResetQuestsDateTime(NextReset());
        Daily().SetQuestsWatchedByPlayer(false);
        Daily().SetCompleteVideoUsed(false);
    }

    static void GiveRevardForCompletedQuests() {
        for (const QuestSaveData& record : Daily().ActiveQuestSaveDatas()) {
            const QuestData& quest = *Daily().GetQuestData(record.questID);
            if (quest.IsRewardWaiting(record)) quest.PayReward();
        }
    }

    /// The lowest, for a level below them all.
    static const Models::QuestLevelPoolData& GetPoolForCurrentPlayerLevel() {
        // Relies on a list that is not empty and is sorted by level, both of which
        // QuestsModel::Check tests. With pools for levels 1, 5 and 10, a player of level 7 passes
        // 1, then 5, and gets the pool for 5.
        const Models::QuestLevelPoolData* chosen = &Daily().LevelPoolsList().front();
        for (const Models::QuestLevelPoolData& pool : Daily().LevelPoolsList()) {
            if (pool.level <= GameModels().levelingModel->PlayerLevel()) chosen = &pool;
        }
        return *chosen;
    }

    static void GetRandomQuestsFromPool() {
        // A copy, so that the shuffle leaves the pool's own order alone. Taking the first entries
        // of it gives a draw without repeats.
        std::vector<const QuestData*> quests = GetPoolForCurrentPlayerLevel().quests;
        Random().Shuffle(quests);
        for (int index = 0; index < Daily().MaxQuestsCount(); ++index) {
            Daily().AddActiveQuest({.questID = quests[index]->id});
        }
    }

    void CreateConditions() {
        activeQuestConditions.clear();
        for (const QuestSaveData& record : Daily().ActiveQuestSaveDatas()) {
            const QuestData* quest = Daily().GetQuestData(record.questID);
            auto condition = QuestConditionFactory::GetQuestCondition(quest->questConditionData.get());
            // The handler keeps the quest, not the record, which may move or be erased. Once a
            // reward is claimed the condition still listens, but the model finds no record and
            // ignores the report.
            condition->OnAddProgress.Bind(this,
                                          [quest](int amount) { Daily().AddActiveQuestProgress(quest->id, amount); });
            activeQuestConditions.push_back(std::move(condition));
        }
    }

    std::vector<std::unique_ptr<IQuestCondition>> activeQuestConditions;
    bool initialized = false;
};

VELDRA_TYPE(QuestsController);

}  // namespace Veldra::Controllers
