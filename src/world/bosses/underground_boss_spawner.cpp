/*
 * Runs a boss encounter that starts when the player enters a detection zone. CheckZone listens to
 * the zone and calls ReleaseBoss, which shuts the doors, blows the tomb open, starts the guard's
 * delayed death and wakes the boss. The boss's OnDeath event then leads to BossDied, which records
 * the kill and opens the doors. Of the two flags that hold CheckZone back from a second release,
 * only isBossKilled belongs to the saved data; isBossSpawned lasts no longer than the object.
 */
#include "world/bosses/underground_boss_spawner.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_system.h"
#include "platform/tween/tween.h"
#include "world/creatures/enemy_activator.h"
#include "world/creatures/enemy_health.h"
#include "world/zones/detect_player_zone.h"

namespace Veldra {

VELDRA_TYPE(UndergroundBossSpawner);

void UndergroundBossData::Describe(Schema<UndergroundBossData>& schema) {
    schema.Field(VELDRA_MEMBER(UndergroundBossData, isBossKilled));
}

void UndergroundBossSpawner::TombRubbleSettings::Describe(Schema<TombRubbleSettings>& schema) {
    schema.Field(VELDRA_MEMBER(TombRubbleSettings, rigidBody)).Required();
    // The key is written out because its capital S differs from the member's name, so content has
    // to spell it "StartForce".
    schema.Field("StartForce", &TombRubbleSettings::startForce);
}

void UndergroundBossSpawner::Describe(Schema<UndergroundBossSpawner>& schema) {
    schema.Base<Saved>();
    schema.Field(VELDRA_MEMBER(UndergroundBossSpawner, detectPlayerZone)).Required();
    schema.Field(VELDRA_MEMBER(UndergroundBossSpawner, leftDoor)).Required();
    schema.Field(VELDRA_MEMBER(UndergroundBossSpawner, rightDoor)).Required();
    schema.Field(VELDRA_MEMBER(UndergroundBossSpawner, leftOpenRotation));
    schema.Field(VELDRA_MEMBER(UndergroundBossSpawner, leftClosedRotation));
    schema.Field(VELDRA_MEMBER(UndergroundBossSpawner, rightOpenRotation));
    schema.Field(VELDRA_MEMBER(UndergroundBossSpawner, rightClosedRotation));
    schema.Field(VELDRA_MEMBER(UndergroundBossSpawner, doorAnimationDuration));
    schema.Field(VELDRA_MEMBER(UndergroundBossSpawner, rubbles));
    schema.Field(VELDRA_MEMBER(UndergroundBossSpawner, explosionEffect)).Required();
    schema.Field(VELDRA_MEMBER(UndergroundBossSpawner, explosionAudioSource)).Required();
    schema.Field(VELDRA_MEMBER(UndergroundBossSpawner, orcAnimator)).Required();
    schema.Field(VELDRA_MEMBER(UndergroundBossSpawner, deathDelay));
    schema.Field(VELDRA_MEMBER(UndergroundBossSpawner, deathTrigger));
    schema.Field(VELDRA_MEMBER(UndergroundBossSpawner, boss)).Required();
}

void UndergroundBossSpawner::ReleaseBoss() {
    CloseDoor();
    TombExplosion();
    // KillGuard waits for deathDelay before it acts, and SpawnBoss does not wait for it: the boss
    // is already up when the guard falls.
    StartRoutine(KillGuard());
    SpawnBoss();
}

void UndergroundBossSpawner::TombExplosion() {
    explosionEffect->Play();
    explosionAudioSource->Play();
    for (const TombRubbleSettings& rubble : rubbles) {
        // A kinematic body ignores forces, so the rubble has to be made dynamic before it is
        // pushed.
        rubble.rigidBody->SetKinematic(false);
        rubble.rigidBody->AddForce(rubble.startForce);
    }
}

void UndergroundBossSpawner::SpawnBoss() {
    isBossSpawned = true;
    boss->Owner().SetActive(true);
    boss->Activate();
    boss->GetEnemyHealth()->OnDeath.Add(this, &UndergroundBossSpawner::BossDied);
}

void UndergroundBossSpawner::OnEnable() {
    Listen(detectPlayerZone->OnIsPlayerInZoneChanged, this, &UndergroundBossSpawner::CheckZone);
}

void UndergroundBossSpawner::Update() {
    if (Engine::Current().Options().development && Engine::Get<Input>().WentDown(Key::E)) ReleaseBoss();
}

void UndergroundBossSpawner::CheckZone() {
    // The event hands over no value, so the zone itself is asked whether the player is inside. The
    // other two tests keep a killed or already released boss from being released again.
    if (detectPlayerZone->IsPlayerInZone() && !IsBossKilled() && !isBossSpawned) ReleaseBoss();
}

void UndergroundBossSpawner::TurnDoors(Vec3 leftRotation, Vec3 rightRotation) {
    const auto turn = [this](GameObject& door, Vec3 rotation) {
        // A door may still be turning when the opposite order comes, say when the boss dies within
        // the default 0.3 seconds of closing. The old tween is killed so that two do not turn the
        // same door.
        Tweens::Kill(&door);
        Tweens::LocalRotate(door, FromEuler(rotation), doorAnimationDuration);
    };
    turn(*leftDoor, leftRotation);
    turn(*rightDoor, rightRotation);
}

Routine UndergroundBossSpawner::KillGuard() {
    co_await Seconds(deathDelay);
    orcAnimator->SetTrigger(deathTrigger);
}

void UndergroundBossSpawner::BossDied() {
    data.isBossKilled = true;
    boss->StopNavMesh();
    OpenDoor();
}

}  // namespace Veldra
