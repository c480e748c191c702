/*
 * Drives the machine window and opens its tab on request. A request raises an event that switches
 * the main menu to the machine tab, and the window's Show then reads the machine from the view
 * model. From there the machine's events redraw the state, Update redraws the running timer, and
 * the buttons change the machine's countdown or empty its result. Those changes come back to the
 * window through the same events.
 */
#include "items/machines/craft_machine_view.h"

#include "framework/ads_model.h"
#include "framework/controllers/controller_base.h"
#include "framework/general_sounds_model.h"
#include "framework/hub/main_menu_view_model.h"
#include "framework/purchases/purchases_model.h"
#include "framework/views/view_controller_base.h"
#include "items/inventory/player_inventory.h"
#include "items/loot/loot_models.h"
#include "items/machines/craft_machine.h"
#include "items/machines/craft_machine_models.h"
#include "items/machines/recipes_popup.h"
#include "monetization/store/store_window.h"
#include "platform/core/date_time.h"

namespace Veldra::Views {
namespace {

void ShowInventory(ItemViewSlotsContainer& container, Inventory& inventory) {
    container.SetInventory(&inventory);
    container.Draw();
}

class CraftMachineViewController : public ViewControllerBase<CraftMachineView> {
    using Self = CraftMachineViewController;

    void Show() override {
        machine = GameModels().craftMachineViewModel->CraftMachine();
        // The tab can be shown before any machine was requested. Nothing is subscribed then, so
        // the handlers below can rely on a machine having been set.
        if (!machine) return;
        ShowInventory(*View().playerInventorySlotsContainers, PlayerInventory());
        ShowInventory(*View().ingredientsInventorySlotsContainers, machine->IngredientsInventory());
        ShowInventory(*View().resultInventorySlotsContainers, machine->ResultInventory());
        View().resultInventorySlotsContainers->SetBlockDropToContainer(true);
        View().machineIconImage->SetSprite(machine->MachineIcon());
        View().nameText->SetKey(Tables::Other, machine->MachineName());
        // Names the two ends for moving items between bag and machine; Hide clears them so that
        // the pair does not outlive the window.
        GameModels().moveToOtherInventoryActionModel->SetInventories(&PlayerInventory(),
                                                                     &machine->IngredientsInventory());

        Listen(machine->OnCraftProcessChanged, this, &Self::ShowProcess);
        Listen(machine->ResultItemsCollection().OnUpdate, this, &Self::ShowResult);
        Listen(View().OnClose, this, [this] { Close(); });
        // A video may finish loading while the window is open, and the boost button has to appear
        // then.
        Listen(GameModels().adsModel->OnRewardedLoaded, this, &Self::ShowBoostButton);
        Listen(View().recipesButton->Clicks(), this, &Self::OpenRecipes);
        Listen(View().skipTimeButton->Clicks(), this, &Self::Boost);
        Listen(View().skipAllButton->Clicks(), this, &Self::Skip);
        Listen(View().takeResultButton->Clicks(), this, &Self::TakeResult);

        // The events report changes only, so the current state is drawn once by hand.
        ShowProcess();
        ShowBoostLabel();
    }

    void Hide() override {
        GameModels().moveToOtherInventoryActionModel->SetInventories(nullptr, nullptr);
        recipesPopupView.Hide();
    }

    void Update() override {
        // An idle machine needs no redraw per frame, since ShowProcess draws its stopped state
        // when the change is announced.
        if (IsShown() && IsCrafting()) ShowTimer();
    }

    bool IsCrafting() const { return machine && machine->IsCraftProcess(); }
    // Needs a machine: unlike IsCrafting, it does not test for one.
    int SkipPrice() const { return GameModels().craftMachineModel->SkipPrice(*machine); }

    void ShowProcess() {
        ShowBoostButton();
        View().skipAllButton->Owner().SetActive(IsCrafting());
        ShowTimer();
        ShowResult();
    }

    void ShowBoostButton() {
        View().skipTimeButton->Owner().SetActive(IsCrafting() && GameModels().adsModel->IsRewardedLoaded());
    }

    // Shows whole minutes, cut off rather than rounded: 900 seconds read as 15, and 90 would read
    // as 1.
    void ShowBoostLabel() {
        const auto boost = TimeSpan::FromSeconds(GameModels().craftMachineModel->AdsSkipTime());
        View().skipTimeButton->SetText(fmt::format("{} {}{}", Localize(Tables::UI, "Key_Boost"),
                                                   static_cast<int>(boost.TotalMinutes()),
                                                   Localize(Tables::UI, "Key_Minutes")));
    }

    void ShowTimer() {
        // Right after a boost the countdown may be below 0 until the machine's next Update, and
        // the clock should not show that.
        const auto timeLeft = TimeSpan::FromSeconds(std::max(machine->CraftTimeLeftSec(), 0.0f));
        View().craftProcessFillImage->SetFillAmount(machine->Progress());
        View().craftProcessTimerText->SetText(IsCrafting() ? timeLeft.ToClockText() : "");
        View().skipCoinsPriceText->SetText(std::to_string(SkipPrice()));
    }

