#pragma once

#include "player/damage/target_ids.h"
#include "world/spawners/spawner.h"

namespace Veldra {

class EnemyActivator;

/// Keeps one creature of a kind at its place while the player is near, and brings it back after it has been killed.
class EnemiesSpawner : public Spawner {
public:
    static void Describe(Schema<EnemiesSpawner>& schema);

    TargetID EnemyTargetID() const { return enemyTargetID; }
    /// The creature that it holds, alive or dead, or none.
    GameObject* SpawnedEnemy() const;

    void SetIsInDistance(bool value);
    void SetIsSpawnedByTimer(bool value);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void Check(ContentCheck& check) const override;
    void Spawn() override { SetIsSpawnedByTimer(true); }

private:
    void UpdateSpawn();
    void SpawnEnemy();
    void DespawnEnemy();
    /// The creature's own wish to go, as a body that has lain long enough.
    void HandleDisable();
    void HandleDeath();

    TargetID enemyTargetID = TargetID::None;
    float patrolRadius = 12;
    float activeDistance = 150;
    /// Seconds of unscaled time between tests of the player's distance.
    float refreshRate = 1;

    Ref<EnemyActivator> spawnedEnemy;
    Subscriptions enemySubscriptions;
    bool isInDistance = false;
    bool isSpawnedByTimer = false;
    double refreshTimer = 0;
};

}  // namespace Veldra
