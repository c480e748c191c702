/*
 * Turns the character's item animations into damage, mining, healing and wear. The base class
 * hears the animator's event on the player object and passes it to OnItemUsed, which each kind of
 * item fills in. Melee weapons and tools act at once on the crosshair's target, while bows and
 * projectile runes wait for the launched projectile to announce itself and then hand it a hit.
 * Damage comes from the player's attack model, and wear goes to the equipment damage model through
 * ReportUse.
 */
#include "player/weapons/held_items.h"

#include "framework/tools/tool_target.h"
#include "platform/audio/audio.h"
#include "platform/character/character_events.h"
#include "platform/character/item_abilities.h"
#include "platform/inventory/item_definition.h"
#include "platform/physics/collider.h"
#include "player/damage/target.h"
#include "player/equipment/equipment_damage.h"
#include "player/interaction/raycast_model.h"
#include "player/movement/player_placement.h"
#include "player/vitals/vitals.h"
#include "player/weapons/projectiles.h"
#include "world/pet/pet_models.h"

namespace Veldra {

/// Wears for each arrow, as well as for each use.
class FPBow : public FPItemBase {
    void OnEnable() override {
        // The base call subscribes to the animator's event; without it the bow would no longer
        // react to uses.
        FPItemBase::OnEnable();
        Listen(GameModels().playerGO->NamedEvent(ArrowProjectileInitialized), this,
               &FPBow::OnArrowProjectileInitialized);
    }

    void OnItemUsed() override { ReportUse(); }

    // Runs inside the projectile's launch, after its old hit was cleared, so the damage is in
    // place before it can strike.
    void OnArrowProjectileInitialized(ArrowProjectile& arrow) {
        arrow.SetDamageInfo(MakeHit(Models::AttackType::Ranged));
        OnItemUsed();
    }
};

// Wears once for each use; unlike the bow, its projectiles add no wear of their own.
class FPProjectileRune : public FPItemBase {
    void OnEnable() override {
        FPItemBase::OnEnable();
        Listen(GameModels().playerGO->NamedEvent(MagicProjectileInitialized), this,
               [this](MyMagicProjectile& projectile) { projectile.SetDamageInfo(MakeHit(Models::AttackType::Magic)); });
    }

    void OnItemUsed() override { ReportUse(); }
};

class FPHealRune : public FPItemBase {
public:
    static void Describe(Schema<FPHealRune>& schema) { schema.Field(VELDRA_MEMBER(FPHealRune, healAmount)); }

private:
    void OnItemUsed() override {
        ReportUse();
        GameModels().playerHealthModel->SetHealth(GameModels().playerHealthModel->Health() + healAmount);
    }

