/*
 * Checks the store, paid actions, daily rewards and offers as a player meets them, by tapping the
 * interface and then reading coins, items, logs and the services files. Purchases for money pass
 * through the local provider's dialog, and the provider keeps each order in orders.jsonl until the
 * game has granted and confirmed it. Tests therefore quit and launch again at awkward moments, or
 * put a prepared file in place between two runs. Limits and rewards depend on the wall clock,
 * which tests move by hand, so the order of clock shifts and launches matters.
 */
#include "framework/hub/main_menu_view_model.h"
#include "framework/purchases/purchases_model.h"
#include "framework/widgets/button_views.h"
#include "items/crafting/craft_model.h"
#include "items/inventory/items_weight_model.h"
#include "items/inventory/player_inventory.h"
#include "monetization/daily_rewards/daily_rewards_model.h"
#include "monetization/daily_rewards/daily_rewards_popup.h"
#include "monetization/purchases/iap_model.h"
#include "monetization/services_test.h"
#include "monetization/store/store_model.h"
#include "monetization/store/store_window.h"
#include "platform/inventory/crafting.h"
#include "platform/localization/localization.h"
#include "player/death/player_death_model.h"
#include "player/leveling/leveling.h"
#include "player/talents/talents.h"
#include "player/vitals/vitals.h"

namespace Veldra {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class StoreTest : public ServicesTest, public Object {
protected:
    static Models::StoreModel& Store() { return *GameModels().storeModel; }
    static int Owned(const char* item) {
        return PlayerInventory().MainItemCollection().GetItemAmount(*ItemDefinition::Find(item));
    }

    /// Notes the answer in `answers` as the product's id with "+" or "-".
    void Buy(const std::string& id) {
        // The answer may come long after this method returns: a purchase for money is answered
        // only once its dialog is tapped, so `answers` follows the order of the answers and not
        // that of the calls.
        Store().BuyProduct(id, {this, [this, id](bool success, const PurchaseReward*) {
                                    answers.push_back(id + (success ? "+" : "-"));
                                }});
        RunFor(0.2);
    }

    void PayForCoins() {
        Buy("coins_1");
        TapAndSettle("Service Dialog/Positive");
    }

    /// Taps a paid action without coins, which must lead to the coin tab, and then again with plenty.
    void TapShortThenRich(const char* action) {
        SCOPED_TRACE(action);
        constexpr int Plenty = 1000;
        // With no coins at all, no price can be met, whatever the action costs.
        GameModels().coinsModel->SetCoins(0);
        TapAndSettle(action);
        EXPECT_TRUE(Find<Views::TabsButtonView>("Store Window/Tabs/Coins").IsSelected());
        TapAndSettle("Store Window/Close");
        GameModels().coinsModel->SetCoins(Plenty);
        TapAndSettle(action);
        // Only some of the actions ask for confirmation, so the question is answered only where it
        // appears.
        if (ui.IsShown("Question Popup")) TapAndSettle("Question Popup/Yes");
        // Checks only that something was spent, so that a changed price does not break the
        // callers.
        EXPECT_LT(Coins(), Plenty);
    }

    // Moves the clock within the current date: at 10:00, asking for 23.9 shifts it 13.9 hours on,
    // to 23:54. Asking for 24 lands on the midnight that begins the next day.
    void SetTimeOfDay(double hours) { ShiftWallClock(hours * Hour - DateTime::Now().TimeOfDay().TotalSeconds()); }

