/*
 * Describes the hunt's settings and its saved state, and checks the content that the controller
 * relies on. The saved part is only a flag and two indices; the pools, loot tables, chest and
 * price belong to the model itself.
 */
#include "world/treasure/treasure_hunt_model.h"

#include "framework/items/random_loot_settings.h"
#include "world/treasure/treasure_chest.h"

namespace Veldra::Models {

VELDRA_MODEL(TreasureHuntModel, treasureHuntModel);

void TreasureSpawnPointsPoolData::Describe(Schema<TreasureSpawnPointsPoolData>& schema) {
    schema.Field(VELDRA_MEMBER(TreasureSpawnPointsPoolData, level));
    schema.Field(VELDRA_MEMBER(TreasureSpawnPointsPoolData, spawnPoints));
}

void TreasureLevelLootData::Describe(Schema<TreasureLevelLootData>& schema) {
    schema.Field(VELDRA_MEMBER(TreasureLevelLootData, level));
    schema.Field(VELDRA_MEMBER(TreasureLevelLootData, lootSettings)).Required();
}

// The indices are positions in the content's lists, so reordering pools or spawn points moves a
// hunt that is already saved.
void TreasureHuntData::Describe(Schema<TreasureHuntData>& schema) {
    schema.Field(VELDRA_MEMBER(TreasureHuntData, isTreasureActive));
    schema.Field(VELDRA_MEMBER(TreasureHuntData, poolIndex));
    schema.Field(VELDRA_MEMBER(TreasureHuntData, spawnPointIndex));
}

void TreasureHuntModel::Describe(Schema<TreasureHuntModel>& schema) {
    schema.Base<Saved>();
    schema.Field(VELDRA_MEMBER(TreasureHuntModel, levelPoolsList));
    schema.Field(VELDRA_MEMBER(TreasureHuntModel, levelLootDatas));
    schema.Link(VELDRA_MEMBER(TreasureHuntModel, treasureChest)).Required();
    schema.Field(VELDRA_MEMBER(TreasureHuntModel, mapPiecesToGetMap));
}

TreasureChest& TreasureHuntModel::TreasureObject() const { return *treasureChest; }

// The controller takes the lowest pool, a random point of a pool and the last loot table without
// testing for empty lists, so each list needs an entry.
void TreasureHuntModel::Check(ContentCheck& check) const {
    // Finds only pools without entries; an entry that refers to nothing is left to the controller,
    // which then ends the hunt.
    const auto isEmpty = [](const TreasureSpawnPointsPoolData& pool) { return pool.spawnPoints.empty(); };
    if (levelPoolsList.empty() || std::ranges::any_of(levelPoolsList, isEmpty)) {
        check.Error(*this, "levelPoolsList", "expected at least one pool, each with a spawn point");
    }
    if (levelLootDatas.empty()) check.Error(*this, "levelLootDatas", "expected at least one loot table");
}

void TreasureHuntModel::AddItemSources(ItemSources& sources) const {
    for (const TreasureLevelLootData& level : levelLootDatas) sources.Add(level.lootSettings);
}

}  // namespace Veldra::Models
