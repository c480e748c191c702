// The HUD's ways into the store: the coin counter, two buttons, and the badges that say something is waiting there.
#include "framework/purchases/coins_model.h"
#include "framework/tutorial_model.h"
#include "framework/views/view_activator.h"
#include "framework/views/view_controller_base.h"
#include "monetization/daily_rewards/daily_rewards_model.h"
#include "monetization/store/store_model.h"
#include "monetization/store/store_window.h"
#include "platform/ui/label.h"

namespace Veldra::Views {

class CoinsView : public ClickViewBase {
public:
    static void Describe(Schema<CoinsView>& schema) {
        schema.Base<ClickViewBase>();
        // Required, because ShowBalance uses the label without a check.
        schema.Link(VELDRA_MEMBER(CoinsView, coinsText)).Required();
    }

    Ref<Label> coinsText;
};

class CoinsViewController : public ViewControllerBase<CoinsView> {
protected:
    void Show() override {
        Listen(GameModels().coinsModel->OnChanged, this, &CoinsViewController::ShowBalance);
        Listen(View().OnClick, this, [] { OpenStore(StoreTabs::Coins); });
        // The event reports only later changes, so the first balance has to be written by hand.
        ShowBalance();
    }

private:
    void ShowBalance() { View().coinsText->SetText(std::to_string(GameModels().coinsModel->Coins())); }
};

// Adds nothing to the click it inherits; a type of its own is what lets its controller be tied to
// this view alone.
class StoreButtonView : public ClickViewBase {};

class StoreButtonViewController : public ViewControllerBase<StoreButtonView> {
protected:
    void Show() override {
        // Opens the general tab, where the coin counter leads straight to the coins.
        Listen(View().OnClick, this, [] { OpenStore(StoreTabs::Best); });
    }
};

class FreeCoinsButtonView : public ClickViewBase {};

class FreeCoinsButtonViewController : public ViewControllerBase<FreeCoinsButtonView> {
protected:
    void Show() override {
        Listen(View().OnClick, this, [] { OpenStore(StoreTabs::Coins); });
    }
};

/// A badge for something that comes and goes with the wall clock, which raises no event: it looks now and then.
class PolledBadge : public Component {
public:
    static void Describe(Schema<PolledBadge>& schema) {
        schema.Field(VELDRA_MEMBER(PolledBadge, notificationObject)).Required();
        // Optional: content that leaves it out gets a look every 1.5 seconds.
        schema.Field(VELDRA_MEMBER(PolledBadge, refreshRate));
    }

protected:
    // Called from Update once per interval rather than each frame, so a change can take up to
    // refreshRate seconds to show.
    virtual bool IsSomethingWaiting() const = 0;

    void Update() override {
        // refreshTimer holds the time of the next look, not a countdown: after a look at 10.0 the
        // next comes just past 11.5. Starting at 0, it lets the first look happen as soon as the
        // clock is above 0.
        if (Time::Unscaled() <= refreshTimer) return;
        notificationObject->SetActive(IsSomethingWaiting());
        refreshTimer = Time::Unscaled() + refreshRate;
    }

private:
    Ref<GameObject> notificationObject;
    // Seconds between two looks, so a larger number means fewer of them.
    float refreshRate = 1.5f;
    double refreshTimer = 0;
};

// Lights up while one chosen product can be bought. The question goes through the store model to
// StoreController, so the badge follows the same limits as the purchase itself.
class FreeCoinsNotificationActivator : public PolledBadge {
public:
    static void Describe(Schema<FreeCoinsNotificationActivator>& schema) {
        schema.Base<PolledBadge>();
        // Named by hand because content knows the field as "productId" while the member holds the
        // product. Required, since IsSomethingWaiting reads it without a null check.
        schema.Field("productId", &FreeCoinsNotificationActivator::product).Required();
    }

private:
    bool IsSomethingWaiting() const override { return GameModels().storeModel->IsProductAvailable(product->Id()); }

    const StoreProduct* product = nullptr;
};

class DailyRewardsNotificationActivator : public PolledBadge {
    bool IsSomethingWaiting() const override {
        const Models::DailyRewardsModel& rewards = *GameModels().dailyRewardsModel;
        // Either reward is enough: with today's taken and the bonus still there, the badge stays
        // on. Before the tutorial is complete, or with no days left, it stays off whatever is
        // untaken.
        return GameModels().TutorialModel->IsTutorialComplete() && rewards.HasDaysLeft() &&
               (!rewards.IsTodayRewardTaken() || !rewards.IsBonusRewardTaken());
    }
};

VELDRA_TYPE(CoinsView);
VELDRA_TYPE(CoinsViewController);
VELDRA_TYPE(StoreButtonView);
VELDRA_TYPE(StoreButtonViewController);
VELDRA_TYPE(FreeCoinsButtonView);
VELDRA_TYPE(FreeCoinsButtonViewController);
// PolledBadge itself is abstract, so only the two badges built on it are registered.
VELDRA_TYPE(FreeCoinsNotificationActivator);
VELDRA_TYPE(DailyRewardsNotificationActivator);

}  // namespace Veldra::Views

namespace Veldra::Controllers {

class ActivateCoinsViewController : public ViewActivator<Views::ViewConfigID::Coins> {};
class ActivateStoreButtonController : public ViewActivator<Views::ViewConfigID::StoreButton> {};

/// Shows the free-coins button only when content asks for it, which the shipped content does not.
class ActivateFreeCoinsButtonController : public ControllerBase {
public:
    static void Describe(Schema<ActivateFreeCoinsButtonController>& schema) {
        // Registered by name, so that content can reach them.
        schema.Method(VELDRA_MEMBER(ActivateFreeCoinsButtonController, ShowView));
        schema.Method(VELDRA_MEMBER(ActivateFreeCoinsButtonController, HideView));
    }

    void ShowView() {
        // A repeated call while the view is held does not show a second button.
        if (!view) view.Show(Views::ViewConfigID::FreeCoinsButton);
    }
    void HideView() { view.Hide(); }

private:
    // Kept between the calls, so that HideView acts on the very view that ShowView opened.
    Views::ShownView view;
};

VELDRA_TYPE(ActivateCoinsViewController);
VELDRA_TYPE(ActivateStoreButtonController);
VELDRA_TYPE(ActivateFreeCoinsButtonController);

}  // namespace Veldra::Controllers