    std::vector<std::string> answers;
};

TEST_F(StoreTest, EveryPurchaseExistsAndEveryRealOneIsListed) {
    LaunchIntoWorld();
    for (const PurchaseId id : EnumValues<PurchaseId>()) {
        if (id == PurchaseId::None) continue;
        const Purchase* purchase = GameModels().purchasesModel->GetPurchase(id);
        ASSERT_TRUE(purchase) << NameOf(id);
        EXPECT_EQ(purchase->Name(), NameOf(id));
        // The comparison below works both ways: a purchase for real money must be listed, and one
        // with another kind of price must not be.
        const bool listed = GameModels().iAPModel->FindProduct(purchase->productId);
        EXPECT_EQ(listed, purchase->priceType == PurchasePriceType::RealPaiement) << NameOf(id);
    }
}

TEST_F(StoreTest, EveryTabFitsTheScreenInBothLanguages) {
    LaunchIntoWorld();
    CompleteTutorial();
    for (const Locale& locale : Localization::AvailableLocales()) {
        Engine::Get<Localization>().SetSelectedLocale(locale);
        ui.Tap("Coins Counter");
        // DailyRewards has to stay last, because it opens a popup over the store. The popup is
        // closed first after the loop, and the store window after it.
        for (const char* tab : {"Best", "Coins", "Supplies", "Building", "Equipment", "DailyRewards"}) {
            TapAndSettle(fmt::format("Store Window/Tabs/{}", tab).c_str());
            EXPECT_THAT(ui.Audit(), IsEmpty()) << tab;
        }
        TapAndSettle("Daily Rewards Popup/Close");
        TapAndSettle("Store Window/Close");
        // Whatever the windows did to the time scale must be undone once both are closed.
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(StoreTest, ABundleBoughtByTouchIsGrantedSavedConfirmedAndSoldOut) {
    LaunchIntoWorld();
    const int before = Coins();
    ui.Tap("Store Button");
    // The card is found by its component and the button below its owner, so the test takes
    // whichever product card is found first on the shelf.
    ui.Tap(*Find<Component>("Shelf/Product Card").Owner().Find("Buy For Money"));
    RunFor(0.2);
    EXPECT_THAT(ui.TextOf("Service Dialog/Message"), HasSubstr("No money is charged"));
    TapAndSettle("Service Dialog/Positive");
    TapAndSettle("Purchase Result Popup/Ok");

    // The bundle holds 150 coins and one axe, and both must have arrived.
    EXPECT_EQ(Coins(), before + 150);
    EXPECT_EQ(Owned("Axe Copper"), 1);
    EXPECT_TRUE(GameModels().purchasesModel->AnyRealMoneyPurchaseWasMade());
    EXPECT_THAT(ui.ShownTexts(), Not(Contains("Castaway's kit")));
    // A confirmed order leaves the file. A missing file reads as empty text too, so either passes.
    EXPECT_EQ(ServiceText("orders.jsonl"), "");
    // The purchase is reported to analytics, but the token that came with it must not be.
    EXPECT_THAT(ServiceText("analytics.jsonl"),
                testing::AllOf(HasSubstr("iap_purchase"), Not(HasSubstr("test-token"))));
    // The first purchase was made by touch and not through Buy, so `answers` holds just these two.
    // Both the sold-out bundle and the unknown id are refused with an answer, not with silence.
    Buy("best_starter");
    Buy("no such product");
    EXPECT_THAT(answers, ElementsAre("best_starter-", "no such product-"));
}

TEST_F(StoreTest, CoinsAreTakenOnlyWhenThereAreEnough) {
    LaunchIntoWorld();
    // 25 coins are exactly the price of one basket, so this also checks that having just enough is
    // enough: the first purchase leaves 0 and the second is refused.
    GameModels().coinsModel->SetCoins(25);
    Buy("supplies_basket");
    Buy("supplies_basket");
    EXPECT_THAT(answers, ElementsAre("supplies_basket+", "supplies_basket-"));
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Owned("Stew"), 3);
}

TEST_F(StoreTest, CoinActionsWorkAndLeadToTheCoinTabWhenThePlayerIsShort) {
    LaunchIntoWorld();
    Models::ModelsHolder& models = GameModels();
    models.levelingModel->SetPlayerLevel(5);

    models.mainMenuViewModel->Show(MainMenuTabs::Inventory);
    TapShortThenRich("More Weight");
    EXPECT_EQ(models.itemsWeightModel->WeightIncreasedTimes(), 1);

    // An open recipe uses up craft points, which gives the reset something to give back.
    models.craftModel->AddOpenRecipe(CraftingRecipe::Find("Bow Wood")->ID());
    ui.Tap("Hub/Close");
    models.mainMenuViewModel->Show(MainMenuTabs::Craft);
    TapShortThenRich("Recipes/Reset");
    EXPECT_EQ(models.craftModel->GetSpendedCraftPoints(), 0);

    // Read before a point is spent, so the reset must bring the number back to this value.
    const int talentPoints = models.playerAttributesModel->GetAvailableFreePoints();
    models.playerAttributesModel->SetSpendedPoints(Models::AttributeType::Health, 1);
    ui.Tap("Hub/Close");
    models.mainMenuViewModel->Show(MainMenuTabs::Talents);
    TapShortThenRich("Reset");
    EXPECT_EQ(models.playerAttributesModel->GetAvailableFreePoints(), talentPoints);

    ui.Tap("Hub/Close");
    models.playerHealthModel->SetHealth(0);
    // The death screen needs time to come up before its button can be tapped.
    RunFor(3);
    TapShortThenRich("Resurrect");
    EXPECT_FALSE(models.playerHealthModel->IsEmpty());
}

TEST_F(StoreTest, OverlappingRequestsEachGetTheirOwnAnswer) {
    LaunchIntoWorld();
    Buy("coins_1");
    Buy("coins_2");
    Buy("coins_luck");
    // The dialogs come one after another in the order of the requests: the refusal answers coins_1
    // and the consent after it coins_2. coins_luck needs no dialog, so its answer came before
    // both.
    TapAndSettle("Service Dialog/Negative");
    TapAndSettle("Service Dialog/Positive");
    // Changes the providers of the running game, so only the purchase after this line fails. An
    // exception from the store must still reach the caller as a refusal.
    Providers().store.calls["purchase"] = {Local::Answer::Throw};
    Buy("coins_3");
    EXPECT_THAT(answers, ElementsAre("coins_luck+", "coins_1-", "coins_2+", "coins_3-"));
}

TEST_F(StoreTest, AnOrderIsGrantedExactlyOnceWhereverTheGameEnds) {
    // Three ways to break an order: it is paid but not delivered, it is granted but its
    // confirmation never ends, or it is delivered twice in one run. The first must be made good by
    // the next launch, and the other two must not be paid out again.
    for (const char* calls : {R"("deliver": {"answer": "Never"})", R"("confirm": {"answer": "Never"})",
                              R"("deliver": {"answer": "Twice"})"}) {
        SCOPED_TRACE(calls);
        // Doubled braces come out of the format as single ones, so the text becomes {"store":
        // {"calls": {...}}} around the row's entry.
        LaunchIntoWorld(fmt::format(R"({{"store": {{"calls": {{{}}}}}}})", calls));
        // Read afresh in each round, since the coins of the earlier rounds are still in the save.
        const int before = Coins();
        PayForCoins();
        // Launches with default settings, so the providers answer normally and an order left open
        // can be finished.
        LaunchIntoWorld();
        EXPECT_EQ(Coins(), before + 100);
        EXPECT_EQ(ServiceText("orders.jsonl"), "");
    }
}

TEST_F(StoreTest, DamagedOrdersAreSetAsideAndToldOfAndEveryOrderStillNamedClearlyIsGranted) {
    const std::string line = R"({"transactionId":"test-1","productId":"coins_1"})";
    // Cut off inside the second key: the transaction can still be read, but not the product, so
    // nothing can be granted for it.
    const std::string damagedLine = R"({"transactionId": "test-2", "produ)";
    // In the first row two of three orders are whole, which makes 200 coins; only the cut line is
    // set aside, not the blank one, and the last order counts without a line break. The second row
    // names test-1 twice, which is granted once, and has an array, which is valid JSON but no
    // order. In the cut-off object, the two entries before the break are still granted, even with
    // an escaped quote in an id.
    const struct {
        const char* file;
        std::string bytes;
        // Coins that the row must bring, at 100 for each readable order of coins_1.
        int granted;
        /// Where what cannot be read must be afterwards, and its bytes; nothing when all could be read.
        const char* aside;
        // Empty while `aside` is set means that the whole file must be kept, byte for byte.
        std::string asideBytes;
    } files[] = {
        {"orders.jsonl", line + "\n" + damagedLine + "\n\n" + R"({"transactionId":"test-3","productId":"coins_1"})",
         200, "orders.jsonl.damaged", damagedLine + "\n"},
        {"orders.jsonl", line + "\n[]\n" + line + "\n", 100, "orders.jsonl.damaged", "[]\n"},
        // The file of earlier versions: one object from transaction id to product id.
        {"orders.json", R"({"test-1": "coins_1", "test-2": "coins_1"})", 200, nullptr, ""},
        {"orders.json", R"({"test-1": "coins_1", "test-2": 5, "test-3": "coins_1"})", 200, "orders.json.damaged", ""},
        {"orders.json", R"({"test-1": "coins_1", "test-\"2": "coins_1", "test-3": "coi)", 200, "orders.json.damaged",
         ""},
        {"orders.json", "[]", 0, "orders.json.damaged", ""},
    };
    // The game remembers the orders that it has granted, so each row's orders are new to it.
    int row = 0;
    // Puts the row number after each "test-", so in row 2 test-1 becomes test-2-1. Stepping on by
    // 5 passes the match just handled; without it the search would find the same place forever.
    const auto renumbered = [&row](std::string text) {
        for (size_t at = 0; (at = text.find("test-", at)) != text.npos; at += 5)
            text.insert(at + 5, fmt::format("{}-", row));
        return text;
    };
    for (const auto& entry : files) {
        ++row;
        const std::string bytes = renumbered(entry.bytes), asideBytes = renumbered(entry.asideBytes);
        const char* aside = entry.aside;
        const int granted = entry.granted;
        SCOPED_TRACE(bytes);
        // This launch serves only to read the coins. The game must have quit before the files are
        // exchanged, or it could still write to them.
        LaunchIntoWorld();
        const int before = Coins();
        Quit();
        // Files set aside by the row before would otherwise pass for this row's result.
        for (const char* old : {"orders.json.damaged", "orders.jsonl.damaged", "orders.json", "orders.jsonl"})
            std::filesystem::remove(ServiceFile(old));
        ASSERT_TRUE(ReplaceFile(ServiceFile(entry.file), bytes));
        LaunchIntoWorld();
        EXPECT_EQ(Coins(), before + granted);
        // The file must be gone after the launch, whether it was read whole or set aside.
        EXPECT_FALSE(std::filesystem::exists(ServiceFile("orders.json")));
        if (aside) {
            EXPECT_THAT(TakeErrors(), Contains(HasSubstr(fmt::format("set aside as {}", aside))));
            EXPECT_EQ(ServiceText(aside), asideBytes.empty() ? bytes : asideBytes);
            EXPECT_THAT(ui.TextOf("Service Dialog/Message"), HasSubstr(fmt::format("services/{}", aside)));
            TapAndSettle("Service Dialog/Positive");
        }
        // No second message may follow, and a row in which all could be read must show none at
        // all.
        EXPECT_FALSE(Engine::Get<Local::Screen>().Dialog());
        EXPECT_EQ(ServiceText("orders.jsonl"), "");
        // New orders go on being recorded.
        PayForCoins();
        EXPECT_EQ(Coins(), before + granted + 100);
        EXPECT_EQ(ServiceText("orders.jsonl"), "");
    }
}

// Unlike a file's permissions, a folder in its place stops the system's administrator too.
TEST_F(StoreTest, AnOrdersFileThatCannotBeReadIsLeftAsItIsAndTakesNoNewPaymentSayingWhy) {
    LaunchIntoWorld();
    const int before = Coins();
    Quit();
    std::filesystem::remove(ServiceFile("orders.jsonl"));
    std::filesystem::create_directory(ServiceFile("orders.jsonl"));
    // The file inside lets the last check of the test prove that the folder was left alone.
    ASSERT_TRUE(ReplaceFile(ServiceFile("orders.jsonl") / "kept", "paid"));
    LaunchIntoWorld();
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("orders.jsonl cannot be read; it is left as it is")));
    EXPECT_THAT(ui.TextOf("Service Dialog/Message"), HasSubstr("services/orders.jsonl"));
    TapAndSettle("Service Dialog/Positive");
    // Where no order can be recorded, none is taken, so none can be lost.
    PayForCoins();
    // The player agreed in the dialog, yet the purchase is refused and no coins arrive.
    EXPECT_THAT(answers, ElementsAre("coins_1-"));
    EXPECT_EQ(Coins(), before);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("a damaged file is in the way")));
    EXPECT_THAT(ui.TextOf("Service Dialog/Message"), HasSubstr("could not record the order"));
    TapAndSettle("Service Dialog/Positive");
    EXPECT_FALSE(Engine::Get<Local::Screen>().Dialog());
    Quit();
    // Read after quitting, so that writes made while the game shuts down would be noticed too.
    EXPECT_EQ(ReadFile(ServiceFile("orders.jsonl") / "kept"), "paid");
}

