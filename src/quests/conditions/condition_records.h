#pragma once

#include "platform/content/content.h"
#include "player/damage/target_ids.h"
#include "quests/conditions/quest_condition_data.h"

namespace Veldra {

class ItemDefinition;
enum class WorldObjectID;

/// Base of the records that are about one sort of item.
struct ItemConditionData : IQuestConditionData {
    static void Describe(Schema<ItemConditionData>& schema);

    const ItemDefinition* itemDefinition = nullptr;
};

/// Base of the records that are about one sort of building piece.
struct PieceConditionData : IQuestConditionData {
    static void Describe(Schema<PieceConditionData>& schema);

    std::string buildingName;
};

struct KillEnemyConditionData : IQuestConditionData {
    static void Describe(Schema<KillEnemyConditionData>& schema);

    TargetID enemyID = TargetID::None;
};

struct KillEnemiesConditionData : IQuestConditionData {
    static void Describe(Schema<KillEnemiesConditionData>& schema);

    std::vector<TargetID> enemyIDs;
};

/// Counts what is cut or mined, and what is picked by hand.
struct MineResourcesConditionData : IQuestConditionData {
    static void Describe(Schema<MineResourcesConditionData>& schema);

    const ItemDefinition* resourcesItemDefinition = nullptr;
};

struct QuestsWorldEventItemConditionData : IQuestConditionData {
    static void Describe(Schema<QuestsWorldEventItemConditionData>& schema);

    std::string eventID;
};

/// Counts the pieces that already stand, too.
struct PlacedBuildingPieceConditionData : PieceConditionData {
    static void Describe(Schema<PlacedBuildingPieceConditionData>& schema);

    WorldObjectID worldObjectID{};
};

struct PlaceBuildingPieceConditionData : PieceConditionData {};
struct CraftItemConditionData : ItemConditionData {};
struct ConsumeItemConditionData : ItemConditionData {};
struct GetOneItemConditionData : ItemConditionData {};
struct PickupSpawnerItemConditionData : ItemConditionData {};
struct CraftAnyItemConditionData : IQuestConditionData {};
struct ExperienceConditionData : IQuestConditionData {};
/// Counts minutes.
struct TimeInGameConditionData : IQuestConditionData {};
struct KillAnyEnemyConditionData : IQuestConditionData {};
struct ConsumeAnyItemConditionData : IQuestConditionData {};
struct PlaceAnyBuildingPieceConditionData : IQuestConditionData {};
struct DestroyBarrelOrVaseConditionData : IQuestConditionData {};
struct PickupAnySpawnerItemConditionData : IQuestConditionData {};
struct CatchAnyFishItemConditionData : IQuestConditionData {};

}  // namespace Veldra
