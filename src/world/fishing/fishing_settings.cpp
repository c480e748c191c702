#include "world/fishing/fishing_settings.h"

#include "platform/inventory/item_definition.h"

namespace Veldra {

VELDRA_ASSET(FishingMiniGameSettings, "fishingGames", "fishing game");
VELDRA_ASSET(FishingPlaceSettings, "fishingPlaces", "fishing place");
VELDRA_TYPE(FishingPlace);

void FishingMiniGameSettings::Describe(Schema<FishingMiniGameSettings>& schema) {
    using S = FishingMiniGameSettings;
    schema.Field("bitingTime", &S::bitingTime);
    schema.Field("bitingIntervalMin", &S::bitingIntervalMin);
    schema.Field("bitingIntervalMax", &S::bitingIntervalMax);
    schema.Field("catchZoneSize", &S::catchZoneSize);
    schema.Field("catchZoneMoveSpeed", &S::catchZoneMoveSpeed);
    schema.Field("catchZoneAcceleration", &S::catchZoneAcceleration);
    schema.Field("fishSize", &S::fishSize);
    schema.Field("fishMoveSpeedMin", &S::fishMoveSpeedMin);
    schema.Field("fishMoveSpeedMax", &S::fishMoveSpeedMax);
    schema.Field("fishAcceleration", &S::fishAcceleration);
    schema.Field("fishChangeMoveTimeMin", &S::fishChangeMoveTimeMin);
    schema.Field("fishChangeMoveTimeMax", &S::fishChangeMoveTimeMax);
    schema.Field("startProgress", &S::startProgress);
    schema.Field("progressForwardSpeed", &S::progressForwardSpeed);
    schema.Field("progressBackSpeed", &S::progressBackSpeed);
}

void FishingItem::Describe(Schema<FishingItem>& schema) {
    schema.Field("itemDefinition", &FishingItem::itemDefinition).Required();
    schema.Field("fishingMiniGameSettings", &FishingItem::fishingMiniGameSettings).Required();
    schema.Field("itemObject", &FishingItem::itemObject).Required();
    schema.Field("chanceWeight", &FishingItem::chanceWeight);
}

void FishingPlaceSettings::Describe(Schema<FishingPlaceSettings>& schema) {
    schema.Field("randomFishingItems", &FishingPlaceSettings::randomFishingItems);
}

const FishingItem* FishingPlaceSettings::GetRandomFishingItem() const {
    return Random().PickWeighted(randomFishingItems, &FishingItem::chanceWeight);
}

void FishingPlaceSettings::Check(ContentCheck& check) const {
    if (randomFishingItems.empty()) check.Error(*this, "a fishing place needs something to catch");
}

void FishingPlace::Describe(Schema<FishingPlace>& schema) {
    schema.Field("fishingPlaceSettings", &FishingPlace::fishingPlaceSettings).Required();
}

void FishingPlaceSettings::AddItemSources(ItemSources& sources) const {
    for (const FishingItem& catchable : randomFishingItems) {
        if (catchable.chanceWeight > 0) sources.Add(catchable.itemDefinition, ItemSourceKind::Given);
    }
}

}  // namespace Veldra