TEST_F(StoreTest, AnOrderForWhatTheGameDoesNotSellIsToldOfAndKeptByTheStore) {
    LaunchIntoWorld();
    const int before = Coins();
    Quit();
    const std::string order = R"({"transactionId":"test-1","productId":"coins_of_a_later_version"})"
                              "\n";
    ASSERT_TRUE(ReplaceFile(ServiceFile("orders.jsonl"), order));
    LaunchIntoWorld();
    EXPECT_THAT(ui.ShownTexts(), Contains(HasSubstr("can't be granted")));
    EXPECT_THAT(ui.Audit(), IsEmpty());
    // Exactly one error is expected, so the order may not be reported again and again.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("stays unconfirmed")));
    EXPECT_EQ(Coins(), before);
    // The file must be the same byte for byte, which leaves the order there for a later launch.
    EXPECT_EQ(ServiceText("orders.jsonl"), order);
}

TEST_F(StoreTest, OnlyAFailedGrantKeepsAnOrderUnconfirmed) {
    LaunchIntoWorld();
    const int before = Coins();
    // Every analytics call now throws. The order must be granted and confirmed all the same, as
    // reporting it is no part of the grant.
    Providers().analytics.calls["*"] = {Local::Answer::Throw};
    PayForCoins();
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_EQ(ServiceText("orders.jsonl"), "");

    Buy("coins_1");
    // Switched off after the dialog has opened and before it is accepted, so that the payment
    // succeeds and only the grant fails.
    FindObject("Purchases").SetActive(false);
    TapAndSettle("Service Dialog/Positive");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("stays unconfirmed")));
    // The fresh launch has the object active again and delivers the kept order: 100 from the first
    // purchase and 100 from this one.
    LaunchIntoWorld();
    EXPECT_EQ(Coins(), before + 200);
}

