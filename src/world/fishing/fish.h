#pragma once

#include "framework/items/item_sources.h"
#include "platform/scene/component.h"

namespace Veldra {

class Animator;
class RandomLootSettings;

/// A fish to be speared. It rests and swims about in a box, faster and without rest while the player is near.
class Fish : public Component, public IItemSource {
public:
    static void Describe(Schema<Fish>& schema);
    void AddItemSources(ItemSources& sources) const override;

    void Init(Vec3 zoneSize, Quat zoneRotation, Vec3 zoneCenter);
    /// Grants the experience of the catch. Whoever caught it hands out the loot.
    void FishDeath();

    /// What is shown on the spear.
    Template<> CatchedObjectKey() const { return catchedObjectKey; }
    const RandomLootSettings& LootSettings() const { return *randomLootSettings; }

    Event<> OnFishDeath;

protected:
    void Update() override;

private:
    void Restart();
    Routine Live();
    Routine TurnTo(Quat rotation);
    Routine SwimTo(Vec3 destination);
    Vec3 PickDestination() const;

    Ref<Animator> animator;
    Template<> catchedObjectKey;
    const RandomLootSettings* randomLootSettings = nullptr;
    int catchExperience = 20;
    float normalSpeed = 0.5f, escapeSpeed = 1.5f;
    float idleMinTime = 2, idleMaxTime = 8;
    float rotationSpeed = 360;
    float playerEscapeDistance = 3;
    float updateEscapeTimeRate = 0.5f;

    Vec3 swimZoneSize, startPoint;
    Quat swimZoneRotation;
    bool isEscape = false;
    double lastEscapeUpdateTime = 0;
};

}  // namespace Veldra
