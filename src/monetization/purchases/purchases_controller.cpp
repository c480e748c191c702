/*
 * Serves purchase requests raised through the purchases model, whether the price is nothing,
 * coins, a watched video or real money. Once a request is checked and paid for, its reward is
 * rolled, given to the player and announced to the requester and the purchases model. A store
 * payment is answered later, so its callback waits in storeRequests until the store model reports
 * success or failure for that product. A paid order may also arrive with no request waiting, and
 * is granted if its product is known.
 */
#include <algorithm>

#include "framework/ads_model.h"
#include "framework/controllers/controller_base.h"
#include "framework/items/random_loot_settings.h"
#include "framework/messages/message_view_model.h"
#include "framework/purchases/coins_model.h"
#include "framework/purchases/purchases_model.h"
#include "monetization/purchases/iap_model.h"
#include "monetization/purchases/rewards.h"
#include "platform/localization/localization.h"

namespace Veldra::Controllers {
namespace {

// Turns a purchase into the concrete coins and items to hand out. Random rewards are drawn anew on
// each call, so it must run once per purchase and its result be passed on; a second call could
// announce something other than what was given.
std::optional<PurchaseReward> RollReward(const Purchase& purchase) {
    switch (purchase.rewardType) {
        case PurchaseRewardType::Coins: return PurchaseReward{purchase.coinsReward};
        case PurchaseRewardType::RandomCoins: return PurchaseReward{purchase.randomCoinsReward.GetRandomCoins()};
        case PurchaseRewardType::Items: return PurchaseReward{0, purchase.itemsRewad};
        case PurchaseRewardType::ItemsCoins: return PurchaseReward{purchase.coinsReward, purchase.itemsRewad};
        case PurchaseRewardType::RandomItems: return PurchaseReward{0, purchase.randomItemsReward->GetRandomLoot()};
        case PurchaseRewardType::None: break;
    }
    return std::nullopt;
}

std::optional<PurchaseReward> GiveReward(const Purchase& purchase) {
    std::optional<PurchaseReward> reward = RollReward(purchase);
    if (reward) GiveToPlayer(*reward);
    return reward;
}

void Announce(const Purchase& purchase, const std::optional<PurchaseReward>& reward, const PurchaseCallback& callback) {
    // The pointer is null for a purchase that rewards nothing, and is valid only during the call,
    // so a receiver that needs the reward later must copy it.
    callback(true, reward ? &*reward : nullptr);
    GameModels().purchasesModel->PurchaseMade(purchase);
}

void Complete(const Purchase& purchase, const PurchaseCallback& callback) {
    Announce(purchase, GiveReward(purchase), callback);
}

}  // namespace

/// Takes the payment for each purchase and grants its reward. Every request is answered once, with its own result.
class PurchasesController : public ControllerBase {
protected:
    void OnEnable() override {
        Models::PurchasesModel& purchases = *GameModels().purchasesModel;
        purchases.OnIsCanMakePurchase.Bind(this, &PurchasesController::IsCanMakePurchase);
        purchases.OnMakePurchase.Bind(this, &PurchasesController::MakePurchase);
        purchases.OnIsCanMakePurchaseForCoins.Bind(this, &PurchasesController::IsCanMakePurchaseForCoins);
        purchases.OnMakePurchaseForCoins.Bind(this, &PurchasesController::MakePurchaseForCoins);
        Listen(GameModels().iAPModel->PurchaseSuccess, this, &PurchasesController::RealPaymentSuccess);
        Listen(GameModels().iAPModel->PurchaseFailed, this, &PurchasesController::RealPaymentFailed);
    }

    void OnDisable() override {
        Models::PurchasesModel& purchases = *GameModels().purchasesModel;
        purchases.OnIsCanMakePurchase.Unbind();
        purchases.OnMakePurchase.Unbind();
        purchases.OnIsCanMakePurchaseForCoins.Unbind();
        purchases.OnMakePurchaseForCoins.Unbind();
    }

private:
    struct StoreRequest {
        std::string productId;
        PurchaseCallback callback;
    };

    bool IsCanMakePurchase(const Purchase& purchase) const {
        switch (purchase.priceType) {
            case PurchasePriceType::Free: return true;
            case PurchasePriceType::Coins: return IsCanMakePurchaseForCoins(purchase, purchase.coinsPrice);
            case PurchasePriceType::Ads: return GameModels().adsModel->IsRewardedLoaded();
            // IsInitialized turns true after a failed fetch as well, so a yes here does not
            // promise that the store lists the product.
            case PurchasePriceType::RealPaiement: return GameModels().iAPModel->IsInitialized();
        }
        return false;
    }