TEST_F(StoreTest, DailyLimitsEndAtMidnightAndPeriodsAfterTheirTime) {
    LaunchIntoWorld();
    // 23.9 hours is 23:54. The game runs for some seconds before the store is opened, so the
    // countdown to midnight then starts with 00:05.
    SetTimeOfDay(23.9);
    GameModels().coinsModel->SetCoins(1000);
    Buy("coins_luck");
    // This product is paid for with an ad, so its answer comes only after WatchAd.
    Buy("supplies_ration");
    WatchAd();
    // Three are sold in one day, and the fourth must be refused.
    for (int i = 0; i < 4; ++i) Buy("supplies_rare");
    EXPECT_THAT(answers, ElementsAre("coins_luck+", "supplies_ration+", "supplies_rare+", "supplies_rare+",
                                     "supplies_rare+", "supplies_rare-"));
    // Launching again shows that the limits are saved and not just held in memory.
    LaunchIntoWorld();
    EXPECT_FALSE(Store().IsProductAvailable("supplies_ration"));
    Views::OpenStore(Views::StoreTabs::Best);
    EXPECT_THAT(ui.ShownTexts(), Contains(testing::StartsWith("00:05:")));

    // Six minutes on, midnight has passed. Both daily limits end, while coins_luck goes by the
    // time since its purchase and stays locked.
    ShiftWallClock(0.1 * Hour);
    RunFor(1.1);
    EXPECT_TRUE(Store().IsProductAvailable("supplies_ration"));
    EXPECT_TRUE(Store().IsProductAvailable("supplies_rare"));
    EXPECT_FALSE(Store().IsProductAvailable("coins_luck"));
    // Together with the 0.1 hours above, this makes 4 hours since coins_luck was taken.
    ShiftWallClock(3.9 * Hour);
    EXPECT_TRUE(Store().IsProductAvailable("coins_luck"));
}

