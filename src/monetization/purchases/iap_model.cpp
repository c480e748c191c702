/*
 * Runs purchases against the store service: connects, fetches the products, starts purchases and
 * settles the orders that come back. Initialize subscribes to the store's events and then
 * connects; the end of the fetch, good or bad, opens BuyProduct. A pending order goes through
 * HandlePendingOrder, where Grant raises PurchaseSuccess and a listener must call MarkOrderGranted
 * during that event. The order is confirmed only after the grant has been saved, and the ids in
 * data.grantedOrders let a repeated order be recognised.
 */
#include "monetization/purchases/iap_model.h"

#include <algorithm>

#include "framework/controllers/controllers_system.h"
#include "framework/models/models_holder.h"
#include "framework/scenes/scene_transition_model.h"
#include "monetization/analytics/analytics.h"
#include "platform/core/number_format.h"
#include "platform/services/services.h"
#include "platform/storage/save_system.h"

namespace Veldra::Models {
namespace {

// How many granted order ids are kept for recognising repeats.
constexpr size_t RememberedOrders = 32;

// Empty for an order without a product, so logs and events can name an order without checking
// first.
std::string ProductIdOf(const Order& order) { return order.product ? order.product->id : ""; }

/// An order's receipt: JSON text within JSON text, twice over. Keys that a record does not name are ignored.
struct StoreReceiptData {
    static void Describe(Schema<StoreReceiptData>& schema) { schema.Field(VELDRA_MEMBER(StoreReceiptData, Payload)); }

    std::string Payload;
};

// The middle layer: its json field is JSON text again, read as GoogleReceiptData.
struct GoogleReceiptPayload {
    static void Describe(Schema<GoogleReceiptPayload>& schema) {
        schema.Field(VELDRA_MEMBER(GoogleReceiptPayload, json));
        schema.Field(VELDRA_MEMBER(GoogleReceiptPayload, signature));
    }

    std::string json;
    std::string signature;
};

struct GoogleReceiptData {
    static void Describe(Schema<GoogleReceiptData>& schema) {
        schema.Field(VELDRA_MEMBER(GoogleReceiptData, purchaseToken));
    }

