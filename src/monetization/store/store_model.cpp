/*
 * Describes the store's catalogue to content and keeps a record of purchases for each limited
 * product. Reads look a record up and fall back to zero, while writes create it on demand and then
 * raise OnSaveDataChanged. Whether a limit is reached is not decided here; the model only supplies
 * the numbers.
 */
#include "monetization/store/store_model.h"

#include <algorithm>

#include "framework/models/models_holder.h"
#include "platform/ui/sprite.h"

namespace Veldra {

VELDRA_ASSET(StoreProduct, "storeProducts", "store product");

void StoreProduct::Describe(Schema<StoreProduct>& schema) {
    schema.Field(VELDRA_MEMBER(StoreProduct, nameKey)).Required();
    schema.Field(VELDRA_MEMBER(StoreProduct, descriptionKey));
    schema.Field(VELDRA_MEMBER(StoreProduct, icon));
    schema.Field(VELDRA_MEMBER(StoreProduct, backgroundColor));
    schema.Field(VELDRA_MEMBER(StoreProduct, purchase)).Required();
    // Each limitation reads its own number below, and both default to 0. A Count product without a
    // countLimit can never be bought, since 0 < 0 is false.
    schema.Field(VELDRA_MEMBER(StoreProduct, limitation));
    schema.Field(VELDRA_MEMBER(StoreProduct, timePeriodSecLimit));
    schema.Field(VELDRA_MEMBER(StoreProduct, countLimit));
    schema.Field(VELDRA_MEMBER(StoreProduct, isSpecial));
    schema.Field(VELDRA_MEMBER(StoreProduct, specialText));
}

void StoreCategory::Describe(Schema<StoreCategory>& schema) {
    // Required, because the store window finds both the tab button and the product list by it.
    schema.Field(VELDRA_MEMBER(StoreCategory, id)).Required();
    schema.Field(VELDRA_MEMBER(StoreCategory, nameKey)).Required();
    schema.Field(VELDRA_MEMBER(StoreCategory, icon));
    schema.Field(VELDRA_MEMBER(StoreCategory, products));
}

}  // namespace Veldra

namespace Veldra::Models {

VELDRA_MODEL(StoreModel, storeModel);

void ProductSaveData::Describe(Schema<ProductSaveData>& schema) {
    schema.Field(VELDRA_MEMBER(ProductSaveData, id));
    schema.Field(VELDRA_MEMBER(ProductSaveData, purchasedCount));
    schema.Field(VELDRA_MEMBER(ProductSaveData, purchasedTimeTicks));
}

void StoreModel::Describe(Schema<StoreModel>& schema) {
    schema.Base<Saved>();
    schema.Field(VELDRA_MEMBER(StoreModel, categories));
}

const StoreProduct* StoreModel::GetProduct(const std::string& id) const {
    for (const StoreCategory& category : categories) {
        // The projection calls Id() through each stored pointer, so the search compares ids, not
        // addresses.
        const auto found = std::ranges::find(category.products, id, &StoreProduct::Id);
        // found points at an element that is itself a pointer, so one dereference gives the
        // product.
        if (found != category.products.end()) return *found;
    }
    return nullptr;
}

int StoreModel::GetPurchasedCount(const std::string& id) const {
    const ProductSaveData* record = FindRecord(id);
    return record ? record->purchasedCount : 0;
}

void StoreModel::SetPurchasedCount(const std::string& id, int count) {
    EditRecord(id).purchasedCount = count;
    // Raised after the write, so listeners read the new count.
    OnSaveDataChanged.Raise();
}

DateTime StoreModel::GetPurchasedDateTime(const std::string& id) const {
    const ProductSaveData* record = FindRecord(id);
    // With ticks at 0 a product never bought lies far in the past, which lets it pass the daily
    // and timed limits.
    return DateTime(record ? record->purchasedTimeTicks : 0);
}

void StoreModel::SetPurchasedDateTime(const std::string& id, DateTime time) {
    EditRecord(id).purchasedTimeTicks = time.Ticks();
    OnSaveDataChanged.Raise();
}

void StoreModel::OnApplied() {
    // A purchase after now means that the clock was set back; its limits count from now.
    const int64_t now = DateTime::Now().Ticks();
    // With the clock back on 3 May, a record from 10 May becomes 3 May. A Daily product then
    // returns on 4 May rather than on 11 May.
    for (ProductSaveData& record : data.saveDatas) record.purchasedTimeTicks = std::min(record.purchasedTimeTicks, now);
    OnSaveDataChanged.Raise();
}

// The pointer leads into the vector, so it holds only until EditRecord appends a record.
const ProductSaveData* StoreModel::FindRecord(const std::string& id) const {
    const auto found = std::ranges::find(data.saveDatas, id, &ProductSaveData::id);
    return found == data.saveDatas.end() ? nullptr : &*found;
}

ProductSaveData& StoreModel::EditRecord(const std::string& id) {
    const auto found = std::ranges::find(data.saveDatas, id, &ProductSaveData::id);
    // A new record starts with count 0 and ticks 0. The reference must be used before the next
    // append, which may move the records.
    return found == data.saveDatas.end() ? data.saveDatas.emplace_back(ProductSaveData{id}) : *found;
}

}  // namespace Veldra::Models