TEST_F(StoreTest, AClockSetBackAYearLocksNoProductForAYear) {
    LaunchIntoWorld();
    GameModels().coinsModel->SetCoins(1000);
    Buy("coins_luck");
    Buy("supplies_ration");
    WatchAd();
    EXPECT_THAT(answers, ElementsAre("coins_luck+", "supplies_ration+"));
    Quit();
    // The saved purchase times now lie a year in the future. Waiting for them to pass would lock
    // the products for that year.
    ShiftWallClock(-365 * Day);
    LaunchIntoWorld();
    // Setting the clock back must not unlock the product at once either; one day later it is open
    // again.
    EXPECT_FALSE(Store().IsProductAvailable("supplies_ration"));
    ShiftWallClock(Day);
    RunFor(1.1);
    EXPECT_TRUE(Store().IsProductAvailable("supplies_ration"));
    EXPECT_TRUE(Store().IsProductAvailable("coins_luck"));
}

TEST_F(StoreTest, TheDailyRewardOpensOnceMustBeClaimedAndComesBackAfterMidnight) {
    promotions = true;
    LaunchIntoWorld();
    SetTimeOfDay(23.9);
    const int before = Coins();
    CompleteTutorial();
    // Completing the tutorial a second time must not open a second popup, as the count below
    // shows.
    CompleteTutorial();
    RunFor(5);
    ASSERT_EQ(GameViews().ActiveViews(Views::ViewConfigID::DailyRewards).size(), 1);
    // While the reward is unclaimed there is no close button; it is tapped further down, after the
    // claim.
    EXPECT_FALSE(ui.IsShown("Daily Rewards Popup/Close"));
    TapAndSettle("Daily Rewards Popup/Bonus");
    WatchAd();
    TapAndSettle("Purchase Result Popup/Ok");
    EXPECT_FALSE(ui.IsShown("Daily Rewards Popup/Bonus"));
    TapAndSettle("Daily Rewards Popup/Claim");
    TapAndSettle("Purchase Result Popup/Ok");
    TapAndSettle("Daily Rewards Popup/Close");
    // 10 coins come from the bonus video and 20 from the first day's reward.
    EXPECT_EQ(Coins(), before + 10 + 20);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(GameModels().dailyRewardsModel->CanClaim());

    ShiftWallClock(0.1 * Hour);
    LaunchIntoWorld();
    RunFor(1);
    // The offer comes up first on this launch, and the daily reward only after it has been closed.
    TapAndSettle("Offer Popup/Close");
    RunFor(4);
    TapAndSettle("Daily Rewards Popup/Claim");
    EXPECT_EQ(Owned("Meat Baked"), 5);
}

