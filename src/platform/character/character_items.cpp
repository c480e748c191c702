/*
 * Keeps track of what a character's hands hold and plays the arm animations that go with it. Equip
 * only records a wish in `wanted` and starts the equip ability; Swap is what turns the wish into
 * `holding` and `held`. Uses end through the two OnAnimator methods, which the schema exposes by
 * name: one makes the use take effect, the other stops the Use ability.
 */
#include "platform/character/character_items.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/character/character_events.h"
#include "platform/character/character_locomotion.h"
#include "platform/character/item_abilities.h"
#include "platform/character/projectile_launcher.h"

namespace Veldra {

VELDRA_TYPE(CharacterItem);
VELDRA_TYPE(CharacterItems);

void CharacterItem::Describe(Schema<CharacterItem>& schema) {
    schema.Field(VELDRA_MEMBER(CharacterItem, slot));
    schema.Field(VELDRA_MEMBER(CharacterItem, hand));
    schema.Field(VELDRA_MEMBER(CharacterItem, idleStates));
    schema.Field(VELDRA_MEMBER(CharacterItem, useStates));
    schema.Field(VELDRA_MEMBER(CharacterItem, drawState));
    schema.Field(VELDRA_MEMBER(CharacterItem, useSound));
}

// PlayIdle clamps to the last idle state and PlayUse takes a remainder by the number of use
// states, so neither list may be empty.
void CharacterItem::Check(ContentCheck& check) const {
    if (idleStates.empty() || useStates.empty()) check.Error(*this, "a held item needs an idle state and a use state");
}

void CharacterItems::Describe(Schema<CharacterItems>& schema) {
    schema.Field(VELDRA_MEMBER(CharacterItems, fists)).Required();
    schema.Link(VELDRA_MEMBER(CharacterItems, arms));
    schema.Field(VELDRA_MEMBER(CharacterItems, rightHand)).Required();
    schema.Field(VELDRA_MEMBER(CharacterItems, leftHand)).Required();
    schema.Method(VELDRA_MEMBER(CharacterItems, OnAnimatorItemUse));
    schema.Method(VELDRA_MEMBER(CharacterItems, OnAnimatorItemUseComplete));
}

void CharacterItems::Start() { Swap(); }

void CharacterItems::Equip(Template<CharacterItem> item, const ItemDefinition* definition) {
    // Asking for the fists by their template becomes a request without an item, so both ways of
    // asking compare equal and share one instance.
    wanted = {item == fists ? Template<CharacterItem>() : item, definition};
    auto* locomotion = GetComponent<CharacterLocomotion>();
    // Before Start nothing is held, so the wish just waits for the first Swap. If the ability is
    // already running, the start is refused and the newer wish simply replaces the older one.
    if (held && NeedsSwap()) locomotion->TryStartAbility(locomotion->GetAbility<EquipUnequip>());
}

CharacterItem* CharacterItems::ActiveItem(int slot) const {
    return holding.item && held && held->slot == slot ? held.Get() : nullptr;
}

// `holding` must change before ActiveItem is asked, since that is how it tells an item from the
// fists.
void CharacterItems::Swap() {
    if (held) held->Owner().SetActive(false);
    holding = wanted;
    held = &InstanceFor(holding);
    held->Owner().SetActive(true);
    PlayIdle();
    OnItemEquipped.Raise(ActiveItem(held->slot), held->slot);
}

// Instances are kept per template and definition, so one template under two definitions gives two
// objects.
CharacterItem& CharacterItems::InstanceFor(const Request& request) {
    for (const auto& [made, instance] : instances) {
        if (made == request) return *instance;
    }
    const Template<CharacterItem>& original = request.item ? request.item : fists;
    Placement inHand(original->hand == CharacterItem::Hand::Left ? leftHand : rightHand);
    // Created inactive, so that the definition can be filled in before Swap activates the object.
    inHand.active = false;
    CharacterItem& item = Instantiate(original, inHand);
    item.definition = request.definition;
    instances.emplace_back(request, &item);
    return item;
}

void CharacterItems::PlayIdle() {
    if (!held) return;
    int substate = 0;
    for (const auto& ability : GetComponent<CharacterLocomotion>()->Abilities()) {
        // The last active ability with an opinion wins; those without one leave the earlier choice
        // alone.
        if (ability->IsActive()) substate = ability->GetItemSubstateIndex(held->slot).value_or(substate);
    }
    const std::string& state = held->idleStates[Clamp(substate, 0, static_cast<int>(held->idleStates.size()) - 1)];
    // Compares addresses, not text: an idle already playing is not restarted, yet another item's
    // idle of the same name is played.
    if (std::exchange(playingIdle, &state) != &state) arms->Play(state);
}

void CharacterItems::PlayDraw() {
    playingIdle = nullptr;
    arms->Play(held->drawState);
}

void CharacterItems::PlayUse() {
    playingIdle = nullptr;
    // The count belongs to the character, not the item: with 3 states, counts 2, 3 and 4 play
    // states 2, 0 and 1.
    arms->Play(held->useStates[useCount++ % held->useStates.size()]);
    Engine::Get<Audio>().Play(held->useSound);
}

void CharacterItems::OnAnimatorItemUse() {
    // A swing that was broken off goes on fading out, and must not strike.
    if (!GetComponent<CharacterLocomotion>()->GetAbility<Use>()->IsActive()) return;
    if (auto* launcher = held->GetComponent<ProjectileLauncher>()) launcher->Launch(Owner());
    Owner().NamedEvent(CharacterEvents::OnAnimatorItemUse).Raise();
}

void CharacterItems::OnAnimatorItemUseComplete() {
    auto* locomotion = GetComponent<CharacterLocomotion>();
    locomotion->TryStopAbility(locomotion->GetAbility<Use>());
}

}  // namespace Veldra
