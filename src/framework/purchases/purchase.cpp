/*
 * Describes purchases to the content system, checks that their settings fit together, draws random
 * coin rewards and reports which items can be had without real money or videos.
 */
#include "framework/purchases/purchase.h"

#include "framework/items/random_loot_settings.h"
#include "platform/core/random.h"

namespace Veldra {

VELDRA_ASSET(Purchase, "purchases", "purchase");

void RandomCoinsSettings::Entry::Describe(Schema<Entry>& schema) {
    schema.Field(VELDRA_MEMBER(Entry, coins));
    schema.Field(VELDRA_MEMBER(Entry, chanceWeight));
}

void RandomCoinsSettings::Describe(Schema<RandomCoinsSettings>& schema) {
    schema.Field(VELDRA_MEMBER(RandomCoinsSettings, entries));
    schema.Field(VELDRA_MEMBER(RandomCoinsSettings, chanceWeight));
}

int RandomCoinsSettings::GetRandomCoins() const {
    // With entries weighing 1 and 3 and a chanceWeight of 4, the entries are drawn in 1 and 3 of 8
    // cases. In the other 4 nothing is drawn, the pointer is null and the result is 0.
    const Entry* drawn = Random().PickWeighted(entries, &Entry::chanceWeight, chanceWeight);
    return drawn ? drawn->coins : 0;
}

void Purchase::Describe(Schema<Purchase>& schema) {
    schema.Field(VELDRA_MEMBER(Purchase, priceType));
    schema.Field(VELDRA_MEMBER(Purchase, coinsPrice));
    schema.Field(VELDRA_MEMBER(Purchase, productId));
    schema.Field(VELDRA_MEMBER(Purchase, rewardType));
    schema.Field(VELDRA_MEMBER(Purchase, coinsReward));
    schema.Field(VELDRA_MEMBER(Purchase, randomCoinsReward));
    schema.Field(VELDRA_MEMBER(Purchase, itemsRewad));
    schema.Field(VELDRA_MEMBER(Purchase, randomItemsReward));
}

void Purchase::Check(ContentCheck& check) const {
    // Tested for every price type, even where coins are not the price.
    if (coinsPrice < 0) check.Error(*this, "coinsPrice", "a price must not be negative");
    // The product id is the key by which PurchasesModel::GetPurchaseByProductId finds a real-money
    // purchase.
    if (priceType == PurchasePriceType::RealPaiement && productId.empty()) check.Error(*this, "needs a \"productId\"");
    // Other reward types may leave this pointer null, so code reading it has to allow for that.
    if (rewardType == PurchaseRewardType::RandomItems && !randomItemsReward) {
        check.Error(*this, "needs a \"randomItemsReward\"");
    }
}

void Purchase::AddItemSources(ItemSources& sources) const {
    // Coins are earned in play, and nothing else here is worth real money. A video is not counted: ads may be
    // declined or missing, and the game must be finishable without them.
    if (priceType != PurchasePriceType::Free && priceType != PurchasePriceType::Coins) return;
    sources.Add(itemsRewad);
    sources.Add(randomItemsReward);
}

}  // namespace Veldra
