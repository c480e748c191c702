#include <algorithm>
#include <random>

#include "platform/content/content.h"
#include "platform/core/number_format.h"
#include "platform/localization/localization.h"
#include "platform/services/local/local_host.h"
#include "platform/services/local/local_providers.h"
#include "platform/services/local/local_screen.h"
#include "platform/services/store_service.h"

namespace Veldra::Local {

/// What the local store would charge for the product id that this is named after.
class StoreListing : public Asset {
public:
    static void Describe(Schema<StoreListing>& schema) {
        schema.Field(VELDRA_MEMBER(StoreListing, title)).Required();
        schema.Field(VELDRA_MEMBER(StoreListing, dollars)).Required();
    }

    ProductMetadata Metadata() const { return {title.Text(), dollars, "$" + FormatNumber(dollars, "0.00"), "USD"}; }

private:
    StringKey<Tables::UI> title;
    double dollars = 0;
};

VELDRA_ASSET(StoreListing, "storeListings", "store listing");

namespace {

/// The orders that are paid and not confirmed: an object from transaction id to product id.
constexpr const char* OrdersFile = "orders.json";

/// Not from the game's generator: a store's identifiers must neither repeat between runs nor change the game's luck.
std::string RandomIdentifier() {
    std::random_device device;
    return fmt::format("{:08x}{:08x}{:08x}", device(), device(), device());
}

/// The token is made anew for each delivery, so that it is never written down.
std::string MakeReceipt() {
    const Json data = Json::MakeObject({{"purchaseToken", "test-token-" + RandomIdentifier()}});
    const Json payload = Json::MakeObject({{"json", data.Dump()}, {"signature", "unsigned test purchase"}});
    return Json::MakeObject({{"Payload", payload.Dump()}}).Dump();
}

ListedProduct Describe(const std::string& productId) {
    const auto* listing = GameContent().Find<StoreListing>(productId);
    return {productId, listing ? std::optional(listing->Metadata()) : std::nullopt};
}

/// Sells for no money at all, but keeps its orders as a real store does.
class LocalStore : public StoreService {
public:
    explicit LocalStore(Host& host) : host(host), options(host.settings.store), orders(ReadOrders(host)) {}

    Task<> InitializeOnlineServices() override { return host.RespondWithTask(options, "initialize"); }
    Task<> Connect() override { return host.RespondWithTask(options, "connect"); }
    const std::vector<ListedProduct>& Products() const override { return products; }

    void FetchProducts(const std::vector<ProductDefinition>& definitions) override {
        host.Respond(options, "fetchProducts", [this, definitions](bool failed) {
            if (failed) return OnProductsFetchFailed.Raise(static_cast<int>(definitions.size()), "no connection");
            products.clear();
            for (const ProductDefinition& definition : definitions) {
                if (ListedProduct product = Describe(definition.productId); product.metadata)
                    products.push_back(product);
            }
            OnProductsFetched.Raise(products);
            for (const auto& [transactionId, productId] : Json::Members(orders.Entries())) {
                OnPurchasePending.Raise({Describe(productId.AsString()), transactionId, MakeReceipt()});
            }
        });
    }

    void PurchaseProduct(const std::string& productId) override {
        host.Respond(options, "purchase", [this, product = Describe(productId)](bool failed) {
            if (failed) return Refuse(product, PurchaseFailureReason::PurchasingUnavailable, "no connection");
            if (std::ranges::find(products, product.id, &ListedProduct::id) == products.end()) {
                return Refuse(product, PurchaseFailureReason::ProductUnavailable, "the product has not been fetched");
            }
            AskPlayer(product);
        });
    }

    void ConfirmPurchase(const Order& order) override {
        host.Respond(options, "confirm", [this, order](bool failed) {
            if (failed) return OnConfirmationFailed.Raise({order, PurchaseFailureReason::Unknown, "no connection"});
            orders.Remove(order.transactionId);
            host.WriteJson(OrdersFile, orders);
            OnPurchaseConfirmed.Raise(order);
        });
    }

private:
    /// An order whose product cannot be read damages the file, which is set aside whole; the others are paid for,
    /// so they go on at once into a new file.
    static Json ReadOrders(Host& host) {
        const Json kept = host.ReadJson(OrdersFile);
        Json orders = Json::MakeObject();
        for (const auto& [transactionId, productId] : kept.Entries()) {
            if (productId.IsString()) orders.Set(transactionId, productId);
        }
        if (orders.Entries().size() < kept.Entries().size()) {
            host.SetAside(OrdersFile);
            host.WriteJson(OrdersFile, orders);
        }
        return orders;
    }

    void AskPlayer(const ListedProduct& product) {
        const ProductMetadata metadata = product.metadata.value_or(ProductMetadata{product.id});
        const std::string message =
            FormatText(Text("Key_Test_Purchase_Message"), metadata.localizedTitle, metadata.localizedPriceText);
        const Alert question{Text("Key_Test_Purchase_Title"), message, Text("Key_Test_Purchase_Buy"),
                             Text("Key_Cancel")};
        Engine::Get<Screen>().ShowDialog(question, [this, product](bool accepted) {
            if (!accepted) return Refuse(product, PurchaseFailureReason::UserCancelled, "cancelled by the player");
            Pay(product);
        });
    }

    void Pay(const ListedProduct& product) {
        const Order order{product, "test-" + RandomIdentifier(), MakeReceipt()};
        orders.Set(order.transactionId, product.id);
        if (!host.WriteJson(OrdersFile, orders)) {
            orders.Remove(order.transactionId);
            return Refuse(product, PurchaseFailureReason::PaymentDeclined, "the order cannot be recorded");
        }
        host.Respond(options, "deliver", [this, order](bool failed) {
            if (failed) return OnStoreDisconnected.Raise("the connection broke before the order was delivered");
            OnPurchasePending.Raise(order);
        });
    }

    void Refuse(const ListedProduct& product, PurchaseFailureReason reason, std::string details) const {
        OnPurchaseFailed.Raise({Order{product}, reason, std::move(details)});
    }

    Host& host;
    const ServiceOptions& options;
    Json orders;
    std::vector<ListedProduct> products;
};

}  // namespace

std::unique_ptr<StoreService> MakeStore(Host& host) { return std::make_unique<LocalStore>(host); }

}  // namespace Veldra::Local
