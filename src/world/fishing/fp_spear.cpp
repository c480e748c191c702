/*
 * A strike on a fish becomes loot that is held back while the catch is on show. Catch kills the
 * fish, puts a pooled object on the tip, rolls the loot and starts a timed routine, whose GiveLoot
 * clears the tip and pays out. The shown object and the loot are separate pending states, so
 * disabling the spear can settle the loot and leave the object to OnEnable.
 */
#include "world/fishing/fp_spear.h"

#include "framework/items/random_loot_settings.h"
#include "items/inventory/player_inventory.h"
#include "platform/audio/audio_clip.h"
#include "platform/inventory/inventory.h"
#include "platform/physics/collider.h"
#include "platform/scene/object_pool.h"
#include "player/interaction/raycast_model.h"
#include "world/fishing/fish.h"

namespace Veldra {

VELDRA_TYPE(FPSpear);

void FPSpear::Describe(Schema<FPSpear>& schema) {
    schema.Base<FPMeleeWeapon>();
    schema.Field(VELDRA_MEMBER(FPSpear, catchedFishPosition)).Required();
    schema.Field(VELDRA_MEMBER(FPSpear, catchedFishTime));
    schema.Field(VELDRA_MEMBER(FPSpear, pickupSound));
}

void FPSpear::OnEnable() {
    FPMeleeWeapon::OnEnable();
    ReturnShownFish();
}

void FPSpear::OnDisable() {
    // A spear put away pays out at once; its fish stays on the tip, out of sight, until it is held again.
    StopAllRoutines();
    AddPendingLoot();
}

void FPSpear::OnItemUsed() {
    const Collider* target = TargetInRange();
    if (!target) return;
    // A fish is caught only when Strike returns false. The hit sound plays in both cases, but not
    // when nothing is in range.
    if (!Strike(*target) && target->Owner().Tag() == Models::RaycastModel::FishTag) {
        if (auto* fish = target->Owner().GetComponentInParent<Fish>()) Catch(*fish);
    }
    PlayHitSound();
}

void FPSpear::Catch(Fish& fish) {
    // There is room on the tip for one.
    GiveLoot();
    fish.FishDeath();
    shownFish = &Engine::Get<ObjectPool>().Take(*fish.CatchedObjectKey(), catchedFishPosition);
    fishLoot = fish.LootSettings().GetRandomLoot();
    StartRoutine(GiveLootLater());
    ReportUse();
}

Routine FPSpear::GiveLootLater() {
    co_await Seconds(catchedFishTime);
    GiveLoot();
    PlaySound(pickupSound);
}

void FPSpear::GiveLoot() {
    StopAllRoutines();
    ReturnShownFish();
    AddPendingLoot();
}

void FPSpear::ReturnShownFish() {
    // The reference is cleared as it is read, so a repeated call cannot return the same object to
    // the pool twice.
    if (GameObject* fish = std::exchange(shownFish, nullptr)) Engine::Get<ObjectPool>().Return(*fish);
}

void FPSpear::AddPendingLoot() {
    // The list is emptied as it is handed over, so a catch pays once, whether the timer, the next
    // catch or a disable comes first.
    if (!fishLoot.empty()) PlayerInventory().MainItemCollection().AddItems(std::exchange(fishLoot, {}));
}

void FPSpear::AddItemSources(ItemSources& sources) const { sources.Add(fishLoot); }

}  // namespace Veldra