    /// Until there is something to take, a pale picture of what is being made stands in the result's place.
    void ShowResult() {
        // Something to take shows the take button; an empty result during crafting shows the
        // picture; an empty result while idle shows neither.
        const bool isEmpty = machine->ResultItemsCollection().IsEmpty();
        View().takeResultButton->Owner().SetActive(!isEmpty);
        View().resultItemImage->Owner().SetActive(IsCrafting() && isEmpty);
        if (IsCrafting())
            View().resultItemImage->SetSprite(machine->CurrentCraftRecipe()->Recipe().MainOutput().definition->Icon());
    }

    void OpenRecipes() {
        // A second click while the popup is open would otherwise show another one.
        if (recipesPopupView) return;
        recipesPopupView.Show(ViewConfigID::RecipesPopup, RecipesPopupDataViewController(machine->Recipes()));
    }

    // Time comes off only in FinishBoost, once the purchase reports success.
    void Boost() {
        Models::PurchasesModel& purchases = *GameModels().purchasesModel;
        if (!purchases.IsCanMakePurchase(PurchaseId::SkipCraftVideo)) return;
        purchases.MakePurchase(PurchaseId::SkipCraftVideo, {this, &Self::FinishBoost});
    }

    void FinishBoost(bool success, const PurchaseReward*) {
        // The result arrives through a callback, so the machine is tested again before use. Time
        // beyond the running batch counts towards the following ones.
        if (success && machine) machine->SkipCraftTime(GameModels().craftMachineModel->AdsSkipTime());
    }

    void Skip() {
        Models::PurchasesModel& purchases = *GameModels().purchasesModel;
        // The price falls as the countdown runs, so it is read once and the same number is used
        // for the check and the charge.
        const int price = SkipPrice();
        // When the purchase cannot be made for this price, the player is taken to the coins tab of
        // the store instead.
        if (!purchases.IsCanMakePurchaseForCoins(PurchaseId::SkipCraftCoins, price)) return OpenStore(StoreTabs::Coins);
        purchases.MakePurchaseForCoins(PurchaseId::SkipCraftCoins, price, {this, &Self::FinishSkip});
    }

    void FinishSkip(bool success, const PurchaseReward*) {
        // Sets the countdown to 0 rather than subtracting, so the machine's next Update finishes
        // this batch and carries nothing over to the next.
        if (success && machine) machine->SkipAllCraftTime();
    }

    // Does nothing if the result is empty or the bag cannot take its first stack. Emptying the
    // result also makes the machine choose again, so one that stood still for lack of room can go
    // on.
    void TakeResult() {
        ItemCollection& result = machine->ResultItemsCollection();
        if (result.IsEmpty() || !PlayerInventory().CanAddItem(result.Stacks().front())) return;
        result.GiveAllItems(PlayerInventory().MainItemCollection());
        GameModels().generalSoundsModel->PlaySound(&Models::GeneralSoundsModel::Sounds::pickup);
    }

    Ref<CraftMachine> machine;
    // Kept so that Hide can close the popup together with the window, and OpenRecipes can tell
    // that it is open.
    ShownView recipesPopupView;
};

}  // namespace

VELDRA_TYPE(CraftMachineView);
VELDRA_TYPE(CraftMachineViewController);

// The controller uses its widgets without testing them for null, which is why they are required
// here.
void CraftMachineView::Describe(Schema<CraftMachineView>& schema) {
    using Self = CraftMachineView;
    schema.Base<ClosableViewBase>();
    schema.Field(VELDRA_MEMBER(Self, playerInventorySlotsContainers)).Required();
    schema.Field(VELDRA_MEMBER(Self, ingredientsInventorySlotsContainers)).Required();
    schema.Field(VELDRA_MEMBER(Self, resultInventorySlotsContainers)).Required();
    schema.Field(VELDRA_MEMBER(Self, tabControl)).Required();
    schema.Field(VELDRA_MEMBER(Self, recipesButton)).Required();
    schema.Field(VELDRA_MEMBER(Self, skipTimeButton)).Required();
    schema.Field(VELDRA_MEMBER(Self, skipAllButton)).Required();
    schema.Field(VELDRA_MEMBER(Self, takeResultButton)).Required();
    schema.Field(VELDRA_MEMBER(Self, craftProcessGO)).Required();
    schema.Field(VELDRA_MEMBER(Self, craftProcessFillImage)).Required();
    schema.Field(VELDRA_MEMBER(Self, resultItemImage)).Required();
    schema.Field(VELDRA_MEMBER(Self, machineIconImage)).Required();
    schema.Field(VELDRA_MEMBER(Self, craftProcessTimerText)).Required();
    schema.Field(VELDRA_MEMBER(Self, skipCoinsPriceText)).Required();
    schema.Field(VELDRA_MEMBER(Self, nameText)).Required();
}

}  // namespace Veldra::Views

namespace Veldra::Controllers {
namespace {

// Must be enabled for a request to open the window; the view model itself only stores the machine
// and raises the event.
class ActivateCraftMachineViewController : public ControllerBase {
    void OnEnable() override {
        Listen(GameModels().craftMachineViewModel->OnShowCraftMachineView, this,
               [] { GameModels().mainMenuViewModel->Show(MainMenuTabs::CraftMachine); });
    }
};

}  // namespace

VELDRA_TYPE(ActivateCraftMachineViewController);

}  // namespace Veldra::Controllers
