#pragma once

#include <string>
#include <vector>

#include "platform/services/store_service.h"
#include "platform/storage/saver.h"

namespace Veldra::Models {

struct IAPData {
    static void Describe(Schema<IAPData>& schema) { schema.Field(VELDRA_MEMBER(IAPData, grantedOrders)); }

    /// The latest transactions whose rewards are in this saved game. The store delivers an order again when the game
    /// ends between the save and the confirmation, and it must not be granted twice.
    std::vector<std::string> grantedOrders;
};

/// The game's only client of the app store. It confirms an order only once the reward is granted and saved, so the
/// player can never pay for nothing.
class IAPModel : public Saved<IAPData> {
public:
    static void Describe(Schema<IAPModel>& schema);

    /// The product fetch has ended, successfully or not.
    bool IsInitialized() const { return isInitialized; }
    /// None for a product that has not been fetched.
    const ListedProduct* FindProduct(const std::string& productId) const;

    void BuyProduct(const std::string& productId);
    /// For a listener of `PurchaseSuccess` to call once the player has the reward.
    void MarkOrderGranted();

    Event<> Initialized;
    /// An order is paid, and waits to be granted.
    Event<const std::string&> PurchaseSuccess;
    /// The product id is empty when the store does not name one.
    Event<const std::string&, PurchaseFailureReason> PurchaseFailed;

protected:
    void AfterStart() override;

private:
    void Initialize();
    Routine Connect();
    void EndFetch();

    Routine HandlePendingOrder(Order order);
    bool Grant(const Order& order, const ListedProduct& product);
    void OnPurchaseFailed(const OrderFailure& failure);

    std::vector<ProductDefinition> productSettings;
    bool isInitialized = false;
    /// The transaction for which `PurchaseSuccess` is being raised, until it is granted.
    std::optional<std::string> awaitingGrant;
};

}  // namespace Veldra::Models