TEST_F(StoreTest, AClockSetBackNeverGivesADaysRewardOrBonusAgain) {
    LaunchIntoWorld();
    CompleteTutorial();
    // Noon keeps the seconds that each launch takes well away from midnight.
    SetTimeOfDay(12);
    // Launches a day further on (or back), and takes what today offers: the reward, then the bonus.
    std::vector<std::string> taken;
    // Counted from the first day, the launches fall on days 0, 1, 0, 1 and 2. Days 0 and 1 pay on
    // the first visit and nothing on the second, and day 2 is new, so three rewards are taken in
    // all.
    for (const int days : {0, 1, -1, 1, 1}) {
        Quit();
        ShiftWallClock(days * Day);
        LaunchIntoWorld();
        Views::ShowDailyRewards(true);
        RunFor(0.6);
        std::string today;
        if (ui.IsShown("Daily Rewards Popup/Claim")) {
            TapAndSettle("Daily Rewards Popup/Claim");
            TapAndSettle("Purchase Result Popup/Ok");
            today += "reward";
        }
        if (ui.IsShown("Daily Rewards Popup/Bonus")) {
            TapAndSettle("Daily Rewards Popup/Bonus");
            WatchAd();
            TapAndSettle("Purchase Result Popup/Ok");
            today += " bonus";
        }
        taken.push_back(today);
    }
    EXPECT_THAT(taken, ElementsAre("reward bonus", "reward bonus", "", "", "reward bonus"));
    EXPECT_EQ(GameModels().dailyRewardsModel->RewardDay(), 3);
}

