/*
 * Draws one row for each achievement and redraws them all whenever the model reports a change. A
 * press on a reward goes back to the model, whose change event brings the rows up to date, so no
 * state is kept in the rows or here.
 */
#include "framework/views/view_controller_base.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/row_cloning.h"
#include "quests/achievements/achievements_model.h"
#include "quests/window/reward_rows.h"

namespace Veldra::Views {

class AchievementsView : public ViewBase {
public:
    static void Describe(Schema<AchievementsView>& schema) {
        schema.Field(VELDRA_MEMBER(AchievementsView, questViewList)).Required();
        schema.Link(VELDRA_MEMBER(AchievementsView, questsScrollRect)).Required();
    }

    std::vector<Ref<QuestView>> questViewList;
    Ref<ScrollView> questsScrollRect;
};

/// Every achievement, with the waiting rewards first and the finished ones last.
class AchievementsViewController : public ViewControllerBase<AchievementsView> {
    static Models::AchievementsModel& Model() { return *GameModels().achievementsModel; }

    void Show() override {
        Listen(Model().AchievementsChanged, this, &AchievementsViewController::SetupAchievements);
        SetupAchievements();
        // Scrolling belongs to opening the tab and not to SetupAchievements, so a refresh while
        // the player reads the list does not start it again.
        StartRoutine(ScrollNextFrame(View().questsScrollRect, 1));
    }

    void SetupAchievements() {
        const std::vector<const QuestData*>& achievements = Model().Achievements();
        // Must come before the loop, which takes one row for each achievement by index.
        ShowClonedRows(View().questViewList, achievements.size());
        for (size_t index = 0; index < achievements.size(); ++index) {
            SetupAchievementView(*achievements[index], *View().questViewList[index]);
        }
    }

    void SetupAchievementView(const QuestData& achievement, QuestView& row) {
        const QuestSaveData record = Model().GetAchievementSaveData(achievement.id);
        const RewardState state = RewardStateOf(achievement.IsReachedBy(record.progress), record.rewardTaken);
        row.ShowProgress(achievement, record.progress);
        // The reference captured for the button is to the quest asset that the model points to,
        // not to a local of this call, so it still holds when the press comes.
        row.ShowReward(achievement.coinsReward, state, {this, [&achievement] { TakeReward(achievement); }});
        row.rewardGo->SetActive(state == RewardState::Unearned);
        row.completeVideoButton->Owner().SetActive(false);
        row.MoveToPlaceFor(state);
    }

    static void TakeReward(const QuestData& achievement) {
        // The record is read anew at the press instead of relying on the state the row was drawn
        // with, so a second press pays nothing.
        if (!achievement.IsRewardWaiting(Model().GetAchievementSaveData(achievement.id))) return;
        // Marked before the payment, so anything that the payment sets off already finds the
        // reward taken.
        Model().SetAchievementRewardTaken(achievement.id, true);
        achievement.PayReward();
    }
};

VELDRA_TYPE(AchievementsView);
VELDRA_TYPE(AchievementsViewController);

}  // namespace Veldra::Views
