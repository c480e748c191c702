/*
 * Connects play to the achievements model once the tutorial is over. Each unfinished achievement
 * gets a live condition object whose progress events are added to the saved record, and the model
 * answers with AchievementComplete, which is announced here.
 */
#include "framework/models/models_holder.h"
#include "quests/achievements/achievements_model.h"
#include "quests/after_tutorial_controller.h"
#include "quests/announcements.h"
#include "quests/conditions/quest_conditions.h"

namespace Veldra::Controllers {

/// Counts the unfinished achievements, and announces each as it is reached.
class AchievementsController : public AfterTutorialController {
    static Models::AchievementsModel& Model() { return *GameModels().achievementsModel; }

    void OnEnable() override {
        Listen(Model().AchievementComplete, this, [](const std::string& id) {
            // The lookup is used without a null check because the model raises this event only
            // after it has found the achievement by the same id.
            AnnounceUnlock("Key_Achievement_Unlocked", Model().GetAchievementData(id)->icon);
        });
        AfterTutorialController::OnEnable();
    }

    // Initialize fills the list again after the next enable, so conditions left here would count
    // every step twice.
    void OnDisable() override { activeAchievementConditions.clear(); }

    void Initialize() override {
        for (const QuestData* achievement : Model().Achievements()) {
            // Tested only here: an achievement reached later in the session keeps its condition,
            // and its progress goes on counting.
            if (achievement->IsReachedBy(Model().GetAchievementSaveData(achievement->id).progress)) continue;
            auto condition = QuestConditionFactory::GetQuestCondition(achievement->questConditionData.get());
            condition->OnAddProgress.Bind(
                this, [achievement](int amount) { Model().AddAchievementProgress(achievement->id, amount); });
            activeAchievementConditions.push_back(std::move(condition));
        }
    }

    std::vector<std::unique_ptr<IQuestCondition>> activeAchievementConditions;
};

VELDRA_TYPE(AchievementsController);

}  // namespace Veldra::Controllers
