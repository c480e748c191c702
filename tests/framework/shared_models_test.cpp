/*
 * Checks the rules of the coin, purchase and tutorial models, without the shipped content. One
 * object in a small scene carries all three, and the tests listen to their events through letters
 * gathered in one string. That string shows which events came, how often and in what order.
 */
#include "framework/purchases/coins_model.h"
#include "framework/purchases/purchases_model.h"
#include "framework/tutorial_model.h"
#include "support/engine_test.h"

namespace Veldra::Models {
namespace {

class SharedModelsTest : public EngineTest {
protected:
    // Both purchases have the product pouch and differ in price type, which the product lookup
    // depends on.
    void SetUp() override {
        BootFixture(R"({"scenes": [{"name": "Main", "buildIndex": 0, "children": [
          {"name": "Models", "CoinsModel": {}, "TutorialModel": {}, "PurchasesModel": {"purchasesDictionary": {
            "RepairCoins": {"priceType": "Coins", "productId": "pouch"},
            "Coins1": {"priceType": "RealPaiement", "productId": "pouch"}}}}]}]})");
        Step();
    }

    void Note(Event<>& event, char letter) {
        event.Add(&FindObject("Models"), [this, letter] { heard += letter; });
    }

    std::string heard;
};

TEST_F(SharedModelsTest, TheBalanceStopsAtBothEnds) {
    auto& coins = Find<CoinsModel>();
    Note(coins.OnChanged, 'c');
    coins.SetCoins(-5);
    EXPECT_EQ(heard, "");
    // From an empty balance the first call gives 2147483646, the second stops at 2147483647 and
    // the third changes nothing, hence two events for three calls.
    for (int i = 0; i < 3; ++i) coins.AddCoins(INT32_MAX - 1);
    EXPECT_EQ(coins.Coins(), INT32_MAX);
    EXPECT_EQ(heard, "cc");
    coins.ApplyData(R"({"coins": -3})");
    EXPECT_EQ(coins.Coins(), 0);
}

TEST_F(SharedModelsTest, APurchaseThatCannotBeMadeFailsAtOnce) {
    auto& purchases = Find<PurchasesModel>();
    const PurchaseCallback note(&purchases, [this](bool success, auto) { heard += success ? '+' : '-'; });
    purchases.MakePurchase(PurchaseId::RepairCoins, note);
    // The callback may be left out, also when the purchase fails.
    purchases.MakePurchase(PurchaseId::RepairCoins);

    // Bound only now, since the calls above need a model that has no one to take the coins.
    purchases.OnIsCanMakePurchaseForCoins.Bind(&purchases, [] { return true; });
    purchases.OnMakePurchaseForCoins.Bind(&purchases, [](auto&, int, auto& callback) { callback(true, nullptr); });
    purchases.MakePurchaseForCoins(PurchaseId::RepairCoins, -1, note);
    purchases.MakePurchaseForCoins(PurchaseId::TeleportCoins, 1, note);
    purchases.MakePurchaseForCoins(PurchaseId::RepairCoins, 0, note);
    // In order: no handler bound, a negative price, a purchase missing from the dictionary, and a
    // price of zero, which goes through.
    EXPECT_EQ(heard, "---+");
}

TEST_F(SharedModelsTest, AProductIsFoundOnlyAmongRealMoneyPurchases) {
    auto& purchases = Find<PurchasesModel>();
    EXPECT_EQ(purchases.GetPurchaseId(purchases.GetPurchaseByProductId("pouch")), PurchaseId::Coins1);
    EXPECT_EQ(purchases.GetPurchaseId(purchases.GetPurchaseByProductId("chest")), PurchaseId::None);
}

TEST_F(SharedModelsTest, LoadingTheTutorialAnnouncesItsCompletionButNoStep) {
    auto& tutorial = Find<TutorialModel>();
    Note(tutorial.OnTutorialStepCompleteChanged, 's');
    Note(tutorial.OnIsTutorialCompleteChanged, 't');
    Note(tutorial.OnIsBowTutorialCompleteChanged, 'b');
    // The loaded step number stays silent, while both completion events are raised, the general
    // one first.
    tutorial.ApplyData(R"({"completedStep": 10, "isTutorialComplete": true})");
    EXPECT_EQ(heard, "tb");
    EXPECT_TRUE(tutorial.IsTutorialComplete());
}

}  // namespace
}  // namespace Veldra::Models
