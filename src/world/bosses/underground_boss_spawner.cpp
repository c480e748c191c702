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
    schema.Field("isBossKilled", &UndergroundBossData::isBossKilled);
}

void UndergroundBossSpawner::TombRubbleSettings::Describe(Schema<TombRubbleSettings>& schema) {
    schema.Field("rigidBody", &TombRubbleSettings::rigidBody).Required();
    schema.Field("StartForce", &TombRubbleSettings::startForce);
}

void UndergroundBossSpawner::Describe(Schema<UndergroundBossSpawner>& schema) {
    schema.Base<Saved>();
    schema.Field("detectPlayerZone", &UndergroundBossSpawner::detectPlayerZone).Required();
    schema.Field("leftDoor", &UndergroundBossSpawner::leftDoor).Required();
    schema.Field("rightDoor", &UndergroundBossSpawner::rightDoor).Required();
    schema.Field("leftOpenRotation", &UndergroundBossSpawner::leftOpenRotation);
    schema.Field("leftClosedRotation", &UndergroundBossSpawner::leftClosedRotation);
    schema.Field("rightOpenRotation", &UndergroundBossSpawner::rightOpenRotation);
    schema.Field("rightClosedRotation", &UndergroundBossSpawner::rightClosedRotation);
    schema.Field("doorAnimationDuration", &UndergroundBossSpawner::doorAnimationDuration);
    schema.Field("rubbles", &UndergroundBossSpawner::rubbles);
    schema.Field("explosionEffect", &UndergroundBossSpawner::explosionEffect).Required();
    schema.Field("explosionAudioSource", &UndergroundBossSpawner::explosionAudioSource).Required();
    schema.Field("orcAnimator", &UndergroundBossSpawner::orcAnimator).Required();
    schema.Field("deathDelay", &UndergroundBossSpawner::deathDelay);
    schema.Field("deathTrigger", &UndergroundBossSpawner::deathTrigger);
    schema.Field("boss", &UndergroundBossSpawner::boss).Required();
}

void UndergroundBossSpawner::ReleaseBoss() {
    CloseDoor();
    TombExplosion();
    StartRoutine(KillGuard());
    SpawnBoss();
}

void UndergroundBossSpawner::TombExplosion() {
    explosionEffect->Play();
    explosionAudioSource->Play();
    for (const TombRubbleSettings& rubble : rubbles) {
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
    if (detectPlayerZone->IsPlayerInZone() && !IsBossKilled() && !isBossSpawned) ReleaseBoss();
}

void UndergroundBossSpawner::TurnDoors(Vec3 leftRotation, Vec3 rightRotation) {
    const auto turn = [this](GameObject& door, Vec3 rotation) {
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
