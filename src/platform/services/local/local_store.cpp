#include <algorithm>
#include <cctype>
#include <filesystem>
#include <random>

#include "platform/content/content.h"
#include "platform/core/log.h"
#include "platform/core/number_format.h"
#include "platform/localization/localization.h"
#include "platform/services/local/local_host.h"
#include "platform/services/local/local_providers.h"
#include "platform/services/local/local_screen.h"
#include "platform/services/store_service.h"
#include "platform/storage/files.h"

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

namespace fs = std::filesystem;

/// The orders that are paid and not confirmed, one a line as {"transactionId", "productId"}, so that damage to one
/// order's bytes costs that order alone.
constexpr const char* OrdersFile = "orders.jsonl";
/// Where earlier versions kept them: one object from transaction id to product id.
constexpr const char* EarlierOrdersFile = "orders.json";

/// A paid order as the store keeps it until the game confirms it.
struct StoredOrder {
    std::string transactionId;
    std::string productId;
};

/// The JSON string that begins at `at`, read whole, and `at` moved past it; nothing when it is cut short or damaged.
std::optional<std::string> ReadQuoted(std::string_view text, size_t& at) {
    if (at >= text.size() || text[at] != '"') return std::nullopt;
    for (size_t end = at + 1; end < text.size(); ++end) {
        if (text[end] == '\\') {
            ++end;
        } else if (text[end] == '"') {
            const std::optional<Json> quoted = Json::Parse(text.substr(at, end + 1 - at));
            if (!quoted || !quoted->IsString()) return std::nullopt;
            at = end + 1;
            return quoted->AsString();
        }
    }
    return std::nullopt;
}

void SkipSpace(std::string_view text, size_t& at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
}

/// The orders in a file of the earlier kind, and whether it held nothing else. Where its bytes are damaged, every
/// pair of texts before the damage still names its order clearly.
std::pair<std::vector<StoredOrder>, bool> ReadEarlierOrders(std::string_view text) {
    std::vector<StoredOrder> orders;
    if (const std::optional<Json> whole = Json::Parse(text); whole && whole->IsObject()) {
        for (const auto& [transactionId, productId] : whole->Entries()) {
            if (productId.IsString()) orders.push_back({transactionId, productId.AsString()});
        }
        const bool nothingElse = orders.size() == whole->Entries().size();
        return {std::move(orders), nothingElse};
    }
    size_t at = 0;
    SkipSpace(text, at);
    if (at >= text.size() || text[at++] != '{') return {std::move(orders), false};
    while (true) {
        SkipSpace(text, at);
        std::optional<std::string> transactionId = ReadQuoted(text, at);
        SkipSpace(text, at);
        if (!transactionId || at >= text.size() || text[at++] != ':') break;
        SkipSpace(text, at);
        std::optional<std::string> productId = ReadQuoted(text, at);
        if (!productId) break;
        orders.push_back({std::move(*transactionId), std::move(*productId)});
        SkipSpace(text, at);
        if (at >= text.size() || text[at++] != ',') break;
    }
    return {std::move(orders), false};
}

/// One line's order; nothing when the line is damaged.
std::optional<StoredOrder> ReadOrderLine(std::string_view line) {
    const std::optional<Json> json = Json::Parse(line);
    if (!json || !json->IsObject()) return std::nullopt;
    const Json &transactionId = (*json)["transactionId"], &productId = (*json)["productId"];
    if (!transactionId.IsString() || transactionId.AsString().empty() || !productId.IsString()) return std::nullopt;
    return StoredOrder{transactionId.AsString(), productId.AsString()};
}