    float healAmount = 50;
};

VELDRA_TYPE(FPMeleeWeapon);
VELDRA_TYPE(FPTool);
VELDRA_TYPE(FPBow);
VELDRA_TYPE(FPProjectileRune);
VELDRA_TYPE(FPHealRune);

CharacterItem* PlayerActiveItem(int slot) {
    // Looks the component up on each call, so the answer follows whatever is in the slot now.
    return Ref(GameModels().playerGO->GetComponent<CharacterItems>())->ActiveItem(slot);
}

void FPItemBase::Awake() { itemDefinition = Ref(GetComponent<CharacterItem>())->Definition(); }

void FPItemBase::OnEnable() {
    Listen(GameModels().playerGO->NamedEvent(CharacterEvents::OnAnimatorItemUse), this, &FPItemBase::OnAnimatorItemUse);
}

void FPItemBase::OnAnimatorItemUse() {
    // A use event that arrives while an item is being drawn or put away is dropped.
    if (!PlayerLocomotion().GetAbility<EquipUnequip>()->IsActive()) OnItemUsed();
}

float FPItemBase::Attribute(std::string_view name) const {
    return itemDefinition ? itemDefinition->AttributeOr(name, 0.0f) : 0;
}

// Calculates anew on each call, so two hits from the same item can differ. The player's own Target
// goes along as the source of the damage.
DamageInfo FPItemBase::MakeHit(Models::AttackType attackType) const {
    return {.damage = GameModels().playerAttackDamageModel->CalculateDamage(Attribute("Attack"), attackType).damage,
            .fromTarget = GameModels().playerGO->GetComponent<Target>()};
}

void FPItemBase::ReportUse() const { GameModels().equipmentDamageModel->FPItemUsed(itemDefinition); }

void FPMeleeWeapon::Describe(Schema<FPMeleeWeapon>& schema) { schema.Field(VELDRA_MEMBER(FPMeleeWeapon, hitSound)); }

Collider* FPMeleeWeapon::TargetInRange() const {
    const Models::RaycastModel& aim = *GameModels().raycastModel;
    // An item without a "Range" attribute gets 0. With a range of 3, a target at 2.5 is returned
    // and one at 3.5 is not.
    return aim.HitDistance() <= Attribute("Range") ? aim.HitCollider() : nullptr;
}

bool FPMeleeWeapon::Strike(const Collider& target) const {
    auto* damageable = target.GetComponent<IDamageable>();
    if (!damageable) return false;
    // The hit is dealt before the wear is reported, since wear can break the item.
    damageable->DoDamage(MakeHit(Models::AttackType::Melee));
    ReportUse();
    return true;
}

void FPMeleeWeapon::PlaySound(const AudioClip* clip) const { Engine::Get<Audio>().PlayAt(&Owner(), clip); }

// The sound plays for anything in range, even an object that cannot be hurt. A summoned pet is
// called only when the strike found something to damage and the object or one of its parents has a
// Target outside the player's group.
void FPMeleeWeapon::OnItemUsed() {
    const Collider* target = TargetInRange();
    if (!target) return;
    if (Strike(*target) && GameModels().petStateModel->IsSummoned()) {
        auto* foe = target->Owner().GetComponentInParent<Target>();
        if (foe && foe->GetGroupID() != GroupID::Player) GameModels().playerCallForHelpModel->PlayerCallForHelp(*foe);
    }
    PlayHitSound();
}

void FPTool::Describe(Schema<FPTool>& schema) {
    schema.Base<FPMeleeWeapon>();
    schema.Field(VELDRA_MEMBER(FPTool, toolType)).Required();
}

namespace {

/// The object's tool targets that `wanted` accepts, those that lie beneath the others last: the first, or none.
template <class Wanted>
IToolTarget* FirstTarget(const GameObject& object, Wanted wanted) {
    // Remembers the first match that lies beneath and returns it only if no surface match turns
    // up. For a buried pickaxe chest listed before a hatchet resource, accepting everything gives
    // the resource, while accepting pickaxe targets gives the chest.
    IToolTarget* beneath = nullptr;
    for (IToolTarget* target : object.GetComponents<IToolTarget>()) {
        if (!wanted(*target)) continue;
        if (!target->LiesBeneath()) return target;
        if (!beneath) beneath = target;
    }
    return beneath;
}

/// The target that a tool of that type works, or none. A chest may lie under a resource that wants the other tool:
/// each is worked by its own.
IToolTarget* TargetWorkedBy(const GameObject& object, ToolType toolType) {
    return FirstTarget(object, [toolType](const IToolTarget& target) { return target.GetToolType() == toolType; });
}

}  // namespace

std::optional<ToolType> FPTool::NeededFor(const GameObject& object) {
    // Accepts every target, so a surface resource decides the answer before anything buried under
    // it.
    if (const auto* target = FirstTarget(object, [](const IToolTarget&) { return true; })) return target->GetToolType();
    return std::nullopt;
}

bool FPTool::CanWorkOn(const GameObject& object) const { return TargetWorkedBy(object, toolType) != nullptr; }

void FPTool::OnItemUsed() {
    // The ordinary swing comes first and does not pass on its target, so range is tested again for
    // the mining. Hurting and mining each report a use of their own.
    FPMeleeWeapon::OnItemUsed();
    const Collider* target = TargetInRange();
    if (!target) return;
    IToolTarget* worked = TargetWorkedBy(target->Owner(), toolType);
    if (!worked) return;
    worked->ToolUse(Attribute("MineRate"), GameModels().raycastModel->HitPoint());
    ReportUse();
}

}  // namespace Veldra
