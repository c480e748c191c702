/*
 * Keeps a pooled fish in step with two flags: the player is in range, and a spawn has come due.
 * Whatever changes a flag then calls `UpdateSpawn`, which takes a fish from the pool or returns
 * it. Leaving the range thus puts the fish away without a new wait, while a catch clears the
 * second flag and starts the respawn.
 */
#include "framework/models/models_holder.h"
#include "platform/scene/object_pool.h"
#include "world/fishing/fish.h"
#include "world/spawners/spawner.h"

namespace Veldra {

/// Keeps one fish swimming around it while the player is in range, and brings it back some time after it is caught.
class FishesSpawner : public Spawner {
public:
    static void Describe(Schema<FishesSpawner>& schema) {
        schema.Base<Spawner>();
        schema.Field(VELDRA_MEMBER(FishesSpawner, fishPoolName)).Required();
        schema.Field(VELDRA_MEMBER(FishesSpawner, swimZoneSize));
        schema.Field(VELDRA_MEMBER(FishesSpawner, activeDistance));
        schema.Field(VELDRA_MEMBER(FishesSpawner, refreshRate));
    }

private:
    // Spread out, so that the spawners do not all test in one frame.
    void Awake() override { refreshTimer = Time::Unscaled() + Random().Range(0.0f, refreshRate); }

    void OnDisable() override {
        Spawner::OnDisable();
        // Counting the player as out of range sends the fish back to the pool. `isSpawnedByTimer`
        // stays, so a fish that was due is still due later.
        isInDistance = false;
        UpdateSpawn();
    }

    void Update() override {
        if (Time::Unscaled() <= refreshTimer) return;
        refreshTimer = Time::Unscaled() + refreshRate;
        isInDistance = Distance(GameModels().playerGO->Position(), Position()) < activeDistance;
        UpdateSpawn();
    }

    void Spawn() override {
        isSpawnedByTimer = true;
        UpdateSpawn();
    }

    void UpdateSpawn() {
        const bool wanted = isInDistance && isSpawnedByTimer;
        ObjectPool& pool = Engine::Get<ObjectPool>();
        // Only a mismatch acts, so repeated calls do no harm: a wanted fish that is already out
        // stays as it is.
        if (wanted && !spawnedFish) {
            spawnedFish = &pool.Take(fishPoolName, {Position(), Owner().Rotation()});
            spawnedFish->Init(swimZoneSize, Owner().Rotation(), Position());
            spawnedFish->OnFishDeath.Add(this, &FishesSpawner::OnFishDeath);
        } else if (!wanted && spawnedFish) {
            // The pool may hand this fish to another spawner, whose catch must not reach this one.
            spawnedFish->OnFishDeath.Remove(this, &FishesSpawner::OnFishDeath);
            pool.Return(std::exchange(spawnedFish, nullptr)->Owner());
        }
    }

    void OnFishDeath() {
        StartRespawn();
        isSpawnedByTimer = false;
        UpdateSpawn();
    }

    Template<Fish> fishPoolName;
    Vec3 swimZoneSize;
    float activeDistance = 150;
    float refreshRate = 1;

    Ref<Fish> spawnedFish;
    double refreshTimer = 0;
    bool isInDistance = false;
    bool isSpawnedByTimer = false;
};

VELDRA_TYPE(FishesSpawner);

}  // namespace Veldra
