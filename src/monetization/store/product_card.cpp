/*
 * Draws one store product on a card and keeps it current. SetProduct stores a pointer, not a copy,
 * so the product must outlive its use by the card, and Refresh then redraws everything from it.
 * Changes in the store's saved data, the end of the product fetch and a newly loaded video also
 * trigger Refresh, while Update renews the countdown and the button state in between. The card
 * sells nothing itself: a click raises OnBuyButtonClick with the product, and FillCards connects
 * that event to the buyer's listener.
 */
#include "monetization/store/product_card.h"

#include "framework/ads_model.h"
#include "framework/items/random_loot_settings.h"
#include "framework/models/models_holder.h"
#include "monetization/purchases/iap_model.h"
#include "monetization/store/rewarded_ad_label.h"
#include "platform/ui/row_cloning.h"

namespace Veldra::Views {
namespace {

Models::StoreModel& Store() { return *GameModels().storeModel; }

std::string NameOf(const StoreProduct& product) {
    // Both conditions must hold: a product with the same name key but another price type keeps its
    // own name.
    const bool coinsForVideo =
        product.purchase->priceType == PurchasePriceType::Ads && product.nameKey.key == "Key_coins_video";
    return coinsForVideo ? Localize(Tables::UI, "Key_Coins") : product.nameKey.Text();
}

std::string ContentsCaption(PurchaseRewardType type) {
    // A plain coin reward is shown by the icon instead of cells, so there is no list to caption.
    // RandomCoins does list its possible amounts and gets the caption.
    if (type == PurchaseRewardType::Coins) return "";
    const bool random = type == PurchaseRewardType::RandomCoins || type == PurchaseRewardType::RandomItems;
    return Localize(Tables::UI, random ? "Key_Possibly_Contains" : "Key_Contains");
}

std::string RealPriceOf(const Purchase& purchase) {
    const ListedProduct* listed = GameModels().iAPModel->FindProduct(purchase.productId);
    // The fallback text covers a product that is not fetched yet as well as one listed without
    // metadata. The Initialized event refreshes the card, so a price that arrives with the fetch
    // replaces it.
    if (listed && listed->metadata) return listed->metadata->localizedPriceText;
    return Localize(Tables::UI, "Key_Not_Available");
}

/// When a product that is sold out for now comes back; nothing for any other.
std::optional<DateTime> BackInStockAt(const StoreProduct& product) {
    // A Count limit does not reset, so it has no return time. A TimePeriod product bought at 10:00
    // with a limit of 3600 seconds returns at 11:00; one with a daily limit bought on the 5th
    // returns on the 6th, whatever the hour of purchase.
    if (product.limitation == ProductLimitation::Count || Store().IsProductAvailable(product.Id())) return std::nullopt;
    const DateTime bought = Store().GetPurchasedDateTime(product.Id());
    if (product.limitation == ProductLimitation::TimePeriod) return bought.AddSeconds(product.timePeriodSecLimit);
    return bought.Date().AddDays(1);
}

bool IsCounted(const StoreProduct& product) {
    return product.limitation == ProductLimitation::Count || product.limitation == ProductLimitation::DailyCount;
}

}  // namespace

VELDRA_TYPE(StoreProductView);

void StoreProductView::Describe(Schema<StoreProductView>& schema) {
    schema.Field(VELDRA_MEMBER(StoreProductView, nameText)).Required();
    schema.Field(VELDRA_MEMBER(StoreProductView, descriptionText)).Required();
    schema.Field(VELDRA_MEMBER(StoreProductView, limitationsText)).Required();
    schema.Field(VELDRA_MEMBER(StoreProductView, containsText)).Required();
    schema.Field(VELDRA_MEMBER(StoreProductView, realPriceText)).Required();
    schema.Field(VELDRA_MEMBER(StoreProductView, coinsPriceText)).Required();
    schema.Field(VELDRA_MEMBER(StoreProductView, buyCoinsButton)).Required();
    schema.Field(VELDRA_MEMBER(StoreProductView, buyVideoButton)).Required();
    schema.Field(VELDRA_MEMBER(StoreProductView, buyRealButton)).Required();
    schema.Field(VELDRA_MEMBER(StoreProductView, cellsContainer)).Required();
    schema.Field(VELDRA_MEMBER(StoreProductView, cells)).Required();
    schema.Field(VELDRA_MEMBER(StoreProductView, iconImage)).Required();
    schema.Field(VELDRA_MEMBER(StoreProductView, coinIcon)).Required();
    schema.Field(VELDRA_MEMBER(StoreProductView, specialContainer)).Required();
    schema.Field(VELDRA_MEMBER(StoreProductView, specialText)).Required();
    schema.Link(VELDRA_MEMBER(StoreProductView, backgroundImage)).Required();
    schema.Method(VELDRA_MEMBER(StoreProductView, BuyButtonClick));
}

void StoreProductView::OnEnable() {
    Listen(Store().OnSaveDataChanged, this, &StoreProductView::Refresh);
    Listen(GameModels().iAPModel->Initialized, this, &StoreProductView::Refresh);
    Listen(GameModels().adsModel->OnRewardedLoaded, this, &StoreProductView::Refresh);
}

void StoreProductView::Update() {
    // The countdown moves with the clock and no event announces it, so it is redrawn here; the
    // button state is likewise asked for anew instead of relying on the events.
    if (product) ShowTimer();
    UpdateInteractable();
}

void StoreProductView::SetProduct(const StoreProduct& value) {
    product = &value;
    Refresh();
}

void StoreProductView::BuyButtonClick() {
    if (product) OnBuyButtonClick.Raise(*product);
}

void StoreProductView::Refresh() {
    if (!product) return;
    nameText->SetText(NameOf(*product));
    descriptionText->SetText(product->descriptionKey.Text(product->purchase->coinsReward));
    ShowLimit();
    containsText->SetText(ContentsCaption(product->purchase->rewardType));
    ShowBuyButton();
    ShowReward();
    ShowSpecialBadge();
    backgroundImage->SetColor(product->backgroundColor);
    UpdateInteractable();
}

void StoreProductView::ShowLimit() {
    // The counter is written first and ShowTimer may then replace it. With a DailyCount limit of
    // 3, one purchase leaves \"(1/3)\" in place, while a sold-out product shows the time left
    // instead. A sold-out Count product has no return time and keeps its counter.
    if (IsCounted(*product)) {
        limitationsText->SetText(fmt::format("{} ({}/{})", Localize(Tables::UI, "Key_Limited"),
                                             Store().GetPurchasedCount(product->Id()), product->countLimit));
    }
    ShowTimer();
}

void StoreProductView::ShowTimer() {
    if (const std::optional<DateTime> back = BackInStockAt(*product)) {
        // Clamped at zero: two seconds past the return time the difference is -2 seconds, which
        // would otherwise be shown as a negative time.
        limitationsText->SetText(std::max(*back - DateTime::Now(), TimeSpan()).ToClockText());
    } else if (!IsCounted(*product)) {
        limitationsText->SetText("");
    }
}

void StoreProductView::ShowBuyButton() {
    const Purchase& purchase = *product->purchase;
    const PurchasePriceType price = purchase.priceType;
    buyRealButton->Owner().SetActive(price == PurchasePriceType::RealPaiement);
    buyVideoButton->Owner().SetActive(price == PurchasePriceType::Ads);
    // Free products share the coin button, with a caption in place of the price.
    buyCoinsButton->Owner().SetActive(price == PurchasePriceType::Coins || price == PurchasePriceType::Free);
    realPriceText->SetText(RealPriceOf(purchase));
    buyVideoButton->SetText(RewardedAdLabel::Get());
    coinsPriceText->SetText(price == PurchasePriceType::Free ? Localize(Tables::UI, "Key_Store_Free")
                                                             : std::to_string(purchase.coinsPrice));
}

void StoreProductView::UpdateInteractable() {
    // Without a product all three buttons are disabled. The coin balance is not considered, so a
    // Coins product stays clickable when the player has too little; PurchasesController compares
    // the balance when the purchase is made.
    bool live = product && Store().IsProductAvailable(product->Id());
    if (live && product->purchase->priceType == PurchasePriceType::RealPaiement) {
        live = GameModels().iAPModel->IsInitialized();
    } else if (live && product->purchase->priceType == PurchasePriceType::Ads) {
        live = GameModels().adsModel->IsRewardedLoaded();
    }
    for (const Ref<ButtonView>& button : {buyCoinsButton, buyVideoButton, buyRealButton}) button->SetInteractable(live);
}

void StoreProductView::ShowReward() {
    const bool onlyCoins = product->purchase->rewardType == PurchaseRewardType::Coins;
    cellsContainer->SetActive(!onlyCoins);
    iconImage->Owner().SetActive(onlyCoins);
    iconImage->SetSprite(product->icon);
    // Runs for coin rewards too: CellData is then empty, which clears cells left from an earlier
    // product.
    FillCells(cells, CellData());
}

std::vector<StoreProductCellData> StoreProductView::CellData() const {
    const Purchase& purchase = *product->purchase;
    std::vector<StoreProductCellData> data;
    switch (purchase.rewardType) {
        case PurchaseRewardType::Items: return RewardCells(purchase.itemsRewad, coinIcon, 0);
        case PurchaseRewardType::ItemsCoins: return RewardCells(purchase.itemsRewad, coinIcon, purchase.coinsReward);
        case PurchaseRewardType::RandomCoins:
            // One cell for each amount that may come up, since the draw happens at purchase and
            // the card cannot know its result.
            for (const auto& entry : purchase.randomCoinsReward.entries) data.push_back({coinIcon, entry.coins});
            break;
        case PurchaseRewardType::RandomItems:
            // Calling front on an empty list is undefined, so a loot setting without cells shows
            // nothing.
            if (purchase.randomItemsReward->Cells().empty()) break;
            for (const RandomLootItem& item : purchase.randomItemsReward->Cells().front().randomLootItems) {
                // Entries without an item are skipped, as there is no icon to read. The number
                // shown is minAmaunt, and the cell leaves it out when it is 1.
                if (item.itemDefinition) data.push_back({item.itemDefinition->Icon(), item.minAmaunt});
            }
            break;
        case PurchaseRewardType::Coins:
        case PurchaseRewardType::None: break;
    }
    return data;
}

void StoreProductView::ShowSpecialBadge() {
    specialContainer->SetActive(product->isSpecial);
    const Purchase& purchase = *product->purchase;
    const int coins = purchase.rewardType == PurchaseRewardType::Coins ? purchase.coinsReward : 0;
    // A video product ignores its own specialText. For a reward of 50 coins the English badge
    // reads \"Watch ad: +50\"; for other reward types coins is 0 and the caption stands alone.
    specialText->SetText(purchase.priceType == PurchasePriceType::Ads ? RewardedAdLabel::Get(coins)
                                                                      : product->specialText);
}

void FillCards(std::vector<Ref<StoreProductView>>& cards, std::span<const StoreProduct* const> products,
               const Listener<const StoreProduct&>& buy) {
    ShowClonedRows(cards, products.size());
    for (size_t i = 0; i < products.size(); ++i) {
        cards[i]->SetProduct(*products[i]);
        // Cards are reused between fills, so without this a second fill would leave two listeners
        // and one click would ask to buy twice.
        cards[i]->OnBuyButtonClick.Clear();
        cards[i]->OnBuyButtonClick.Add(buy);
    }
}

}  // namespace Veldra::Views
