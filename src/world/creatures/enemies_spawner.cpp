/*
 * Fills one place with a pooled creature and empties it again, driven by two flags: whether the
 * player is within activeDistance, and whether the respawn timer has allowed a creature. The
 * setters call UpdateSpawn only when a flag really changes, and a creature is taken when both hold
 * and the place is empty. Death clears the timer flag but keeps the body until its tree sends the
 * Disable event or the place goes out of range; Spawn sets the flag again.
 */
#include "world/creatures/enemies_spawner.h"

#include "framework/models/models_holder.h"
#include "platform/behavior/behavior_tree.h"
#include "platform/scene/object_pool.h"
#include "world/creatures/enemy_activator.h"
#include "world/creatures/enemy_health.h"
#include "world/creatures/tree_vocabulary.h"

namespace Veldra {

VELDRA_TYPE(EnemiesSpawner);

void EnemiesSpawner::Describe(Schema<EnemiesSpawner>& schema) {
    schema.Base<Spawner>();
    schema.Field(VELDRA_MEMBER(EnemiesSpawner, enemyTargetID)).Required();
    schema.Field(VELDRA_MEMBER(EnemiesSpawner, patrolRadius));
    schema.Field(VELDRA_MEMBER(EnemiesSpawner, activeDistance));
    schema.Field(VELDRA_MEMBER(EnemiesSpawner, refreshRate));
}

GameObject* EnemiesSpawner::SpawnedEnemy() const { return spawnedEnemy ? &spawnedEnemy->Owner() : nullptr; }

void EnemiesSpawner::SetIsInDistance(bool value) {
    if (std::exchange(isInDistance, value) != value) UpdateSpawn();
}

void EnemiesSpawner::SetIsSpawnedByTimer(bool value) {
    if (std::exchange(isSpawnedByTimer, value) != value) UpdateSpawn();
}

void EnemiesSpawner::Awake() {
    // By chance, so that spawners do not all test in one frame.
    refreshTimer = Time::Unscaled() + Random().Range(0.0f, refreshRate);
}

void EnemiesSpawner::Update() {
    if (Time::Unscaled() <= refreshTimer) return;
    refreshTimer = Time::Unscaled() + refreshRate;
    const GameObject* player = GameModels().playerGO;
    // A missing player counts as out of range, so the creature is put away. With the default
    // activeDistance of 150, the squared distance is compared with 22500.
    SetIsInDistance(player && SqrDistance(Position(), player->Position()) < activeDistance * activeDistance);
}

void EnemiesSpawner::OnDisable() {
    Spawner::OnDisable();
    SetIsInDistance(false);
}

void EnemiesSpawner::Check(ContentCheck& check) const {
    const Template<EnemyActivator> creature(check.GetContent().Find<TemplateAsset>(NameOf(enemyTargetID)));
    // SpawnEnemy uses the health and the tree without testing for them, so a template that lacks
    // either is reported here just like a missing one.
    if (creature && creature->GetEnemyHealth() && creature->GetBehaviorTree()) return;
    check.Error(*this, "enemyTargetID", fmt::format("no creature's template is named \"{}\"", enemyTargetID));
}

void EnemiesSpawner::UpdateSpawn() {
    // Going out of range takes the creature away whatever the timer flag says. The flag itself is
    // kept, so a creature that was alive is replaced as soon as the player returns, and a killed
    // one only once Spawn has been called.
    if (!isInDistance) {
        DespawnEnemy();
    } else if (isSpawnedByTimer && !spawnedEnemy) {
        SpawnEnemy();
    }
}

void EnemiesSpawner::SpawnEnemy() {
    GameObject* creature = Engine::Get<ObjectPool>().Take(NameOf(enemyTargetID), {Position(), Owner().Rotation()});
    if (!creature) return;
    spawnedEnemy = creature->GetComponent<EnemyActivator>();
    spawnedEnemy->Activate();

    BehaviorTree& tree = *spawnedEnemy->GetBehaviorTree();
    enemySubscriptions.Add(spawnedEnemy->GetEnemyHealth()->OnDeath, this, &EnemiesSpawner::HandleDeath);
    enemySubscriptions.Add(tree.OnEvent(TreeEvents::Disable), this, &EnemiesSpawner::HandleDisable);
    tree.GetVariable<float>(TreeVariables::PatrolRadius).SetValue(patrolRadius);
}

void EnemiesSpawner::DespawnEnemy() {
    // The subscriptions and the pointer are cleared before the creature is shut down, so that
    // nothing set off by the shutdown can reach the handlers or find the creature still held.
    enemySubscriptions.Clear();
    EnemyActivator* creature = std::exchange(spawnedEnemy, nullptr);
    if (!creature) return;
    creature->Deactivate();
    Engine::Get<ObjectPool>().Return(creature->Owner());
}

void EnemiesSpawner::HandleDisable() {
    DespawnEnemy();
    // A respawn that came due while the body lay here was held back by it; with the player still near, the haunt
    // would otherwise stay empty until the player had walked away and back.
    UpdateSpawn();
}

void EnemiesSpawner::HandleDeath() {
    StartRespawn();
    spawnedEnemy->StopNavMesh();
    // With the player near, UpdateSpawn finds nothing to do after this, so the body stays where it
    // fell.
    SetIsSpawnedByTimer(false);
}

}  // namespace Veldra
