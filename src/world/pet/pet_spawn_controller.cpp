/*
 * Keeps the pet in the world in line with the saved switch that says whether it is summoned.
 * FollowSummoning answers the switch, Update fetches a pet that is missing or too far from the
 * player, and a routine restores its health after a fight. All of them go through Spawn and
 * Despawn, which do nothing when the pet is already there or already gone. The member spawnedPet
 * is null while no pet is out, so code that uses it has to check first.
 */
#include "world/pet/pet_spawn_controller.h"

#include <algorithm>

#include "framework/scenes/scene_transition_model.h"
#include "platform/core/random.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/object_pool.h"
#include "player/damage/in_combat_model.h"
#include "player/damage/target.h"
#include "quests/storyline/main_quests_model.h"
#include "world/pet/pet_mind.h"
#include "world/pet/pet_models.h"

namespace Veldra {
namespace {

constexpr float SecondsAfterFight = 2;
constexpr float SecondsBetweenEnemyChecks = 1;

Models::PetStateModel& State() { return *GameModels().petStateModel; }
bool IsKnockedOut() { return GameModels().petHealthModel->IsEmpty(); }
bool IsPlayerInCombat() { return GameModels().inCombatModel->IsPlayerInCombat(); }

}  // namespace

bool IsPetQuestPassed() {
    const Models::MainQuestsModel& storyline = *GameModels().mainQuestsModel;
    // With the default ids, either quest 71 is complete or chapter 11 or later is active; chapter
    // 10 alone is not enough.
    return storyline.GetQuestIsComplete(State().PetQuestId()) ||
           State().PetQuestChapterId() < storyline.ActiveChapterID();
}

}  // namespace Veldra

