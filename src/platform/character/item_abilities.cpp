/*
 * Runs the use and the swapping of the held item as abilities that keep out of each other's way:
 * starting a swap stops Use, and Use cannot start while an item ability is active. A drawn item is
 * charged frame by frame and let go on release. A swap moves the share called lowered up to 1,
 * changes the item there, and returns to 0.
 */
#include "platform/character/item_abilities.h"

#include "platform/animation/animator.h"
#include "platform/character/character_items.h"
#include "platform/character/character_locomotion.h"
#include "platform/character/player_input.h"
#include "platform/character/projectile_launcher.h"

namespace Veldra {

VELDRA_TYPE(Use);
VELDRA_TYPE(EquipUnequip);

CharacterItems& ItemAbility::Items() const { return *Locomotion().GetComponent<CharacterItems>(); }

bool Use::CanStartAbility() const {
    // Switching items is one such ability; so is any that keeps the item busy in a pose of its own.
    const auto busiesItem = [](const auto& ability) {
        // This matches Use itself too, so a use in progress cannot be started again.
        return ability->IsActive() && dynamic_cast<const ItemAbility*>(ability.get());
    };
    return Items().Held() && std::ranges::none_of(Locomotion().Abilities(), busiesItem);
}

void Use::Update(float deltaTime) {
    const bool pressed = Controls().GetButton(InputNames::Use);
    if (!pressed) pressSpent = false;
    // A press is spent once a start succeeds. Held down during a swap, it keeps trying and takes
    // effect afterwards, but then does not repeat until released.
    if (pressed && !pressSpent) pressSpent = Locomotion().TryStartAbility(this);
    if (drawing) KeepDrawing(pressed, deltaTime);
    if (!IsActive()) Items().PlayIdle();
}

void Use::AbilityStarted() {
    drawing = Items().Held()->IsDrawn() && Launcher();
    if (drawing) {
        Items().PlayDraw();
    } else {
        Items().PlayUse();
    }
}

void Use::AbilityStopped() {
    drawing = false;
    if (ProjectileLauncher* launcher = Launcher()) launcher->Reload();
}

void Use::KeepDrawing(bool pressed, float deltaTime) {
    // Checked before the release below, because switched-off input reads as a button let go and
    // would set off the shot.
    if (!Controls().IsGameplayInputEnabled()) {
        Locomotion().TryStopAbility(this);
        return;
    }
    Launcher()->Draw(deltaTime);
    // Letting go early does not cancel: the draw runs on until it is enough, and then the item is
    // used.
    if (pressed || !Launcher()->IsDrawnEnough()) return;
    drawing = false;
    Items().PlayUse();
}

ProjectileLauncher* Use::Launcher() const { return Items().Held()->GetComponent<ProjectileLauncher>(); }

void EquipUnequip::Describe(Schema<EquipUnequip>& schema) { schema.Field(VELDRA_MEMBER(EquipUnequip, travelTime)); }

void EquipUnequip::AbilityStarted() { Locomotion().TryStopAbility(Locomotion().GetAbility<Use>()); }

void EquipUnequip::AbilityStopped() { SetLowered(0); }

void EquipUnequip::Update(float deltaTime) {
    if (!IsActive()) return;
    // The goal is chosen anew each frame, so a swap requested while the hands rise sends them down
    // again.
    SetLowered(MoveTowards(lowered, Items().NeedsSwap() ? 1.0f : 0.0f, deltaTime / travelTime));
    if (lowered == 1 && Items().NeedsSwap()) Items().Swap();
    if (lowered == 0) Locomotion().TryStopAbility(this);
}

void EquipUnequip::SetLowered(float share) {
    lowered = share;
    Items().arms->SetFloat("Lowered", SmoothStep(0, 1, lowered));
}

}  // namespace Veldra
