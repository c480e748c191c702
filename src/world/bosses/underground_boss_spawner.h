#pragma once

#include "platform/storage/saver.h"

namespace Veldra {

class Animator;
class AudioSource;
class DetectPlayerZone;
class EnemyActivator;
class ParticleSystem;
class RigidBody;

struct UndergroundBossData {
    static void Describe(Schema<UndergroundBossData>& schema);

    bool isBossKilled = false;
};

/// Shuts the player who enters the hall in with the boss from the tomb, until that is dead.
class UndergroundBossSpawner : public Saved<UndergroundBossData> {
public:
    struct TombRubbleSettings {
        static void Describe(Schema<TombRubbleSettings>& schema);

        Ref<RigidBody> rigidBody;
        Vec3 startForce;
    };

    static void Describe(Schema<UndergroundBossSpawner>& schema);

    bool IsBossKilled() const { return data.isBossKilled; }

    void ReleaseBoss();
    void CloseDoor() { TurnDoors(leftClosedRotation, rightClosedRotation); }
    void OpenDoor() { TurnDoors(leftOpenRotation, rightOpenRotation); }
    void TombExplosion();
    void SpawnBoss();

private:
    void OnEnable() override;
    void Update() override;
    void CheckZone();
    void TurnDoors(Vec3 leftRotation, Vec3 rightRotation);
    Routine KillGuard();
    void BossDied();

    Ref<DetectPlayerZone> detectPlayerZone;
    Ref<GameObject> leftDoor, rightDoor;
    Vec3 leftOpenRotation, leftClosedRotation, rightOpenRotation, rightClosedRotation;
    float doorAnimationDuration = 0.3f;
    std::vector<TombRubbleSettings> rubbles;
    Ref<ParticleSystem> explosionEffect;
    Ref<AudioSource> explosionAudioSource;
    /// The guard who dies in the explosion.
    Ref<Animator> orcAnimator;
    float deathDelay = 0.5f;
    std::string deathTrigger = "Death";
    /// Its object is inactive until it is released.
    Ref<EnemyActivator> boss;

    bool isBossSpawned = false;
};

}  // namespace Veldra
