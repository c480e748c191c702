/*
 * Finds purchases in a table given by content and hands the buying itself to handlers held by the
 * model. Each Make method first repeats the matching IsCan test, and a refusal goes to the
 * callback at once, as false with no reward. The overloads that take an id look up the purchase
 * and forward to those that take a pointer.
 */
#include "framework/purchases/purchases_model.h"

#include "framework/models/models_holder.h"

namespace Veldra::Models {

VELDRA_MODEL(PurchasesModel, purchasesModel);

void PurchasesData::Describe(Schema<PurchasesData>& schema) {
    schema.Field(VELDRA_MEMBER(PurchasesData, anyRealMoneyPurchaseWasMade));
}

void PurchasesModel::Describe(Schema<PurchasesModel>& schema) {
    schema.Base<Saved>();
    schema.Field(VELDRA_MEMBER(PurchasesModel, purchasesDictionary));
}

const Purchase* PurchasesModel::GetPurchase(PurchaseId id) const {
    const auto* found = FindIn(purchasesDictionary, id);
    // An id that is not listed and an id listed with a null purchase both give null.
    return found ? *found : nullptr;
}

PurchaseId PurchasesModel::GetPurchaseId(const Purchase* purchase) const {
    for (const auto& [id, listed] : purchasesDictionary) {
        // Compares addresses, not contents, so a copy of a listed purchase is not found.
        if (listed == purchase) return id;
    }
    return PurchaseId::None;
}

const Purchase* PurchasesModel::GetPurchaseByProductId(std::string_view productId) const {
    for (const auto& [id, purchase] : purchasesDictionary) {
        // Null entries are skipped, and a product id left on a purchase with another price type
        // does not count.
        const bool isProduct = purchase && purchase->priceType == PurchasePriceType::RealPaiement;
        if (isProduct && purchase->productId == productId) return purchase;
    }
    return nullptr;
}

bool PurchasesModel::IsCanMakePurchase(const Purchase* purchase) const {
    return purchase && OnIsCanMakePurchase(*purchase);
}

void PurchasesModel::MakePurchase(const Purchase* purchase, const PurchaseCallback& callback) {
    if (IsCanMakePurchase(purchase) && OnMakePurchase) {
        OnMakePurchase(*purchase, callback);
    } else {
        callback(false, nullptr);
    }
}

bool PurchasesModel::IsCanMakePurchaseForCoins(PurchaseId id, int price) const {
    return IsCanMakePurchaseForCoins(GetPurchase(id), price);
}

bool PurchasesModel::IsCanMakePurchaseForCoins(const Purchase* purchase, int price) const {
    // The price is the caller's, not the purchase's coinsPrice. Zero is allowed, a negative price
    // is refused before the handler is asked.
    return purchase && price >= 0 && OnIsCanMakePurchaseForCoins(*purchase, price);
}

void PurchasesModel::MakePurchaseForCoins(PurchaseId id, int price, const PurchaseCallback& callback) {
    // An unknown id becomes a null purchase, which the other overload answers with a failure.
    MakePurchaseForCoins(GetPurchase(id), price, callback);
}

void PurchasesModel::MakePurchaseForCoins(const Purchase* purchase, int price, const PurchaseCallback& callback) {
    if (IsCanMakePurchaseForCoins(purchase, price) && OnMakePurchaseForCoins) {
        OnMakePurchaseForCoins(*purchase, price, callback);
    } else {
        callback(false, nullptr);
    }
}

}  // namespace Veldra::Models
