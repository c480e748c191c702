#pragma once

#include "platform/storage/saver.h"
#include "player/damage/damage.h"

namespace Veldra {

class ItemDefinition;
class PieceBehaviour;
class WorldObject;

struct BuildingHealthData {
    static void Describe(Schema<BuildingHealthData>& schema) {
        schema.Field(VELDRA_MEMBER(BuildingHealthData, health));
    }

    float health = 100;
};

class BuildingHealth : public Saved<BuildingHealthData>, public IHealth {
public:
    static void Describe(Schema<BuildingHealth>& schema);

    float Health() const override { return data.health; }
    void SetHealth(float value) override { StoreHealth(data.health, value); }
    float FullHealth() const override { return fullHealth; }

private:
    void OnApplied() override { OnChanged.Raise(); }

    float fullHealth = 100;
};

/// What it takes to repair a piece, and what its removal gives back. Buildings shrug off every hit.
class BuildingDamageble : public Component, public IDamageable {
public:
    static void Describe(Schema<BuildingDamageble>& schema);

    void DoDamage(const DamageInfo&) override {}

    BuildingHealth& GetBuildingHealth() const { return *buildingHealth; }
    const ItemDefinition& RepairItem() const { return *repairItem; }
    /// May be none.
    const ItemDefinition* BuildingItem() const { return buildingItem; }
    /// From no health to full.
    int FullRepairItemsCount() const { return fullRepairItemsCount; }

    /// Takes the piece out of the world and the saved game, dropping nothing.
    void RemoveBuilding();

private:
    Ref<BuildingHealth> buildingHealth;
    Ref<WorldObject> worldObject;
    Ref<PieceBehaviour> pieceBehaviour;
    const ItemDefinition* repairItem = nullptr;
    const ItemDefinition* buildingItem = nullptr;
    int fullRepairItemsCount = 10;
};

}  // namespace Veldra
