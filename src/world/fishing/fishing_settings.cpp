/*
 * Registers the fishing content types, describes their fields to the schema, and picks a random
 * catch for a place. A place's list of catches serves the draw, the content check and the listing
 * of item sources.
 */
#include "world/fishing/fishing_settings.h"

#include "platform/inventory/item_definition.h"

namespace Veldra {

VELDRA_ASSET(FishingMiniGameSettings, "fishingGames", "fishing game");
VELDRA_ASSET(FishingPlaceSettings, "fishingPlaces", "fishing place");
VELDRA_TYPE(FishingPlace);

void FishingMiniGameSettings::Describe(Schema<FishingMiniGameSettings>& schema) {
    using S = FishingMiniGameSettings;
    // None of these fields is required, as each has a default in the header.
    schema.Field(VELDRA_MEMBER(S, bitingTime));
    schema.Field(VELDRA_MEMBER(S, bitingIntervalMin));
    schema.Field(VELDRA_MEMBER(S, bitingIntervalMax));
    schema.Field(VELDRA_MEMBER(S, catchZoneSize));
    schema.Field(VELDRA_MEMBER(S, catchZoneMoveSpeed));
    schema.Field(VELDRA_MEMBER(S, catchZoneAcceleration));
    schema.Field(VELDRA_MEMBER(S, fishSize));
    schema.Field(VELDRA_MEMBER(S, fishMoveSpeedMin));
    schema.Field(VELDRA_MEMBER(S, fishMoveSpeedMax));
    schema.Field(VELDRA_MEMBER(S, fishAcceleration));
    schema.Field(VELDRA_MEMBER(S, fishChangeMoveTimeMin));
    schema.Field(VELDRA_MEMBER(S, fishChangeMoveTimeMax));
    schema.Field(VELDRA_MEMBER(S, startProgress));
    schema.Field(VELDRA_MEMBER(S, progressForwardSpeed));
    schema.Field(VELDRA_MEMBER(S, progressBackSpeed));
}

void FishingItem::Describe(Schema<FishingItem>& schema) {
    schema.Field(VELDRA_MEMBER(FishingItem, itemDefinition)).Required();
    schema.Field(VELDRA_MEMBER(FishingItem, fishingMiniGameSettings)).Required();
    schema.Field(VELDRA_MEMBER(FishingItem, itemObject)).Required();
    schema.Field(VELDRA_MEMBER(FishingItem, chanceWeight));
}

void FishingPlaceSettings::Describe(Schema<FishingPlaceSettings>& schema) {
    schema.Field(VELDRA_MEMBER(FishingPlaceSettings, randomFishingItems));
}

const FishingItem* FishingPlaceSettings::GetRandomFishingItem() const {
    // The chance is a catch's weight over the sum: weights 1 and 3 give 25% and 75%. The pointer
    // leads into this asset's own list and the attempt keeps it, so the list must not change
    // meanwhile. Callers have to handle null.
    return Random().PickWeighted(randomFishingItems, &FishingItem::chanceWeight);
}

void FishingPlaceSettings::Check(ContentCheck& check) const {
    // Only an empty list is an error here. A list whose weights are all 0 passes, and FPRod then
    // reels the float back.
    if (randomFishingItems.empty()) check.Error(*this, "a fishing place needs something to catch");
}

void FishingPlace::Describe(Schema<FishingPlace>& schema) {
    schema.Field(VELDRA_MEMBER(FishingPlace, fishingPlaceSettings)).Required();
}

void FishingPlaceSettings::AddItemSources(ItemSources& sources) const {
    for (const FishingItem& catchable : randomFishingItems) {
        // A catch of weight 0 is never drawn, so it doesn't count as a source of its item.
        if (catchable.chanceWeight > 0) sources.Add(catchable.itemDefinition, ItemSourceKind::Given);
    }
}

}  // namespace Veldra