namespace Veldra::Controllers {

VELDRA_TYPE(PetSpawnController);

void PetSpawnController::Describe(Schema<PetSpawnController>& schema) {
    schema.Field(VELDRA_MEMBER(PetSpawnController, spawnDistanceFromPlayer));
    schema.Field(VELDRA_MEMBER(PetSpawnController, sideSpawnOffset));
    schema.Field(VELDRA_MEMBER(PetSpawnController, spawnRadius));
    schema.Field(VELDRA_MEMBER(PetSpawnController, respawnRadius));
    schema.Field(VELDRA_MEMBER(PetSpawnController, respawnTime));
    schema.Field(VELDRA_MEMBER(PetSpawnController, resurrectHealth));
    schema.Field(VELDRA_MEMBER(PetSpawnController, respawnEnemiesCheckRadius));
}

void PetSpawnController::OnEnable() {
    Listen(State().OnIsSummonedChanged, this, &PetSpawnController::FollowSummoning);
    Listen(State().OnTryRespawn, this, &PetSpawnController::TryRespawn);
    Listen(GameModels().sceneTransitionModel->OnSceneTransitionFinished, this, &PetSpawnController::TryRespawn);
    // Raised when a fight starts as well as when it ends; the routine started by the first finds
    // the player in combat and gives up.
    Listen(GameModels().inCombatModel->IsPlayerInCombatChanged, this, &PetSpawnController::RestartRecovery);
    outOfRadiusTimer = 0;
    StartRoutine(Begin());
}

void PetSpawnController::Update() {
    if (!State().IsSummoned()) return;
    const Vec3 player = GameModels().playerGO->Position();
    // Squares are compared, which spares a square root in every frame.
    if (spawnedPet && SqrDistance(spawnedPet->Position(), player) <= respawnRadius * respawnRadius) {
        outOfRadiusTimer = 0;
        return;
    }

    outOfRadiusTimer += Time::Delta();
    // While a knocked-out pet waits for the fight to end, the timer is not reset, so it can return
    // as soon as the fight is over.
    if (outOfRadiusTimer <= respawnTime || (IsKnockedOut() && IsPlayerInCombat())) return;
    Despawn();
    // Before Spawn, so that the pet's mind starts with health and not knocked out.
    if (IsKnockedOut()) TopUpHealth();
    Spawn();
    // Reset even if Spawn found no place, so the next try comes after another respawnTime and not
    // in the next frame.
    outOfRadiusTimer = 0;
}

Routine PetSpawnController::Begin() {
    co_await NextFrame();
    // Once only, so that a pet the player has put away stays away.
    if (!State().CheckDone() && IsPetQuestPassed()) State().SetIsSummoned(true);
    State().SetCheckDone(true);
    // Has to precede the call below, which does nothing until it is set.
    hasBegun = true;
    FollowSummoning();
}

void PetSpawnController::FollowSummoning() {
    // Until then the saved records are still arriving.
    if (!hasBegun) return;
    if (!State().IsSummoned()) {
        Despawn();
    } else if (!spawnedPet) {
        TopUpHealth();
        Spawn();
    }
    // The position serves one summoning only; later ones look for a place beside the player.
    State().SetSpawnPosition(std::nullopt);
}

void PetSpawnController::TryRespawn() {
    if (State().IsSummoned()) StartRoutine(Respawn());
}

Routine PetSpawnController::Respawn() {
    // The saved switch stays on meanwhile: a save in this frame must not put the pet away.
    Despawn();
    co_await NextFrame();
    // Reads the switch again, so a pet put away during that frame stays away.
    FollowSummoning();
}

void PetSpawnController::RestartRecovery() {
    // A change of combat during the wait starts the count anew, and only one recovery runs at a
    // time.
    recovery.Stop();
    recovery = StartRoutine(RecoverAfterFight());
}

Routine PetSpawnController::RecoverAfterFight() {
    // Asked again after each wait, as the pet may be gone by then, and before the search for
    // enemies, which uses spawnedPet.
    const auto canRecover = [this] { return State().IsSummoned() && !IsPlayerInCombat() && spawnedPet; };
    co_await Seconds(SecondsAfterFight);
    while (canRecover() && AreEnemiesNearPet()) co_await Seconds(SecondsBetweenEnemyChecks);
    if (!canRecover()) co_return;

    // Read before the health is topped up, which would change the answer.
    const bool wasKnockedOut = IsKnockedOut();
    TopUpHealth();
    if (!wasKnockedOut) co_return;
    // A pet that was knocked out has its mind stopped and started afresh; one that was only hurt
    // carries on undisturbed.
    spawnedPet->Deactivate();
    spawnedPet->Activate();
}

bool PetSpawnController::AreEnemiesNearPet() const {
    return std::ranges::any_of(GameModels().targetsModel->ActiveTargets(), [this](const Target* other) {
        const GroupID group = other->GetGroupID();
        const AI::Relation relation = GameModels().aiTargetGoupsModel->GetRelation(GroupID::Player, group);
        // What counts is who is aggressive towards the player's group, to which the pet belongs.
        const bool isHostile = group != GroupID::Player && relation == AI::Relation::Aggressive;
        return isHostile && Distance(other->Position(), spawnedPet->Position()) <= respawnEnemiesCheckRadius;
    });
}

void PetSpawnController::TopUpHealth() const {
    Models::PetHealthModel& health = *GameModels().petHealthModel;
    // A floor and not a full cure: with a share of 0.3 and a full health of 200, 20 becomes 60,
    // while 90 stays.
    const float least = resurrectHealth * health.FullHealth();
    if (health.Health() < least) health.SetHealth(least);
}

std::optional<Vec3> PetSpawnController::FindSpawnPoint() const {
    // A position that was asked for is used as it is; only the one beside the player is fitted to
    // the navigation.
    if (State().SpawnPosition()) return State().SpawnPosition();
    const GameObject& player = *GameModels().playerGO;
    const Vec3 side = Random().Range(0, 2) == 0 ? player.Right() : -player.Right();
    const Vec3 wanted = player.Position() + player.Forward() * spawnDistanceFromPlayer + side * sideSpawnOffset;
    // Gives nothing if there is no walkable place within spawnRadius, and Spawn then reports an
    // error.
    return Navigation::SamplePosition(wanted, spawnRadius);
}

void PetSpawnController::Spawn() {
    // Between worlds there is no ground to stand on; the end of the transition brings the pet.
    if (spawnedPet || GameModels().sceneTransitionModel->IsSceneTransition()) return;
    const std::optional<Vec3> point = FindSpawnPoint();
    if (!point) return Log::Error("No position to spawn pet");

    GameObject* pet = Engine::Get<ObjectPool>().Take(NameOf(TargetID::Badger), {*point});
    if (!pet) return;
    spawnedPet = pet->GetComponent<PetActivator>();
    spawnedPet->Activate();
}

void PetSpawnController::Despawn() {
    // Cleared first, so that a second call finds no pet and cannot return the object to the pool
    // twice.
    PetActivator* pet = std::exchange(spawnedPet, nullptr);
    if (!pet) return;
    pet->Deactivate();
    Engine::Get<ObjectPool>().Return(pet->Owner());
}

}  // namespace Veldra::Controllers
