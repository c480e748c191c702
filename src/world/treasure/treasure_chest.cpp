/*
 * Takes one buried chest through its stages. Spawn shows the mound, ToolUse counts hits, the last
 * hit makes DigUp swap the mound for a rising chest, and FinishRising lets it be opened and fills
 * it. Despawn ends any stage, so the same object serves one hunt after another.
 */
#include "world/treasure/treasure_chest.h"

#include "framework/items/random_loot_settings.h"
#include "platform/inventory/inventory.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/tween/tween.h"

namespace Veldra {

VELDRA_TYPE(TreasureChest);

void TreasureChest::Describe(Schema<TreasureChest>& schema) {
    schema.Field(VELDRA_MEMBER(TreasureChest, groundObject)).Required();
    schema.Field(VELDRA_MEMBER(TreasureChest, chestObject)).Required();
    schema.Field(VELDRA_MEMBER(TreasureChest, pointerObject)).Required();
    schema.Field(VELDRA_MEMBER(TreasureChest, groundCollider)).Required();
    schema.Field(VELDRA_MEMBER(TreasureChest, chestCollider)).Required();
    schema.Field(VELDRA_MEMBER(TreasureChest, chestInventory)).Required();
    schema.Field(VELDRA_MEMBER(TreasureChest, digUpParticles)).Required();
    schema.Field(VELDRA_MEMBER(TreasureChest, toolType));
    schema.Field(VELDRA_MEMBER(TreasureChest, chesDownPosition));
    schema.Field(VELDRA_MEMBER(TreasureChest, chestUpPosition));
    schema.Field(VELDRA_MEMBER(TreasureChest, chestDigUpTime));
    schema.Field(VELDRA_MEMBER(TreasureChest, hitsToDigUpCount));
    schema.Field(VELDRA_MEMBER(TreasureChest, hitParticles));
    schema.Field(VELDRA_MEMBER(TreasureChest, renderers));
    schema.Field(VELDRA_MEMBER(TreasureChest, outlineColor));
}

void TreasureChest::Spawn(Vec3 position, Quat rotation, const RandomLootSettings* loot) {
    // Clears what an earlier hunt left, be it a risen chest or one still rising.
    Despawn();
    Owner().SetPositionAndRotation(position, rotation);
    lootSettings = loot;
    // Hits on an earlier mound must not count towards this one.
    hitsCount = 0;
    ShowMound(true);
}

void TreasureChest::Despawn() {
    // A rise that went on would leave a chest to be opened that nobody can see.
    Tweens::Kill(chestObject);
    digUpParticles->Stop();
    ShowMound(false);
    chestObject->SetActive(false);
    chestCollider->SetEnabled(false);
}

void TreasureChest::ShowMound(bool shown) {
    groundObject->SetActive(shown);
    pointerObject->SetActive(shown);
    groundCollider->SetEnabled(shown);
}

void TreasureChest::ToolUse(Vec3 hitPoint) {
    if (hitParticles) {
        hitParticles->Stop();
        hitParticles->Owner().SetPosition(hitPoint);
        hitParticles->Play();
    }
    // With 3 hits needed, the first two bring the count to 1 and 2, and the third digs the chest
    // up.
    if (++hitsCount >= hitsToDigUpCount) DigUp();
}

void TreasureChest::DigUp() {
    // The controller ends the hunt on this event, so a dug-up chest is not buried again by a later
    // load or scene change.
    OnDigUp.Raise();
    ShowMound(false);
    digUpParticles->Play();
    chestObject->SetActive(true);
    // An earlier rise left the chest at the top, so each one starts by lowering it.
    chestObject->SetLocalPosition(chesDownPosition);
    Tweens::LocalMove(*chestObject, chestUpPosition, chestDigUpTime)
        .SetEase(Ease::Linear)
        .OnComplete(this, &TreasureChest::FinishRising);
}

void TreasureChest::FinishRising() {
    digUpParticles->Stop();
    // Enabled only once the chest has stopped, just before it is filled.
    chestCollider->SetEnabled(true);
    if (!lootSettings) return;
    ItemCollection& contents = chestInventory->MainItemCollection();
    // Leftovers of an earlier hunt would otherwise mix with the new loot.
    contents.RemoveAll();
    contents.AddItems(lootSettings->GetRandomLoot());
}

void TreasureChest::AddItemSources(ItemSources& sources) const { sources.Add(lootSettings); }

}  // namespace Veldra
