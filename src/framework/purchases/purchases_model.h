#pragma once

#include "framework/purchases/purchase.h"
#include "platform/storage/saver.h"

namespace Veldra::Models {

struct PurchasesData {
    static void Describe(Schema<PurchasesData>& schema);

    bool anyRealMoneyPurchaseWasMade = false;
};

/// The one way to ask for anything paid or rewarded. While no controller is bound, nothing can be bought.
class PurchasesModel : public Saved<PurchasesData> {
public:
    using PurchasesDictionary = std::map<PurchaseId, const Purchase*>;

    static void Describe(Schema<PurchasesModel>& schema);

    bool AnyRealMoneyPurchaseWasMade() const { return data.anyRealMoneyPurchaseWasMade; }
    void SetAnyRealMoneyPurchaseWasMade(bool value) { data.anyRealMoneyPurchaseWasMade = value; }

    const PurchasesDictionary& Purchases() const { return purchasesDictionary; }
    const Purchase* GetPurchase(PurchaseId id) const;
    PurchaseId GetPurchaseId(const Purchase* purchase) const;
    /// Looks only among those paid with real money.
    const Purchase* GetPurchaseByProductId(std::string_view productId) const;

    bool IsCanMakePurchase(PurchaseId id) const { return IsCanMakePurchase(GetPurchase(id)); }
    bool IsCanMakePurchase(const Purchase* purchase) const;
    /// A purchase that cannot be made calls back at once with a failure.
    void MakePurchase(PurchaseId id, const PurchaseCallback& callback = {}) { MakePurchase(GetPurchase(id), callback); }
    void MakePurchase(const Purchase* purchase, const PurchaseCallback& callback = {});

    /// The same for a price that the caller has worked out. A negative one is refused.
    bool IsCanMakePurchaseForCoins(PurchaseId id, int price) const;
    bool IsCanMakePurchaseForCoins(const Purchase* purchase, int price) const;
    void MakePurchaseForCoins(PurchaseId id, int price, const PurchaseCallback& callback = {});
    void MakePurchaseForCoins(const Purchase* purchase, int price, const PurchaseCallback& callback = {});

    void PurchaseMade(const Purchase& purchase) { OnPurchaseMade.Raise(purchase); }

    Delegate<bool(const Purchase&)> OnIsCanMakePurchase;
    Delegate<void(const Purchase&, const PurchaseCallback&)> OnMakePurchase;
    Delegate<bool(const Purchase&, int)> OnIsCanMakePurchaseForCoins;
    Delegate<void(const Purchase&, int, const PurchaseCallback&)> OnMakePurchaseForCoins;
    Event<const Purchase&> OnPurchaseMade;

private:
    PurchasesDictionary purchasesDictionary;
};

}  // namespace Veldra::Models
