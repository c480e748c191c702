#pragma once

#include "framework/items/item_sources.h"
#include "platform/core/event.h"
#include "platform/inventory/item_definition.h"

namespace Veldra {

class RandomLootSettings;

enum class PurchaseId {
    None,
    SkipCraftVideo,
    ResurrectVideo,
    CompleteQuestVideo,
    ResetCraftPointsCoins,
    ResetTalentsPointsCoins,
    SkipCraftCoins,
    InventoryWeightCoins,
    ResurrectCoins,
    CoinsVideo,
    Coins1,
    Coins2,
    Coins3,
    Coins4,
    Coins5,
    Coins6,
    BestStarter,
    BestMega,
    SuppliesFood,
    SuppliesResourcesCommon,
    BuildingHouse,
    BuildingSet1,
    BuildingSet2,
    BuildingSet3,
    EquipmentCoinsArmor,
    EquipmentCoinsMelee,
    EquipmentCoinsRanged,
    EquipmentSet1,
    EquipmentSet2,
    EquipmentSet3,
    TeleportVideo,
    TeleportCoins,
    RepairVideo,
    RepairCoins,
    SuppliesResourcesRare,
    SuppliesResourcesMega,
    SuppliesFood2,
    CoinsFood,
};

enum class PurchasePriceType { Free, Coins, Ads, RealPaiement };
enum class PurchaseRewardType { None, Coins, RandomCoins, Items, ItemsCoins, RandomItems };

/// Weighted amounts of coins.
struct RandomCoinsSettings {
    struct Entry {
        static void Describe(Schema<Entry>& schema);

        int coins = 0;
        float chanceWeight = 0;
    };

    static void Describe(Schema<RandomCoinsSettings>& schema);

    int GetRandomCoins() const;

    std::vector<Entry> entries;
    /// The weight of getting no coins.
    float chanceWeight = 0;
};

/// Something that can be bought: what it costs and what it grants.
class Purchase : public Asset, public IItemSource {
public:
    static void Describe(Schema<Purchase>& schema);
    void AddItemSources(ItemSources& sources) const override;

    PurchasePriceType priceType = PurchasePriceType::Free;
    int coinsPrice = 0;
    std::string productId;
    PurchaseRewardType rewardType = PurchaseRewardType::None;
    int coinsReward = 0;
    RandomCoinsSettings randomCoinsReward;
    std::vector<ItemDefinitionAmount> itemsRewad;
    const RandomLootSettings* randomItemsReward = nullptr;

protected:
    void Check(ContentCheck& check) const override;
};

/// What one purchase granted.
struct PurchaseReward {
    int coins = 0;
    std::vector<ItemDefinitionAmount> items;
};

/// Hears whether a purchase succeeded. The reward is none after a failure, and lasts only for the call.
using PurchaseCallback = Listener<bool, const PurchaseReward*>;

}  // namespace Veldra
