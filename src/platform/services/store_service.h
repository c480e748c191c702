#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/content/codecs.h"
#include "platform/core/event.h"
#include "platform/core/task.h"

namespace Veldra {

enum class ProductType { Consumable, NonConsumable, Subscription };
enum class PurchaseFailureReason { PurchasingUnavailable, ProductUnavailable, UserCancelled, PaymentDeclined, Unknown };

struct ProductDefinition {
    static void Describe(Schema<ProductDefinition>& schema) {
        schema.Field(VELDRA_MEMBER(ProductDefinition, productId)).Required();
        schema.Field(VELDRA_MEMBER(ProductDefinition, productType));
    }

    std::string productId;
    ProductType productType = ProductType::Consumable;
};

struct ProductMetadata {
    std::string localizedTitle;
    double localizedPrice = 0;
    std::string localizedPriceText;
    std::string isoCurrencyCode;
};

/// A product as the store knows it.
struct ListedProduct {
    std::string id;
    std::optional<ProductMetadata> metadata;
};

struct Order {
    std::optional<ListedProduct> product;
    std::string transactionId;
    /// Holds the purchase token, which is a secret: never log or store it.
    std::string receipt;
};

struct OrderFailure {
    Order order;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string details;
};

/// The device's app store. Any call may throw; events come on the main thread, after the call has returned.
class StoreService {
public:
    virtual ~StoreService() = default;

    /// Brings up the online services that the store's client stands on.
    virtual Task<> InitializeOnlineServices() = 0;
    virtual Task<> Connect() = 0;
    virtual void FetchProducts(const std::vector<ProductDefinition>& definitions) = 0;
    virtual const std::vector<ListedProduct>& Products() const = 0;

    virtual void PurchaseProduct(const std::string& productId) = 0;
    /// Tells the store that the player has received the order. Until then it is delivered again at every start.
    virtual void ConfirmPurchase(const Order& order) = 0;

    Event<const std::vector<ListedProduct>&> OnProductsFetched;
    /// How many products failed, and why.
    Event<int, const std::string&> OnProductsFetchFailed;
    /// An order has been paid.
    Event<const Order&> OnPurchasePending;
    Event<const OrderFailure&> OnPurchaseFailed;
    Event<const Order&> OnPurchaseConfirmed;
    Event<const OrderFailure&> OnConfirmationFailed;
    Event<const std::string&> OnStoreDisconnected;
};

}  // namespace Veldra
