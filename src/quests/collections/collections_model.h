#pragma once

#include "platform/localization/localization.h"
#include "platform/storage/saver.h"

namespace Veldra {

class ItemDefinition;
class Sprite;

/// A set of items that pays once each has been in the player's bag.
class CollectionData : public Asset {
public:
    static void Describe(Schema<CollectionData>& schema);

    std::string id;
    StringKey<Tables::Other> description;
    const Sprite* icon = nullptr;
    std::vector<const ItemDefinition*> collectionItems;
    int coinsReward = 10;
};

struct CollectionSaveData {
    static void Describe(Schema<CollectionSaveData>& schema);

    bool Holds(uint32_t itemId) const { return std::ranges::count(collectedItems, itemId) > 0; }
    bool IsRewardWaiting() const { return isCompleted && !isRewardTaken; }

    std::string id;
    /// Item ids, in the order they arrived.
    std::vector<uint32_t> collectedItems;
    bool isRewardTaken = false;
    bool isCompleted = false;
};

}  // namespace Veldra

namespace Veldra::Models {

struct CollectionsData {
    static void Describe(Schema<CollectionsData>& schema);

    std::vector<CollectionSaveData> collectionSaves;
};

/// What has been found of each collection. Nothing is ever taken out.
class CollectionsModel : public Saved<CollectionsData> {
public:
    static void Describe(Schema<CollectionsModel>& schema);

    const std::vector<const CollectionData*>& Collections() const { return collections; }
    const std::vector<CollectionSaveData>& CollectionSaves() const { return data.collectionSaves; }
    const CollectionData* GetCollectionData(std::string_view id) const;
    bool IsAnyRewardWaiting() const;

    std::vector<uint32_t> GetCollectedItems(std::string_view id) const { return Read(id).collectedItems; }
    /// Does nothing for an item that is there already, and for a complete collection.
    void AddCollectedItem(const std::string& id, uint32_t itemId);
    bool GetIsCollectionCompleted(std::string_view id) const { return Read(id).isCompleted; }
    void SetIsCollectionCompleted(const std::string& id, bool value);
    bool GetIsRewardTaken(std::string_view id) const { return Read(id).isRewardTaken; }
    void SetIsRewardTaken(const std::string& id, bool value);

    Event<> CollectionsChanged;
    Event<const std::string&> CollectionsCompleted;

private:
    void OnApplied() override { CollectionsChanged.Raise(); }
    void Check(ContentCheck& check) const override;
    /// A blank record for a collection that was never written.
    CollectionSaveData Read(std::string_view id) const;
    CollectionSaveData& Edit(const std::string& id);

    std::vector<const CollectionData*> collections;
};

}  // namespace Veldra::Models
