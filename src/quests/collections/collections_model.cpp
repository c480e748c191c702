/*
 * Describes the collection assets and keeps the saved record of what was found in each. Reads go
 * through Read, which copies, and writes go through Edit, which creates the record when it is
 * missing. Completion is decided when an item is added and then stored as a flag, so later reads
 * don't work it out again.
 */
#include "quests/collections/collections_model.h"

#include "framework/models/models_holder.h"
#include "platform/inventory/item_definition.h"
#include "platform/ui/sprite.h"

namespace Veldra {

VELDRA_ASSET(CollectionData, "collections", "collection");

void CollectionData::Describe(Schema<CollectionData>& schema) {
    // Saved records find their collection by this text, so changing it cuts existing saves off
    // from the collection.
    schema.Field(VELDRA_MEMBER(CollectionData, id)).Required();
    schema.Field(VELDRA_MEMBER(CollectionData, description));
    schema.Field(VELDRA_MEMBER(CollectionData, icon));
    schema.Field(VELDRA_MEMBER(CollectionData, collectionItems)).Required();
    schema.Field(VELDRA_MEMBER(CollectionData, coinsReward));
}

void CollectionSaveData::Describe(Schema<CollectionSaveData>& schema) {
    schema.Field(VELDRA_MEMBER(CollectionSaveData, id));
    schema.Field(VELDRA_MEMBER(CollectionSaveData, collectedItems));
    schema.Field(VELDRA_MEMBER(CollectionSaveData, isRewardTaken));
    schema.Field(VELDRA_MEMBER(CollectionSaveData, isCompleted));
}

}  // namespace Veldra

namespace Veldra::Models {
namespace {

// Compares by item id, and order plays no part: for a list of items 3 and 7, a record of 7 then 3
// is complete, and 7 alone is not. An empty list would count as complete.
bool CheckIsCollectionCompleted(const CollectionData& collection, const CollectionSaveData& record) {
    return std::ranges::all_of(collection.collectionItems,
                               [&](const ItemDefinition* item) { return record.Holds(item->ID()); });
}

}  // namespace

VELDRA_MODEL(CollectionsModel, collectionsModel);

void CollectionsData::Describe(Schema<CollectionsData>& schema) {
    schema.Field(VELDRA_MEMBER(CollectionsData, collectionSaves));
}

void CollectionsModel::Describe(Schema<CollectionsModel>& schema) {
    schema.Base<Saved>();
    schema.Field(VELDRA_MEMBER(CollectionsModel, collections));
}

void CollectionsModel::Check(ContentCheck& check) const {
    for (const CollectionData* collection : collections) {
        // The lookup returns the first collection with the id. If A and B share one, A finds
        // itself and passes, while B finds A and is reported.
        if (GetCollectionData(collection->id) == collection) continue;
        check.Error(*collection, fmt::format("the collection id \"{}\" is repeated", collection->id));
    }
}

const CollectionData* CollectionsModel::GetCollectionData(std::string_view id) const {
    const auto found = std::ranges::find(collections, id, &CollectionData::id);
    return found == collections.end() ? nullptr : *found;
}

bool CollectionsModel::IsAnyRewardWaiting() const {
    return std::ranges::any_of(data.collectionSaves, [this](const CollectionSaveData& record) {
        // A record whose collection is no longer listed is ignored, since no row could offer its
        // reward.
        return record.IsRewardWaiting() && GetCollectionData(record.id);
    });
}

void CollectionsModel::AddCollectedItem(const std::string& id, uint32_t itemId) {
    CollectionSaveData& record = Edit(id);
    // This return also skips the events, so picking up the same item again causes no redraw and no
    // second announcement.
    if (record.isCompleted || record.Holds(itemId)) return;
    record.collectedItems.push_back(itemId);

    const CollectionData* collection = GetCollectionData(id);
    // An id without a collection still keeps its items, but can't become complete.
    record.isCompleted = collection && CheckIsCollectionCompleted(*collection, record);
    // The flag is set before the event, so listeners already see a complete collection. The record
    // reference is not used after this, as a listener may add records and move them.
    if (record.isCompleted) CollectionsCompleted.Raise(id);
    CollectionsChanged.Raise();
}

void CollectionsModel::SetIsCollectionCompleted(const std::string& id, bool value) {
    // Writes the flag alone: CollectionsCompleted is not raised, so nothing is announced.
    Edit(id).isCompleted = value;
    CollectionsChanged.Raise();
}

void CollectionsModel::SetIsRewardTaken(const std::string& id, bool value) {
    Edit(id).isRewardTaken = value;
    CollectionsChanged.Raise();
}

// Returns a copy, so asking about an unknown id adds nothing to the save.
CollectionSaveData CollectionsModel::Read(std::string_view id) const {
    const auto found = std::ranges::find(data.collectionSaves, id, &CollectionSaveData::id);
    return found == data.collectionSaves.end() ? CollectionSaveData{} : *found;
}

// The reference holds only until another record is added, because the vector may then move its
// contents.
CollectionSaveData& CollectionsModel::Edit(const std::string& id) {
    std::vector<CollectionSaveData>& records = data.collectionSaves;
    const auto found = std::ranges::find(records, id, &CollectionSaveData::id);
    return found == records.end() ? records.emplace_back(CollectionSaveData{.id = id}) : *found;
}

}  // namespace Veldra::Models
