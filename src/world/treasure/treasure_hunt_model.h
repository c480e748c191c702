/*
 * Holds the treasure hunt's settings and progress, and links those who start a hunt to the
 * controller that runs it. The model decides nothing itself: it raises events when a map is
 * completed or a save is applied, and the controller answers by writing the progress through the
 * setters and burying the chest.
 */
#pragma once

#include "framework/items/item_sources.h"
#include "framework/models/models_holder.h"
#include "platform/storage/saver.h"

namespace Veldra {
class RandomLootSettings;
class TreasureChest;
}  // namespace Veldra

namespace Veldra::Models {

struct TreasureSpawnPointsPoolData {
    static void Describe(Schema<TreasureSpawnPointsPoolData>& schema);

    /// The player level from which the pool can be drawn.
    int level = 0;
    // A saved hunt refers to these by position.
    std::vector<Ref<GameObject>> spawnPoints;
};

struct TreasureLevelLootData {
    static void Describe(Schema<TreasureLevelLootData>& schema);

    // The player level from which this table is used; the controller's search needs the list in
    // ascending order.
    int level = 0;
    const RandomLootSettings* lootSettings = nullptr;
};

struct TreasureHuntData {
    static void Describe(Schema<TreasureHuntData>& schema);

    // True from the completion of a map until the chest is dug up or its saved place proves
    // missing.
    bool isTreasureActive = false;
    // A position in levelPoolsList. Both indices count only while a treasure is active, since 0 is
    // also a real place.
    int poolIndex = 0;
    int spawnPointIndex = 0;
};

/// Where treasure can lie, what it holds, and where the one that the player is looking for is buried.
class TreasureHuntModel : public Saved<TreasureHuntData>, public IItemSource {
public:
    static void Describe(Schema<TreasureHuntModel>& schema);
    void AddItemSources(ItemSources& sources) const override;

    // Changes no data; the listener picks the place and marks the treasure active.
    void ActivateNewTreasureHuntSpawner() { OnActivateNewTreasureHuntSpawner.Raise(); }

    bool IsTreasureActive() const { return data.isTreasureActive; }
    void SetIsTreasureActive(bool active) { data.isTreasureActive = active; }
    int PoolIndex() const { return data.poolIndex; }
    void SetPoolIndex(int index) { data.poolIndex = index; }
    int SpawnPointIndex() const { return data.spawnPointIndex; }
    void SetSpawnPointIndex(int index) { data.spawnPointIndex = index; }

    const std::vector<TreasureSpawnPointsPoolData>& LevelPoolsList() const { return levelPoolsList; }
    const std::vector<TreasureLevelLootData>& LevelLootDatas() const { return levelLootDatas; }
    TreasureChest& TreasureObject() const;
    int MapPiecesToGetMap() const { return mapPiecesToGetMap; }

    Event<> OnApplySaveData;
    Event<> OnActivateNewTreasureHuntSpawner;

protected:
    void Check(ContentCheck& check) const override;

private:
    // The indices are in place by now, so a listener can bury the chest from them.
    void OnApplied() override { OnApplySaveData.Raise(); }

    std::vector<TreasureSpawnPointsPoolData> levelPoolsList;
    std::vector<TreasureLevelLootData> levelLootDatas;
    Ref<TreasureChest> treasureChest;
    int mapPiecesToGetMap = 10;
};

}  // namespace Veldra::Models