    void MakePurchase(const Purchase& purchase, const PurchaseCallback& callback) {
        if (!IsCanMakePurchase(purchase)) return callback(false, nullptr);
        switch (purchase.priceType) {
            case PurchasePriceType::Free: return Complete(purchase, callback);
            case PurchasePriceType::Coins: return MakePurchaseForCoins(purchase, purchase.coinsPrice, callback);
            case PurchasePriceType::Ads: return PayWithVideo(purchase, callback);
            case PurchasePriceType::RealPaiement: return PayInStore(purchase, callback);
        }
    }

    bool IsCanMakePurchaseForCoins(const Purchase& purchase, int price) const {
        return purchase.priceType == PurchasePriceType::Coins && GameModels().coinsModel->Coins() >= price;
    }

    void MakePurchaseForCoins(const Purchase& purchase, int price, const PurchaseCallback& callback) {
        // Checked again because the model can call this directly, with a price other than the
        // purchase's own coinsPrice.
        if (!IsCanMakePurchaseForCoins(purchase, price)) return callback(false, nullptr);
        // Payment precedes the reward: with 120 coins and a price of 100, a 50-coin reward takes
        // the balance to 20 and then to 70.
        GameModels().coinsModel->AddCoins(-price);
        Complete(purchase, callback);
    }

    void PayWithVideo(const Purchase& purchase, const PurchaseCallback& callback) {
        // The purchase is captured by reference and must stay alive until the video ends; the
        // callback is captured by value.
        const auto watched = [&purchase, callback](bool rewarded) {
            if (!rewarded) return callback(false, nullptr);
            Complete(purchase, callback);
        };
        GameModels().adsModel->ShowRewarded({this, watched});
    }

    void PayInStore(const Purchase& purchase, const PurchaseCallback& callback) {
        // Stored before BuyProduct, so that an answer raised during that call already finds its
        // request.
        storeRequests.push_back({purchase.productId, callback});
        GameModels().iAPModel->BuyProduct(purchase.productId);
    }

    /// An order is granted whether or not anyone waits for it: it may have been paid in an earlier run.
    void RealPaymentSuccess(const std::string& productId) {
        const PurchaseCallback callback = TakeStoreRequest(productId);
        const Purchase* purchase = GameModels().purchasesModel->GetPurchaseByProductId(productId);
        if (!purchase) {
            // The store keeps the order unconfirmed, and delivers it again at every start.
            GameModels().messageViewModel->ShowMessage(Localize(Tables::UI, "Key_Order_Not_Granted"),
                                                       MessageColor::Red);
            return callback(false, nullptr);
        }

        const std::optional<PurchaseReward> reward = GiveReward(*purchase);
        // Comes after GiveReward because the mark lets the order be confirmed, and an order
        // confirmed first could end up paid without its reward. A purchase whose reward type is
        // None is marked too.
        GameModels().iAPModel->MarkOrderGranted();
        GameModels().purchasesModel->SetAnyRealMoneyPurchaseWasMade(true);
        Announce(*purchase, reward, callback);
    }

    void RealPaymentFailed(const std::string& productId, PurchaseFailureReason) {
        // The store works through its requests in turn, so a failure that names no product is the oldest one's.
        const bool unnamed = productId.empty() && !storeRequests.empty();
        // With requests for A and then B waiting, an unnamed failure answers A and leaves B in the
        // list.
        TakeStoreRequest(unnamed ? storeRequests.front().productId : productId)(false, nullptr);
    }

    /// Empty when nobody waits for this product.
    PurchaseCallback TakeStoreRequest(const std::string& productId) {
        const auto request = std::ranges::find(storeRequests, productId, &StoreRequest::productId);
        if (request == storeRequests.end()) return {};
        // Taken out first, since erase destroys the request that holds it. The productId argument
        // may refer into that same request, so it must not be read after the erase either.
        PurchaseCallback callback = request->callback;
        storeRequests.erase(request);
        return callback;
    }

    // Oldest first; the same product may wait twice, and the earlier request is then answered
    // first. The list lives in memory, so an order paid in an earlier run has no entry of its own.
    std::vector<StoreRequest> storeRequests;
};

VELDRA_TYPE(PurchasesController);

}  // namespace Veldra::Controllers
