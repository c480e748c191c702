/*
 * Turns held attack controls or the auto attack into presses and releases of one virtual button.
 * Each frame first asks whether a release is due and, if so, blocks the button briefly; then it
 * presses or releases it. Equipping an item blocks it too, and sets which release rule applies.
 */
#include "player/controls/attack_input.h"

#include "framework/models/models_holder.h"
#include "platform/character/character_items.h"
#include "platform/character/character_locomotion.h"
#include "platform/character/item_abilities.h"
#include "platform/inventory/item_definition.h"
#include "player/controls/controls_models.h"

namespace Veldra {
namespace {

constexpr float PauseBetweenUses = 0.1f;

bool IsShootable(const CharacterItem* item) {
    return item && item->Definition() && item->Definition()->Category().Name() == "RangedWeapon";
}

CharacterItems& PlayerItems() { return *GameModels().playerGO->GetComponent<CharacterItems>(); }

}  // namespace

VELDRA_TYPE(AttackInputManager);

void AttackInputManager::Describe(Schema<AttackInputManager>& schema) {
    schema.Field(VELDRA_MEMBER(AttackInputManager, attackDisabledAfterEquipTime));
    schema.Field(VELDRA_MEMBER(AttackInputManager, useAbilityInputName));
    schema.Field(VELDRA_MEMBER(AttackInputManager, shootableChargeTime));
}

void AttackInputManager::OnEnable() {
    Listen(PlayerItems().OnItemEquipped, this, &AttackInputManager::OnItemEquipped);
    // An item equipped before this point is not announced to the new listener, so its kind is read
    // here.
    isShootableWeapon = IsShootable(PlayerItems().ActiveItem(0));
    blockedUntil = 0;
}

void AttackInputManager::Start() {
    const auto* locomotion = GameModels().playerGO->GetComponent<CharacterLocomotion>();
    useItem = locomotion->GetAbility<Use>();
    equipUnequipItem = locomotion->GetAbility<EquipUnequip>();
}

void AttackInputManager::OnItemEquipped(CharacterItem* item, int) {
    Block(attackDisabledAfterEquipTime);
    isShootableWeapon = IsShootable(item);
}

void AttackInputManager::Update() {
    const PlayerInput& controls = GameModels().playerInputReferenceModel->PlayerInput();
    const bool fire = controls.GetButton(InputNames::Attack) || controls.GetButton(InputNames::Tap);
    if (IsReleaseDue(fire)) Block(PauseBetweenUses);
    // Stored after the check above, which compares this frame's fire with the last one's.
    attackButtonPressed = fire;

    const bool wanted = fire || GameModels().autoAttackModel->AutoAttackActive();
    if (wanted && !equipUnequipItem->IsActive() && Time::Now() >= blockedUntil) {
        AttackButtonDown();
    } else {
        AttackButtonUp();
    }
}

bool AttackInputManager::IsReleaseDue(bool fire) const {
    // With other items, a button that is down while the use ability is idle is let go, to be
    // pressed afresh after the pause.
    if (!isShootableWeapon) return state.IsPressed() && !useItem->IsActive();
    // A shootable weapon is let go when the control is lifted or, under auto attack, once charged:
    // pressed at 10 s, it is released just after 10.5 s with the default charge time.
    const bool charged = state.IsPressed() && Time::Now() - pressStartTime > shootableChargeTime;
    return !fire && (attackButtonPressed || charged);
}

void AttackInputManager::AttackButtonDown() {
    if (!state.IsPressed()) pressStartTime = Time::Now();
    state.Set(true);
}

// The later end wins, so a pause of 0.1 s cannot shorten the 0.5 s after equipping.
void AttackInputManager::Block(float seconds) { blockedUntil = std::max(blockedUntil, Time::Now() + seconds); }

}  // namespace Veldra