    std::string purchaseToken;
};

/// Empty when any layer is missing, unreadable or empty, or the payload is unsigned.
std::string TryExtractPurchaseToken(const std::string& receipt) {
    const std::optional<StoreReceiptData> data = ReadRecord<StoreReceiptData>(receipt);
    if (!data || data->Payload.empty()) return "";
    const std::optional<GoogleReceiptPayload> payload = ReadRecord<GoogleReceiptPayload>(data->Payload);
    if (!payload || payload->json.empty() || payload->signature.empty()) return "";
    const std::optional<GoogleReceiptData> google = ReadRecord<GoogleReceiptData>(payload->json);
    return google ? google->purchaseToken : "";
}

void TrackIapPurchaseEvents(const Order& order, const ListedProduct& product, const ProductMetadata& metadata) {
    MetricsService& metrics = *Services().metrics;
    if (!metrics.IsInitialized()) return;
    const EventParameters parameters{{"purchaseToken", TryExtractPurchaseToken(order.receipt)},
                                     {"productId", product.id},
                                     {"price", FormatNumber(static_cast<float>(metadata.localizedPrice))},
                                     {"currency", metadata.isoCurrencyCode}};
    // The same purchase goes out under three event names with identical parameters, so adding up
    // all three would count it three times.
    for (const char* name : {"purchase", "iap_purchase", "revenue"}) metrics.CustomEvent(name, parameters);
}

void ReportToAnalytics(const Order& order, const ListedProduct& product) {
    const std::string& productId = product.id;
    // A product without metadata is still reported, with default price and currency and its id as
    // the title.
    const ProductMetadata metadata = product.metadata.value_or(ProductMetadata{});
    // Guarded on its own, so that a failure here does not hold up the second report below.
    Log::Guarded("Reporting a purchase", [&] { TrackIapPurchaseEvents(order, product, metadata); });
    const std::string& title = metadata.localizedTitle.empty() ? productId : metadata.localizedTitle;
    OrvaneFirebaseAnalytics::Instance().Purchase(order.transactionId, productId, title, metadata.localizedPrice,
                                                 metadata.isoCurrencyCode);
}

void LogConfirmation(const Order& order) {
    if (!order.product) Log::Info("Could not find product in purchase confirmation.");
    Log::Info("Purchase confirmed- Product: {}", ProductIdOf(order));
}

void LogFailedConfirmation(const OrderFailure& failure) {
    if (!failure.order.product) Log::Info("Could not find product in failed confirmation.");
    Log::Info("Confirmation failed - Product: '{}',PurchaseFailureReason: {},Confirmation Failure Details: {}",
              ProductIdOf(failure.order), failure.reason, failure.details);
}

}  // namespace

VELDRA_MODEL(IAPModel, iAPModel);

void IAPModel::Describe(Schema<IAPModel>& schema) {
    schema.Base<Saved>();
    schema.Field(VELDRA_MEMBER(IAPModel, productSettings));
}

void IAPModel::AfterStart() {
    Controllers::ControllersSystem& controllers = *Controllers::ControllersSystem::Instance;
    controllers.OnInitialized.Add(this, &IAPModel::Initialize);
    // If the controllers are already initialized, their event may have passed, so waiting for it
    // alone could leave the store unconnected.
    if (controllers.Initialized()) Initialize();
}

void IAPModel::Initialize() {
    StoreService& store = *Services().store;
    // Drops the handlers of an earlier call; otherwise a second Initialize would handle each order
    // twice.
    StopListening();
    Listen(store.OnPurchasePending, this, [this](const Order& order) { StartRoutine(HandlePendingOrder(order)); });
    Listen(store.OnPurchaseFailed, this, &IAPModel::OnPurchaseFailed);
    Listen(store.OnPurchaseConfirmed, this, &LogConfirmation);
    Listen(store.OnConfirmationFailed, this, &LogFailedConfirmation);
    Listen(store.OnStoreDisconnected, this,
           [](const std::string& message) { Log::Info("Store disconnected details: {}", message); });
    Listen(store.OnProductsFetched, this, [this](const std::vector<ListedProduct>& products) {
        Log::Info("Products fetched successfully for {} products.", products.size());
        EndFetch();
    });
    Listen(store.OnProductsFetchFailed, this, [this](int count, const std::string& reason) {
        Log::Info("Products fetch failed for {} products: {}", count, reason);
        EndFetch();
    });
    // Comes after the subscriptions, so that orders and fetch results arriving during the
    // connection find their handlers.
    StartRoutine(Connect());
}

Routine IAPModel::Connect() {
    try {
        co_await Services().store->Connect();
        Services().store->FetchProducts(productSettings);
    } catch (const std::exception&) {
        // No fetch follows a failed connection, so isInitialized is not set by this attempt.
        Log::CurrentException("Connecting to the store");
    }
}

// Called after a successful and a failed fetch alike: Initialized means that the fetch is over,
// not that there are products. FindProduct can still return null afterwards.
void IAPModel::EndFetch() {
    isInitialized = true;
    Initialized.Raise();
}

const ListedProduct* IAPModel::FindProduct(const std::string& productId) const {
    const std::vector<ListedProduct>& products = Services().store->Products();
    const auto found = std::ranges::find(products, productId, &ListedProduct::id);
    return found == products.end() ? nullptr : &*found;
}

void IAPModel::BuyProduct(const std::string& productId) {
    if (!isInitialized) return Log::Warning("Purchasing not initialized");
    try {
        Services().store->PurchaseProduct(productId);
    } catch (const std::exception& exception) {
        // An exception takes the same path as a failure reported by the store, so PurchaseFailed
        // is raised either way. The order is built around the bare id so that listeners learn
        // which product failed.
        OnPurchaseFailed({Order{ListedProduct{productId}}, PurchaseFailureReason::Unknown, exception.what()});
    }
}

// Takes the order by value, because the routine waits and the event's reference may be gone by the
// time it resumes.
Routine IAPModel::HandlePendingOrder(Order order) {
    if (!order.product) {
        Log::Info("Could not find product in order.");
        co_return;
    }
    // Nothing can be saved between two worlds, and the orders left over from the last run arrive just then.
    co_await Until([] { return !GameModels().sceneTransitionModel->IsSceneTransition(); });

    const ListedProduct& product = *order.product;
    const std::string& productId = product.id;
    if (!Grant(order, product)) {
        Log::Error("The order for '{}' was not granted and stays unconfirmed", productId);
    } else if (!Engine::Get<SaveSystem>().SaveToSlotAndWait()) {
        // The grant stays in memory. If the order comes again in this run, Grant finds its id and
        // only the save and the confirmation are repeated.
        Log::Error("The order for '{}' was not saved and stays unconfirmed", productId);
    } else {
        Log::Info("Purchase complete - Product: {}", productId);
        // Must come last: a confirmed order is settled for the store, so confirming before the
        // save could lose the purchase if the game stopped in between.
        Services().store->ConfirmPurchase(order);
    }
}

// True when the order may be saved and confirmed, either because it was granted now or because its
// id is already remembered. A remembered order raises no PurchaseSuccess and is not reported
// again. An empty id never counts as remembered.
bool IAPModel::Grant(const Order& order, const ListedProduct& product) {
    const bool known = !order.transactionId.empty() && std::ranges::count(data.grantedOrders, order.transactionId) > 0;
    if (known) return true;

    // Holds the id while PurchaseSuccess runs; MarkOrderGranted takes it from here and clears it.
    awaitingGrant = order.transactionId;
    Log::Guarded("Granting an order", [&] { PurchaseSuccess.Raise(product.id); });
    // An id still waiting means that no listener marked the order, so it was not granted. The
    // exchange also clears it, so a late MarkOrderGranted cannot mark this order.
    if (std::exchange(awaitingGrant, std::nullopt)) return false;
    ReportToAnalytics(order, product);
    return true;
}

// To be called by whoever hands out the reward, from within PurchaseSuccess. Outside a grant, or a
// second time for the same order, it does nothing.
void IAPModel::MarkOrderGranted() {
    if (!awaitingGrant) return;
    data.grantedOrders.push_back(*awaitingGrant);
    awaitingGrant.reset();
    // New ids go to the back, so the front is the oldest: the 33rd id makes the size 33 > 32, and
    // the first is dropped.
    if (data.grantedOrders.size() > RememberedOrders) data.grantedOrders.erase(data.grantedOrders.begin());
}

void IAPModel::OnPurchaseFailed(const OrderFailure& failure) {
    if (!failure.order.product) Log::Info("Could not find product in failed order.");
    // Raised even for an order without a product; listeners then get an empty id.
    PurchaseFailed.Raise(ProductIdOf(failure.order), failure.reason);
    Log::Info("Purchase failed - Product: '{}',PurchaseFailureReason: {},Purchase Failure Details: {}",
              ProductIdOf(failure.order), failure.reason, failure.details);
}

}  // namespace Veldra::Models
