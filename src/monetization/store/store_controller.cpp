/*
 * Answers the two questions that StoreModel passes on through its delegates: whether a product can
 * be bought now, and the buying itself. A purchase is checked here, paid for through the purchases
 * model, then written back to the store model as a date and a count. Update also resets the counts
 * of DailyCount products once their day is over.
 */
#include <algorithm>
#include <limits>

#include "framework/controllers/controller_base.h"
#include "framework/purchases/purchases_model.h"
#include "monetization/store/store_model.h"

namespace Veldra::Controllers {

/// Sells the store's products within their limits, which run on the wall clock.
class StoreController : public ControllerBase {
protected:
    void OnEnable() override {
        Store().OnBuyProduct.Bind(this, &StoreController::BuyProduct);
        Store().OnIsProductAvailable.Bind(this, &StoreController::IsProductAvailable);
    }

    void OnDisable() override {
        Store().OnBuyProduct.Unbind();
        Store().OnIsProductAvailable.Unbind();
    }

    void Update() override {
        // The first Update checks at once, since nextDailyCheck starts at 0.
        if (Time::Unscaled() < nextDailyCheck) return;
        nextDailyCheck = Time::Unscaled() + DailyCheckSeconds;
        UpdateDailyProducts();
    }

private:
    static constexpr double DailyCheckSeconds = 1;

    static Models::StoreModel& Store() { return *GameModels().storeModel; }

    bool IsProductAvailable(const std::string& id) const {
        const StoreProduct* product = Store().GetProduct(id);
        if (!product) return false;
        const DateTime bought = Store().GetPurchasedDateTime(id);
        switch (product->limitation) {
            case ProductLimitation::Count:
            // Both compare the running total; a daily count differs only in that
            // UpdateDailyProducts takes it back to 0.
            case ProductLimitation::DailyCount: return Store().GetPurchasedCount(id) < product->countLimit;
            case ProductLimitation::TimePeriod: return DateTime::Now() > bought.AddSeconds(product->timePeriodSecLimit);
            // Whole dates are compared, so a purchase at 23:59 allows the next one a minute later.
            case ProductLimitation::Daily: return DateTime::Now().Date() > bought.Date();
            case ProductLimitation::None: break;
        }
        return true;
    }

    void BuyProduct(const std::string& id, const PurchaseCallback& callback) {
        if (!callback) return;
        // This also turns away unknown ids, so product is not null below.
        if (!IsProductAvailable(id)) return callback(false, nullptr);
        const StoreProduct* product = Store().GetProduct(id);
        const auto answered = [product, callback](bool success, const PurchaseReward* reward) {
            // Counted before the callback runs, so the caller already sees the new count.
            // Unlimited products leave no record.
            if (success && product->limitation != ProductLimitation::None) CountPurchase(product->Id());
            callback(success, reward);
        };
        GameModels().purchasesModel->MakePurchase(product->purchase, {this, answered});
    }

    static void CountPurchase(const std::string& id) {
        Store().SetPurchasedDateTime(id, DateTime::Now());
        // Stops at the largest int instead of overflowing.
        Store().SetPurchasedCount(id, std::min(Store().GetPurchasedCount(id), std::numeric_limits<int>::max() - 1) + 1);
    }

    static void UpdateDailyProducts() {
        for (const Models::ProductSaveData& record : Store().SaveDatas()) {
            const StoreProduct* product = Store().GetProduct(record.id);
            if (!product || product->limitation != ProductLimitation::DailyCount) continue;
            // Bought on 3 May at 15:00, the count is reset once 4 May has begun.
            const DateTime endOfPurchaseDay = DateTime(record.purchasedTimeTicks).Date().AddDays(1);
            if (record.purchasedCount > 0 && DateTime::Now() > endOfPurchaseDay)
                Store().SetPurchasedCount(record.id, 0);
        }
    }

    double nextDailyCheck = 0;
};

VELDRA_TYPE(StoreController);

}  // namespace Veldra::Controllers
