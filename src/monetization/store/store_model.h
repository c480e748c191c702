#pragma once

#include <string>
#include <vector>

#include "framework/purchases/purchase.h"
#include "platform/core/date_time.h"
#include "platform/localization/localization.h"
#include "platform/storage/saver.h"

namespace Veldra {

class Sprite;

enum class ProductLimitation { None, Count, TimePeriod, Daily, DailyCount };

/// A purchase as the store sells it: the looks of its card, and how often it can be bought.
class StoreProduct : public Asset {
public:
    static void Describe(Schema<StoreProduct>& schema);

    /// What saved games know the product by: it must never change.
    const std::string& Id() const { return Name(); }

    StringKey<Tables::UI> nameKey;
    /// "{0}" in its text stands for the coins that the purchase grants.
    StringKey<Tables::UI> descriptionKey;
    const Sprite* icon = nullptr;
    Color backgroundColor;
    const Purchase* purchase = nullptr;
    ProductLimitation limitation = ProductLimitation::None;
    float timePeriodSecLimit = 0;
    int countLimit = 0;
    bool isSpecial = false;
    std::string specialText;
};

struct StoreCategory {
    static void Describe(Schema<StoreCategory>& schema);

    /// Also the key of its tab in the store window.
    std::string id;
    StringKey<Tables::UI> nameKey;
    const Sprite* icon = nullptr;
    std::vector<const StoreProduct*> products;
};

}  // namespace Veldra

namespace Veldra::Models {

struct ProductSaveData {
    static void Describe(Schema<ProductSaveData>& schema);

    std::string id;
    int purchasedCount = 0;
    int64_t purchasedTimeTicks = 0;
};

struct StoreData {
    static void Describe(Schema<StoreData>& schema) { schema.Field(VELDRA_MEMBER(StoreData, saveDatas)); }

    std::vector<ProductSaveData> saveDatas;
};

/// The store's catalogue, and what the player has bought of its limited products.
class StoreModel : public Saved<StoreData> {
public:
    static void Describe(Schema<StoreModel>& schema);

    const std::vector<StoreCategory>& Categories() const { return categories; }
    const std::vector<ProductSaveData>& SaveDatas() const { return data.saveDatas; }
    /// None for an id that is in no category.
    const StoreProduct* GetProduct(const std::string& id) const;

    int GetPurchasedCount(const std::string& id) const;
    void SetPurchasedCount(const std::string& id, int count);
    /// The beginning of time for a product that was never bought.
    DateTime GetPurchasedDateTime(const std::string& id) const;
    void SetPurchasedDateTime(const std::string& id, DateTime time);

    void BuyProduct(const std::string& id, const PurchaseCallback& callback) { OnBuyProduct(id, callback); }
    bool IsProductAvailable(const std::string& id) const { return OnIsProductAvailable(id); }

    Delegate<void(const std::string&, const PurchaseCallback&)> OnBuyProduct;
    Delegate<bool(const std::string&)> OnIsProductAvailable;
    Event<> OnSaveDataChanged;

protected:
    void OnApplied() override;

private:
    const ProductSaveData* FindRecord(const std::string& id) const;
    ProductSaveData& EditRecord(const std::string& id);

    std::vector<StoreCategory> categories;
};

}  // namespace Veldra::Models
