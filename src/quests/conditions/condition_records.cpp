/*
 * Registers the condition records as types and declares which fields each must be given. The
 * descriptions hold the whole input check: every field named here is marked as required. Records
 * that add no field of their own, such as CraftItemConditionData, have no Describe here and share
 * their base's declaration.
 */
#include "quests/conditions/condition_records.h"

#include "platform/inventory/item_definition.h"
#include "world/objects/world_object.h"

namespace Veldra {

// The list holds one line for each record that QuestConditionFactory can turn into a condition.
// ItemConditionData and PieceConditionData are only bases, so they are absent.
VELDRA_TYPE(KillEnemyConditionData);
VELDRA_TYPE(KillEnemiesConditionData);
VELDRA_TYPE(MineResourcesConditionData);
VELDRA_TYPE(CraftItemConditionData);
VELDRA_TYPE(CraftAnyItemConditionData);
VELDRA_TYPE(ExperienceConditionData);
VELDRA_TYPE(TimeInGameConditionData);
VELDRA_TYPE(PlaceBuildingPieceConditionData);
VELDRA_TYPE(KillAnyEnemyConditionData);
VELDRA_TYPE(ConsumeItemConditionData);
VELDRA_TYPE(ConsumeAnyItemConditionData);
VELDRA_TYPE(QuestsWorldEventItemConditionData);
VELDRA_TYPE(GetOneItemConditionData);
VELDRA_TYPE(PlacedBuildingPieceConditionData);
VELDRA_TYPE(PlaceAnyBuildingPieceConditionData);
VELDRA_TYPE(DestroyBarrelOrVaseConditionData);
VELDRA_TYPE(PickupSpawnerItemConditionData);
VELDRA_TYPE(PickupAnySpawnerItemConditionData);
VELDRA_TYPE(CatchAnyFishItemConditionData);

void ItemConditionData::Describe(Schema<ItemConditionData>& schema) {
    schema.Field(VELDRA_MEMBER(ItemConditionData, itemDefinition)).Required();
}

void PieceConditionData::Describe(Schema<PieceConditionData>& schema) {
    schema.Field(VELDRA_MEMBER(PieceConditionData, buildingName)).Required();
}

void KillEnemyConditionData::Describe(Schema<KillEnemyConditionData>& schema) {
    schema.Field(VELDRA_MEMBER(KillEnemyConditionData, enemyID)).Required();
}

void KillEnemiesConditionData::Describe(Schema<KillEnemiesConditionData>& schema) {
    schema.Field(VELDRA_MEMBER(KillEnemiesConditionData, enemyIDs)).Required();
}

void MineResourcesConditionData::Describe(Schema<MineResourcesConditionData>& schema) {
    schema.Field(VELDRA_MEMBER(MineResourcesConditionData, resourcesItemDefinition)).Required();
}

void QuestsWorldEventItemConditionData::Describe(Schema<QuestsWorldEventItemConditionData>& schema) {
    schema.Field(VELDRA_MEMBER(QuestsWorldEventItemConditionData, eventID)).Required();
}

void PlacedBuildingPieceConditionData::Describe(Schema<PlacedBuildingPieceConditionData>& schema) {
    // The condition for this record needs both parts: the base's buildingName to match pieces
    // placed later, and worldObjectID to look up those that already stand.
    schema.Base<PieceConditionData>();
    schema.Field(VELDRA_MEMBER(PlacedBuildingPieceConditionData, worldObjectID)).Required();
}

}  // namespace Veldra
