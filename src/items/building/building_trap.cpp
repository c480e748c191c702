/*
 * A placed trap waits for a collider, closes on it, stuns it and hurts it a set number of times
 * before destroying itself. Collisions reach BuildingTrap through TrapTrigger's event; OnEntered
 * filters them and starts the Bite routine. The used flag ties the two ways a trap can end: once
 * it is set, neither another collision nor a pickup by the cursor has any effect. Both ways go
 * through Forget, and differ in whether the object leaves the world at once.
 */
#include "framework/general_sounds_model.h"
#include "framework/views/cursor.h"
#include "items/inventory/player_inventory.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/building/piece.h"
#include "platform/inventory/inventory.h"
#include "player/damage/damage.h"
#include "player/damage/target.h"
#include "player/effects/status_effects.h"
#include "world/objects/world_object.h"

namespace Veldra {
namespace {

// Relays what enters the collider beside it, so that BuildingTrap can listen from another object.
class TrapTrigger : public Component {
public:
    Event<Collider&> TriggerEnter;

private:
    void OnEnable() override {
        Listen(Ref(GetComponent<Collider>())->OnTriggerEnter, this,
               [this](Collider& other) { TriggerEnter.Raise(other); });
    }
};

/// Snaps shut on the first creature that walks in, holds and hurts it, and is gone.
class BuildingTrap : public Component {
public:
    static void Describe(Schema<BuildingTrap>& schema) {
        schema.Link(VELDRA_MEMBER(BuildingTrap, pieceBehaviour)).Required();
        schema.Field(VELDRA_MEMBER(BuildingTrap, pickupItemDefinition)).Required();
        schema.Link(VELDRA_MEMBER(BuildingTrap, trapTrigger)).Required();
        schema.Field(VELDRA_MEMBER(BuildingTrap, damage));
        schema.Field(VELDRA_MEMBER(BuildingTrap, damageTimes));
        schema.Field(VELDRA_MEMBER(BuildingTrap, timeBetweenDamage));
        schema.Link(VELDRA_MEMBER(BuildingTrap, animator)).Required();
        schema.Field(VELDRA_MEMBER(BuildingTrap, animationTriggerName));
        schema.Link(VELDRA_MEMBER(BuildingTrap, audioSource)).Required();
    }

    const ItemDefinition& PickupItemDefinition() const { return *pickupItemDefinition; }
    bool Used() const { return used; }

    /// Takes the trap out of the saved game, so that it never comes back armed; and out of the world if asked.
    void Forget(bool destroyObject) {
        // A piece with a WorldObject leaves everything to it and skips the line below. For a piece
        // without one, Forget(false) does nothing.
        if (auto* placed = pieceBehaviour->GetComponent<WorldObject>())
            return placed->DelelteWorldObject(destroyObject);
        if (destroyObject) Destroy(&pieceBehaviour->Owner());
    }

private:
    void Start() override {
        playerTarget = GameModels().playerGO->GetComponent<TargetPlayer>();
        trapTrigger->Owner().SetActive(true);
        Listen(trapTrigger->TriggerEnter, this, &BuildingTrap::OnEntered);
    }

    void OnEntered(Collider& other) {
        const auto* target = other.Owner().GetComponentInParent<Target>();
        auto* victim = other.GetComponent<IDamageable>();
        // Target is looked for in the parents too, IDamageable only on the collider's own object.
        // A creature with no Target still counts as a victim.
        if (used || !victim || (target && target->GetGroupID() == GroupID::Player)) return;

        used = true;
        // The object has to stay in the world for now: the animation, the sound and the Bite
        // routine still need it.
        Forget(false);
        animator->SetTrigger(animationTriggerName);
        audioSource->Play();
        trapTrigger->Owner().SetActive(false);
        // The stun lasts as long as the routine: 0.5 seconds times 4 hits is 2 seconds.
        ReplaceEffect<Stun>(other.Owner()).StartStun(timeBetweenDamage * static_cast<float>(damageTimes));
        StartRoutine(Bite(victim));
    }

    // With the default values, hits of 75 land at 0, 0.5, 1 and 1.5 seconds, 300 in all, and the
    // piece is destroyed at 2 seconds. The victim is tested before each hit because it may be gone
    // after a wait.
    Routine Bite(Ref<IDamageable> victim) {
        for (int hit = 0; hit < damageTimes; ++hit) {
            if (victim) victim->DoDamage({static_cast<float>(damage), playerTarget.Get(), false});
            co_await Seconds(timeBetweenDamage);
        }
        Destroy(&pieceBehaviour->Owner());
    }

    Ref<PieceBehaviour> pieceBehaviour;
    const ItemDefinition* pickupItemDefinition = nullptr;
    Ref<TrapTrigger> trapTrigger;
    int damage = 75;
    int damageTimes = 4;
    float timeBetweenDamage = 0.5f;
    Ref<Animator> animator;
    std::string animationTriggerName = "Close";
    Ref<AudioSource> audioSource;
    Ref<TargetPlayer> playerTarget;
    bool used = false;
};

/// Picks up a trap that has not been sprung.
class TrapCursorViewController : public Views::CursorViewController<Views::TrapCursorViewControllerData> {
    void Interact(GameObject& object) override {
        auto* trap = object.GetComponentInParent<BuildingTrap>();
        // A sprung trap stays in the world until Bite ends, so the cursor can still reach it.
        if (!trap || trap->Used()) return;
        PlayerInventory().MainItemCollection().AddItem(trap->PickupItemDefinition());
        GameModels().generalSoundsModel->PlaySound(&Models::GeneralSoundsModel::Sounds::pickup);
        trap->Forget(true);
    }
};

}  // namespace

VELDRA_TYPE(TrapTrigger);
VELDRA_TYPE(BuildingTrap);
VELDRA_TYPE(TrapCursorViewController);

}  // namespace Veldra