bool IsBlank(std::string_view line) {
    return std::ranges::all_of(line, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

/// The store's record of paid orders. What it cannot read is kept where it was, or set aside beside it, and never
/// written over; the orders it can read are granted.
class OrderBook {
public:
    explicit OrderBook(Host& host) : host(host) {
        ReadEarlierFile();
        ReadLines();
        // An earlier file, or damaged lines, go on at once into a whole file of the present kind.
        if (mustWrite) Write();
    }

    const std::vector<StoredOrder>& Orders() const { return orders; }
    /// Some paid orders could not be read, so they cannot be granted; their bytes are kept in `LostOrdersFile`.
    bool LostOrders() const { return !lostOrdersFile.empty(); }
    const std::string& LostOrdersFile() const { return lostOrdersFile; }

    /// Each answers whether the change is on the disk, and keeps it only then.
    bool Add(StoredOrder order) {
        orders.push_back(std::move(order));
        if (Write()) return true;
        orders.pop_back();
        return false;
    }
    void Remove(const std::string& transactionId) {
        std::erase_if(orders, [&](const StoredOrder& order) { return order.transactionId == transactionId; });
        Write();
    }

private:
    void Keep(StoredOrder order) {
        if (std::ranges::find(orders, order.transactionId, &StoredOrder::transactionId) != orders.end()) return;
        orders.push_back(std::move(order));
    }

    void ReadEarlierFile() {
        std::error_code error;
        if (!fs::exists(host.PathOf(EarlierOrdersFile), error) && !error) return;
        const std::optional<std::string> text = host.ReadBytes(EarlierOrdersFile);
        if (!text) return Lost(EarlierOrdersFile);
        auto [earlier, whole] = ReadEarlierOrders(*text);
        for (StoredOrder& order : earlier) Keep(std::move(order));
        mustWrite = true;
        if (whole) {
            earlierFileToRemove = true;
        } else {
            Log::Error("{} held orders that cannot be read", host.PathOf(EarlierOrdersFile).string());
            host.SetAside(EarlierOrdersFile);
            Lost(fs::path(EarlierOrdersFile) += ".damaged");
        }
    }

    void ReadLines() {
        std::error_code error;
        if (!fs::exists(host.PathOf(OrdersFile), error) && !error) return;
        const std::optional<std::string> text = host.ReadBytes(OrdersFile);
        if (!text) return Lost(OrdersFile);
        std::string damaged;
        // A NUL byte ends a line as well: the parser would take it for the end of the text, so that an order behind
        // it on the same line would be neither granted nor set aside.
        constexpr std::string_view LineEnds("\n\0", 2);
        for (size_t start = 0; start < text->size();) {
            const size_t end = std::min(text->find_first_of(LineEnds, start), text->size());
            const std::string_view line = std::string_view(*text).substr(start, end - start);
            if (std::optional<StoredOrder> order = ReadOrderLine(line)) {
                Keep(std::move(*order));
            } else if (!IsBlank(line)) {
                damaged.append(line).push_back('\n');
            }
            start = end + 1;
        }
        if (damaged.empty()) return;
        mustWrite = true;
        // The damaged lines alone go aside, so that what they held is kept and the orders beside them go on.
        const fs::path aside = UnusedPath(host.PathOf(fs::path(OrdersFile) += ".damaged"));
        if (host.WriteBytes(aside.filename(), damaged)) {
            Log::Error("{} held orders that cannot be read; they were set aside as {}",
                       host.PathOf(OrdersFile).string(), aside.filename().string());
        } else {
            // Then the whole file goes aside under that name, or stays where it is and is not written over.
            host.SetAside(OrdersFile);
        }
        Lost(aside.filename());
    }

    /// Tells the player where the bytes of the orders that cannot be granted are.
    void Lost(const fs::path& file) {
        if (lostOrdersFile.empty()) lostOrdersFile = (fs::path("services") / file).string();
    }

    bool Write() {
        std::string lines;
        for (const StoredOrder& order : orders) {
            lines += Json::MakeObject({{"transactionId", order.transactionId}, {"productId", order.productId}}).Dump();
            lines += '\n';
        }
        if (!host.WriteBytes(OrdersFile, lines)) return false;
        mustWrite = false;
        if (std::exchange(earlierFileToRemove, false)) {
            std::error_code ignored;
            fs::remove(host.PathOf(EarlierOrdersFile), ignored);
        }
        return true;
    }

    Host& host;
    std::vector<StoredOrder> orders;
    std::string lostOrdersFile;
    bool mustWrite = false;
    /// A whole file of the earlier kind goes once its orders are in the present one.
    bool earlierFileToRemove = false;
};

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
    explicit LocalStore(Host& host) : host(host), options(host.settings.store), orders(host) {}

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
            for (const auto& [transactionId, productId] : std::vector(orders.Orders())) {
                OnPurchasePending.Raise({Describe(productId), transactionId, MakeReceipt()});
            }
            if (orders.LostOrders() && !std::exchange(toldOfLostOrders, true)) {
                Tell("Key_Test_Orders_Lost_Title",
                     FormatText(Text("Key_Test_Orders_Lost_Message"), orders.LostOrdersFile()));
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
            OnPurchaseConfirmed.Raise(order);
        });
    }

private:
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
        if (!orders.Add({order.transactionId, product.id})) {
            // A store that took the payment without a record of it could never deliver it.
            Tell("Key_Test_Purchase_Not_Recorded_Title", Text("Key_Test_Purchase_Not_Recorded_Message"));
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

    /// A dialog of the store's own, as a device's store shows, that the player only has to read.
    static void Tell(std::string_view titleKey, std::string message) {
        Engine::Get<Screen>().ShowDialog({Text(titleKey), std::move(message), Text("Key_Ok"), ""}, [](bool) {});
    }

    Host& host;
    const ServiceOptions& options;
    OrderBook orders;
    std::vector<ListedProduct> products;
    bool toldOfLostOrders = false;
};

}  // namespace

std::unique_ptr<StoreService> MakeStore(Host& host) { return std::make_unique<LocalStore>(host); }

}  // namespace Veldra::Local
