/*
 * Shows the run of daily rewards with its claim and bonus buttons, and opens that popup by itself
 * when a reward is waiting. The controller keeps no copy of the progress: a claim or a watched
 * video changes the model, whose OnChanged redraws the popup from the model's state. Rewards are
 * handed out before the day is recorded, and each path asks the model again just before giving.
 * The popup opened automatically stays locked until the day's reward is taken or can no longer be
 * claimed.
 */
#include "monetization/daily_rewards/daily_rewards_popup.h"

#include "framework/ads_model.h"
#include "framework/controllers/controller_base.h"
#include "framework/models/game_pause_model.h"
#include "framework/tutorial_model.h"
#include "framework/views/view_controller_base.h"
#include "framework/widgets/button_views.h"
#include "items/item_texts.h"
#include "monetization/consent/ads_consent.h"
#include "monetization/daily_rewards/daily_rewards_model.h"
#include "monetization/purchases/rewards.h"
#include "monetization/store/purchase_result_popup.h"
#include "monetization/store/sliding_popup.h"
#include "platform/localization/localization.h"
#include "platform/ui/row_cloning.h"

namespace Veldra::Views {

/// One day of the run.
class DayRewardView : public Component {
public:
    static void Describe(Schema<DayRewardView>& schema) {
        schema.Field(VELDRA_MEMBER(DayRewardView, nameText)).Required();
        schema.Field(VELDRA_MEMBER(DayRewardView, dayText)).Required();
        schema.Field(VELDRA_MEMBER(DayRewardView, iconImage)).Required();
        schema.Link(VELDRA_MEMBER(DayRewardView, backgroundImage)).Required();
        schema.Field(VELDRA_MEMBER(DayRewardView, claimedObject)).Required();
        schema.Field(VELDRA_MEMBER(DayRewardView, todayObject)).Required();
        schema.Field(VELDRA_MEMBER(DayRewardView, normalBackgroundColor));
        schema.Field(VELDRA_MEMBER(DayRewardView, claimedBackgroundColor));
    }

    // An item with a positive amount takes the place of the coins. An amount of 3 adds \"x3\" to
    // the item's name, while a single item shows the name alone.
    void SetReward(int dayNumber, const DailyReward& reward, const Sprite* coinIcon) {
        dayText->SetText(fmt::format("{} {}", Localize(Tables::UI, "Key_Day"), dayNumber));
        const auto& [item, amount] = reward.itemReward;
        if (!item || amount <= 0) {
            iconImage->SetSprite(coinIcon);
            nameText->SetText(fmt::format("{} {}", reward.coinsReward, Localize(Tables::UI, "Key_Coins")));
            return;
        }
        iconImage->SetSprite(item->Icon());
        const std::string name = LocalizedItemName(*item);
        nameText->SetText(amount > 1 ? fmt::format("{} x{}", name, amount) : name);
    }

    // A reward still to come is available without being claimable now. With two rewards claimed,
    // cells 0 and 1 look claimed, cell 2 gets the mark for today if a claim is allowed, and the
    // later cells stay plain.
    void SetRewardAvailable(bool available, bool claimableNow) {
        claimedObject->SetActive(!available);
        todayObject->SetActive(claimableNow);
        backgroundImage->SetColor(available ? normalBackgroundColor : claimedBackgroundColor);
    }

private:
    Ref<Label> nameText, dayText;
    Ref<Image> iconImage, backgroundImage;
    Ref<GameObject> claimedObject, todayObject;
    Color normalBackgroundColor, claimedBackgroundColor;
};

class DailyRewardsPopupView : public SlidingPopupView {
public:
    static void Describe(Schema<DailyRewardsPopupView>& schema) {
        schema.Base<SlidingPopupView>();
        schema.Field(VELDRA_MEMBER(DailyRewardsPopupView, dayRewardViews)).Required();
        schema.Field(VELDRA_MEMBER(DailyRewardsPopupView, claimButton)).Required();
        schema.Field(VELDRA_MEMBER(DailyRewardsPopupView, bonusButton)).Required();
        schema.Field(VELDRA_MEMBER(DailyRewardsPopupView, closeButton)).Required();
        schema.Field(VELDRA_MEMBER(DailyRewardsPopupView, coinIcon)).Required();
    }

    std::vector<Ref<DayRewardView>> dayRewardViews;
    Ref<ButtonView> claimButton, bonusButton;
    Ref<GameObject> closeButton;
    const Sprite* coinIcon = nullptr;
};

/// Whether the player may close the popup before taking the day's reward.
struct DailyRewardsPopupViewData : IDataViewController {
    explicit DailyRewardsPopupViewData(bool canBeClosed) : canBeClosed(canBeClosed) {}

    bool CanBeClosed() const { return canBeClosed; }

private:
    bool canBeClosed;
};

class DailyRewardsPopupViewController : public ViewControllerBase<DailyRewardsPopupView, DailyRewardsPopupViewData> {
public:
    // A base cannot name a class nested in the class it is the base of, so the record is declared just above.
    using ViewData = DailyRewardsPopupViewData;

protected:
    void Show() override {
        // Opened without data, the popup can be closed freely.
        canBeClosed = !HasData() || Data().CanBeClosed();
        Refresh();
        View().PlayShowAnimation();
        Listen(View().claimButton->Clicks(), this, &DailyRewardsPopupViewController::Claim);
        Listen(View().bonusButton->Clicks(), this, &DailyRewardsPopupViewController::AskForBonus);
        Listen(View().OnClose, this, &DailyRewardsPopupViewController::TryClose);
        Listen(Model().OnChanged, this, &DailyRewardsPopupViewController::Refresh);
        GameModels().gamePauseModel->Pause(Models::GamePauseSource::DailyRewardsPopup);
    }

