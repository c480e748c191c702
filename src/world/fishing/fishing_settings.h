#pragma once

#include "framework/items/item_sources.h"
#include "platform/scene/component.h"

namespace Veldra {

class ItemDefinition;

/// How one kind of catch bites and fights. Sizes are shares of the bar, and speeds bar lengths a second.
class FishingMiniGameSettings : public Asset {
public:
    static void Describe(Schema<FishingMiniGameSettings>& schema);

    float bitingTime = 3;
    float bitingIntervalMin = 3, bitingIntervalMax = 10;
    float catchZoneSize = 0.15f;
    float catchZoneMoveSpeed = 0.5f;
    float catchZoneAcceleration = 0.5f;
    float fishSize = 0.1f;
    float fishMoveSpeedMin = 0.2f, fishMoveSpeedMax = 1;
    float fishAcceleration = 0.2f;
    float fishChangeMoveTimeMin = 0.5f, fishChangeMoveTimeMax = 2;
    float startProgress = 0.2f;
    float progressForwardSpeed = 0.25f, progressBackSpeed = 0.25f;
};

/// Something a rod can catch.
struct FishingItem {
    static void Describe(Schema<FishingItem>& schema);

    const ItemDefinition* itemDefinition = nullptr;
    const FishingMiniGameSettings* fishingMiniGameSettings = nullptr;
    /// Hangs on the float after the catch.
    Template<> itemObject;
    float chanceWeight = 1;
};

/// What lives in a water.
class FishingPlaceSettings : public Asset, public IItemSource {
public:
    static void Describe(Schema<FishingPlaceSettings>& schema);
    void AddItemSources(ItemSources& sources) const override;

    const std::vector<FishingItem>& RandomFishingItems() const { return randomFishingItems; }
    const FishingItem* GetRandomFishingItem() const;

protected:
    void Check(ContentCheck& check) const override;

private:
    std::vector<FishingItem> randomFishingItems;
};

/// Marks the water collider on its object as one to fish in.
class FishingPlace : public Component {
public:
    static void Describe(Schema<FishingPlace>& schema);

    const Veldra::FishingPlaceSettings& FishingPlaceSettings() const { return *fishingPlaceSettings; }

private:
    const Veldra::FishingPlaceSettings* fishingPlaceSettings = nullptr;
};

}  // namespace Veldra