TEST_F(StoreTest, ABonusVideoThatEndsOnADayWhoseBonusWasTakenGivesNothing) {
    LaunchIntoWorld();
    CompleteTutorial();
    SetTimeOfDay(12);
    const auto watchForTheBonus = [this](double clockMovedDuringTheVideo) {
        Views::ShowDailyRewards(true);
        RunFor(0.6);
        const int before = Coins();
        TapAndSettle("Daily Rewards Popup/Bonus");
        // The clock moves after the video has started and before it ends, so the day at the end
        // decides.
        ShiftWallClock(clockMovedDuringTheVideo);
        WatchAd();
        // The result popup appears only if something was granted.
        if (ui.IsShown("Purchase Result Popup/Ok")) TapAndSettle("Purchase Result Popup/Ok");
        TapAndSettle("Daily Rewards Popup/Close");
        return Coins() - before;
    };
    EXPECT_EQ(watchForTheBonus(0), 10);
    ShiftWallClock(Day);
    EXPECT_EQ(watchForTheBonus(-Day), 0) << "the video ended on the day whose bonus was taken";
    // The video that paid nothing must not have used up the later day's bonus, so it is still
    // there to be earned.
    ShiftWallClock(Day);
    EXPECT_EQ(watchForTheBonus(0), 10);
}

TEST_F(StoreTest, AnOfferSeenWithTheClockYearsAheadComesAgainTheDayAfterItIsSetRight) {
    promotions = true;
    // Each call moves the clock on from where the last one left it, and the save is carried along,
    // so the order of the calls below matters.
    const auto offered = [this](double days) {
        Quit();
        ShiftWallClock(days * Day);
        LaunchIntoWorld();
        RunFor(4.2);
        const bool shown = ui.IsShown("Offer Popup");
        if (shown) ui.Tap("Offer Popup/Close");
        return shown;
    };
    LaunchIntoWorld();
    GameModels().dailyRewardsModel->SetRewardDay(7);
    CompleteTutorial();
    constexpr double Years = 20 * 365;
    EXPECT_TRUE(offered(Years));
    // The last offer is now dated 20 years ahead. It counts as today's, so the offers return after
    // one day and not after 7300.
    EXPECT_FALSE(offered(-Years)) << "the offer was tried today, as far as the game can tell";
    EXPECT_TRUE(offered(1));
    EXPECT_FALSE(offered(0));
}

TEST_F(StoreTest, EachOfferComesOnceADayInTheTierOfThePlayersLevel) {
    promotions = true;
    // Answers the offer's name, or an empty string if none came within 4.2 seconds. The explicit
    // std::string gives both returns the same type, which the lambda needs.
    const auto offered = [this] {
        RunFor(4.2);
        if (!ui.IsShown("Offer Popup")) return std::string();
        EXPECT_THAT(ui.Audit(), IsEmpty());
        std::string name = ui.TextOf("Offer Popup/Name");
        ui.Tap("Offer Popup/Close");
        return name;
    };
    LaunchIntoWorld();
    GameModels().dailyRewardsModel->SetRewardDay(7);
    RunFor(2);
    CompleteTutorial();
    GameModels().levelingModel->SetPlayerLevel(13);
    GameModels().playerDeathModel->OnRestart.Raise();
    EXPECT_EQ(offered(), "Warrior's set");
    // A second restart on the same day brings no offer.
    GameModels().playerDeathModel->OnRestart.Raise();
    EXPECT_EQ(offered(), "");

    LaunchIntoWorld();
    // Launching has an offer of its own, which the one shown after the restart does not use up.
    EXPECT_EQ(offered(), "Islander's hoard");
    LaunchIntoWorld();
    EXPECT_EQ(offered(), "");

    // Moves to the next midnight, so a new day begins and offers may come again. With equipment_2
    // counted as bought, the restart now brings another set.
    SetTimeOfDay(24);
    Store().SetPurchasedCount("equipment_2", 1);
    GameModels().playerDeathModel->OnRestart.Raise();
    EXPECT_EQ(offered(), "Champion's set");
}

}  // namespace
}  // namespace Veldra
