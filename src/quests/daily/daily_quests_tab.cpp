/*
 * Shows the active daily quests in a fixed set of rows and handles their two buttons, claiming a
 * reward and completing a quest by video. Every change goes to QuestsModel, whose events run
 * SetupDailyQuests again, so the rows are rebuilt from the records and hold no state to keep in
 * step. With no records left, the countdown to the next reset appears instead.
 */
#include "framework/ads_model.h"
#include "framework/purchases/purchases_model.h"
#include "framework/views/view_controller_base.h"
#include "quests/daily/quests_model.h"
#include "quests/window/reward_rows.h"

namespace Veldra::Views {

class DailyQuestsView : public ViewBase {
public:
    static void Describe(Schema<DailyQuestsView>& schema) {
        schema.Field(VELDRA_MEMBER(DailyQuestsView, questViewList)).Required();
        schema.Field(VELDRA_MEMBER(DailyQuestsView, nextQuestsTimerGO)).Required();
        schema.Field(VELDRA_MEMBER(DailyQuestsView, nextQuestsTimerText)).Required();
    }

    std::vector<Ref<QuestView>> questViewList;
    Ref<GameObject> nextQuestsTimerGO;
    Ref<Label> nextQuestsTimerText;
};

/// The day's quests with their rewards, or the time until the next ones.
class DailyQuestsViewController : public ViewControllerBase<DailyQuestsView> {
    using Self = DailyQuestsViewController;

    static Models::QuestsModel& Daily() { return *GameModels().questsModel; }

    void Show() override {
        Listen(Daily().OnActiveQuestsChanged, this, &Self::SetupDailyQuests);
        Listen(Daily().OnCompleteVideoUsedChanged, this, &Self::SetupDailyQuests);
        Listen(GameModels().adsModel->OnRewardedLoaded, this, &Self::SetupDailyQuests);
        // Opening the tab is what marks the quests as seen; the controller clears the mark at each
        // reset.
        Daily().SetQuestsWatchedByPlayer(true);
        SetupDailyQuests();
    }

    void Update() override {
        if (IsShown() && View().nextQuestsTimerGO->ActiveSelf()) ShowTimer();
    }

    void ShowTimer() {
        View().nextQuestsTimerText->SetText((Daily().ResetQuestsDateTime() - DateTime::Now()).ToClockText());
    }

    void SetupDailyQuests() {
        const std::vector<QuestSaveData>& records = Daily().ActiveQuestSaveDatas();
        for (size_t index = 0; index < View().questViewList.size(); ++index) {
            QuestView& row = *View().questViewList[index];
            // Rows without a record are hidden: with 3 rows and 2 records, the third goes dark.
            // Records beyond the last row are not shown.
            row.Owner().SetActive(index < records.size());
            if (index < records.size()) SetupDailyQuestView(row, records[index]);
        }
        View().nextQuestsTimerGO->SetActive(records.empty());
        ShowTimer();
    }

    void SetupDailyQuestView(QuestView& row, const QuestSaveData& record) {
        const QuestData* quest = Daily().GetQuestData(record.questID);
        const bool isComplete = quest->IsReachedBy(record.progress);
        row.ShowProgress(*quest, record.progress);
        // The callback keeps the quest and not the record, since the record may be erased or moved
        // before the button is pressed.
        row.ShowReward(quest->coinsReward, isComplete ? RewardState::Waiting : RewardState::Unearned,
                       {this, [quest] { TakeReward(*quest); }});

        // The video is offered for an unfinished quest, while none has been used since the last
        // reset and the purchase is possible now.
        const bool offersVideo = !isComplete && !Daily().CompleteVideoUsed() &&
                                 GameModels().purchasesModel->IsCanMakePurchase(PurchaseId::CompleteQuestVideo);
        row.completeVideoButton->Owner().SetActive(offersVideo);
        // The row is set up again on each refresh, so without this one press would run a listener
        // for every earlier setup.
        row.completeVideoButton->RemoveAllListeners();
        row.completeVideoButton->AddListener(this, [this, quest] { CompleteByVideo(*quest); });
    }

    static void TakeReward(const QuestData& quest) {
        const QuestSaveData* record = Daily().GetActiveQuestSaveData(quest.id);
        // Looks the record up afresh, as it may have gone or changed since the row was drawn.
        if (!record || !quest.IsRewardWaiting(*record)) return;
        // The record goes before the payment, so a second press finds none and pays nothing. The
        // removal also refreshes the rows, and the record pointer must not be used after it.
        Daily().RemoveActiveQuest(quest.id);
        quest.PayReward();
    }

    void CompleteByVideo(const QuestData& quest) {
        const auto completeIfWatched = [&quest](bool watched, const PurchaseReward*) {
            // The quests may have been replaced while the video ran.
            if (!watched || !Daily().GetActiveQuestSaveData(quest.id)) return;
            // Progress is set to the target itself, which completes the quest in the usual way.
            // The video counts as used only here, so one that was not watched to the end leaves
            // the offer open.
            Daily().SetActiveQuestProgress(quest.id, quest.completeProgress);
            Daily().SetCompleteVideoUsed(true);
        };
        GameModels().purchasesModel->MakePurchase(PurchaseId::CompleteQuestVideo, {this, completeIfWatched});
    }
};

VELDRA_TYPE(DailyQuestsView);
VELDRA_TYPE(DailyQuestsViewController);

}  // namespace Veldra::Views
