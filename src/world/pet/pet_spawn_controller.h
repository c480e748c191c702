#pragma once

#include "framework/controllers/controller_base.h"

namespace Veldra {

class PetActivator;

/// Whether the storyline has got beyond the quest that frees the pet.
bool IsPetQuestPassed();

}  // namespace Veldra

namespace Veldra::Controllers {

/// Keeps a summoned pet near the player, and gets it back on its feet after a fight.
class PetSpawnController : public ControllerBase {
public:
    static void Describe(Schema<PetSpawnController>& schema);

protected:
    void OnEnable() override;
    void Update() override;

private:
    Routine Begin();
    void FollowSummoning();
    void TryRespawn();
    Routine Respawn();
    void RestartRecovery();
    Routine RecoverAfterFight();
    bool AreEnemiesNearPet() const;

    void TopUpHealth() const;
    std::optional<Vec3> FindSpawnPoint() const;
    void Spawn();
    void Despawn();

    float spawnDistanceFromPlayer = 4;
    float sideSpawnOffset = 2.5f;
    float spawnRadius = 10;
    /// A pet that has been farther off than this for `respawnTime` is brought back.
    float respawnRadius = 15;
    float respawnTime = 4;
    /// The least share of its health that the pet has after a fight or a summoning.
    float resurrectHealth = 0.15f;
    float respawnEnemiesCheckRadius = 12;

    Ref<PetActivator> spawnedPet;
    float outOfRadiusTimer = 0;
    bool hasBegun = false;
    RoutineHandle recovery;
};

}  // namespace Veldra::Controllers
