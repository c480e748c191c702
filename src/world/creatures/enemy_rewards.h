#pragma once

#include "framework/items/item_sources.h"
#include "platform/scene/component.h"

namespace Veldra {

class Collider;
class EnemyDamageable;
class EnemyHealth;
class Inventory;
class RandomLootSettings;
class Target;

/// Fills the corpse from its loot table, and closes it once it has been emptied. Its template opens it.
class EnemyLoot : public Component, public IItemSource {
public:
    static void Describe(Schema<EnemyLoot>& schema);
    void AddItemSources(ItemSources& sources) const override;

protected:
    void OnEnable() override;
    void OnDisable() override { StopWatchingLoot(); }

private:
    void FillLoot();
    void CloseIfEmpty();
    void StopWatchingLoot();

    Ref<Inventory> lootInventory;
    Ref<EnemyHealth> enemyHealth;
    Ref<Collider> lootCollider;
    const RandomLootSettings* lootSettings = nullptr;
};

/// Gives the player experience when the player or the pet kills the creature.
class EnemyExperience : public Component {
public:
    static void Describe(Schema<EnemyExperience>& schema);

    /// What its killer gets.
    int Experience() const { return experience; }

protected:
    void OnEnable() override;

private:
    void Reward(Target* killer);

    Ref<EnemyDamageable> enemyDamageable;
    int experience = 0;
};

}  // namespace Veldra