    // The source has to be the one that Show paused with, so that the popup ends its own pause.
    void Hide() override { GameModels().gamePauseModel->Unpause(Models::GamePauseSource::DailyRewardsPopup); }

private:
    static Models::DailyRewardsModel& Model() { return *GameModels().dailyRewardsModel; }
    static DateTime Tomorrow() { return DateTime::Now().Date().AddDays(1); }

    static void Give(const PurchaseReward& reward) {
        GiveToPlayer(reward);
        ShowPurchaseResult(&reward);
    }

    // A locked popup opens up as soon as nothing can be claimed, so the player is never held in it
    // without a claim button.
    bool IsClosable() const { return canBeClosed || !Model().CanClaim(); }

    // Rebuilds everything from the model, so it may run at any time and as often as needed. It
    // serves the opening, each change of the model and a claim that comes too late.
    void Refresh() {
        const std::vector<DailyReward>& rewards = Model().Rewards();
        // The loop below indexes the views by day, so there has to be a row for each reward by
        // now.
        ShowClonedRows(View().dayRewardViews, rewards.size());
        for (int day = 0; day < std::ssize(rewards); ++day) {
            DayRewardView& cell = *View().dayRewardViews[day];
            cell.SetReward(day + 1, rewards[day], View().coinIcon);
            cell.SetRewardAvailable(day >= Model().RewardDay(), day == Model().RewardDay() && Model().CanClaim());
        }

        // The bonus outlasts the run a little. If the last reward is claimed on day 10, the next
        // date is day 11, and the bonus is withdrawn from day 12 on.
        const bool isOver = !Model().HasDaysLeft() && DateTime::Now().Date() > Model().NextRewardDate();
        View().claimButton->Owner().SetActive(Model().CanClaim());
        View().bonusButton->Owner().SetActive(!isOver && !Model().IsBonusRewardTaken());
        // A player who has declined ads still sees the bonus but cannot press its button.
        View().bonusButton->SetInteractable(!Ads::AdsConsent::Instance().Declined());
        View().bonusButton->SetText(fmt::format("+{}", Model().BonusCoinsReward()));
        View().closeButton->SetActive(IsClosable());
    }

    void Claim() {
        // The calendar may have been set back since the button was shown.
        if (!Model().CanClaim()) return Refresh();
        // CanClaim has just confirmed that days are left, so the index is within the rewards.
        const DailyReward& reward = Model().Rewards()[Model().RewardDay()];
        Give(reward.itemReward.definition ? PurchaseReward{0, {reward.itemReward}}
                                          : PurchaseReward{reward.coinsReward});
        // This has to be set before the setters below, since each of them raises OnChanged and
        // Refresh then decides about the close button.
        canBeClosed = true;
        // The note and the date come before the day moves on. Were the day raised first, the
        // refresh it causes would offer the next reward as claimable today.
        Model().NoteRewardTaken();
        Model().SetNextRewardDate(Tomorrow());
        Model().SetRewardDay(Model().RewardDay() + 1);
    }

    void AskForBonus() {
        if (Model().IsBonusRewardTaken()) return;
        // The callback uses only static functions and so captures nothing of the popup.
        const auto watched = [](bool rewarded) {
            // The video may take minutes, during which the clock may be set back to a day whose bonus was taken.
            if (!rewarded || Model().IsBonusRewardTaken()) return;
            Give({Model().BonusCoinsReward()});
            Model().NoteBonusTaken();
            // Today is read anew after the video. One that starts on day 10 and ends past midnight
            // uses up the bonus of day 11, and the next one comes on day 12.
            Model().SetNextBonusRewardDate(Tomorrow());
        };
        GameModels().adsModel->ShowRewarded({this, watched});
    }

    void TryClose() {
        // Close is passed on as the callback of the hide animation instead of being called here.
        // While the popup is locked, the request is dropped.
        if (IsClosable()) View().PlayHideAnimation({this, [this] { Close(); }});
    }

    bool canBeClosed = true;
};

VELDRA_TYPE(DayRewardView);
VELDRA_TYPE(DailyRewardsPopupView);
VELDRA_TYPE(DailyRewardsPopupViewController);

// While the popup is open, another call does nothing, and its canBeClosed is ignored too.
void ShowDailyRewards(bool canBeClosed) {
    if (GameViews().IsShow(ViewConfigID::DailyRewards)) return;
    GameViews().Show(ViewConfigID::DailyRewards, DailyRewardsPopupViewController::ViewData(canBeClosed));
}

}  // namespace Veldra::Views

namespace Veldra::Controllers {

/// Opens the daily rewards soon after the start, or after the tutorial, when today's is waiting.
class ActivateDailyRewardsPopupController : public ControllerBase {
protected:
    void Start() override { StartRoutine(Begin()); }

private:
    static constexpr double ShowDelaySeconds = 4.5;

    Routine Begin() {
        co_await NextFrame();
        // Listening starts before the first wait, so a tutorial completed during that wait is
        // noticed. Two waits may then overlap, and ShowDailyRewards ignores the second while the
        // popup is open.
        Listen(GameModels().TutorialModel->OnIsTutorialCompleteChanged, this, [this] { StartRoutine(TryShow()); });
        co_await TryShow();
    }

    static Routine TryShow() {
        co_await Seconds(ShowDelaySeconds);
        // The conditions are checked after the delay, so a reward claimed in the meantime keeps
        // the popup from opening.
        if (GameModels().TutorialModel->IsTutorialComplete() && GameModels().dailyRewardsModel->CanClaim()) {
            Views::ShowDailyRewards(/*canBeClosed=*/false);
        }
    }
};

VELDRA_TYPE(ActivateDailyRewardsPopupController);

}  // namespace Veldra::Controllers
