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
    schema.Field("groundObject", &TreasureChest::groundObject).Required();
    schema.Field("chestObject", &TreasureChest::chestObject).Required();
    schema.Field("pointerObject", &TreasureChest::pointerObject).Required();
    schema.Field("groundCollider", &TreasureChest::groundCollider).Required();
    schema.Field("chestCollider", &TreasureChest::chestCollider).Required();
    schema.Field("chestInventory", &TreasureChest::chestInventory).Required();
    schema.Field("digUpParticles", &TreasureChest::digUpParticles).Required();
    schema.Field("toolType", &TreasureChest::toolType);
    schema.Field("chesDownPosition", &TreasureChest::chesDownPosition);
    schema.Field("chestUpPosition", &TreasureChest::chestUpPosition);
    schema.Field("chestDigUpTime", &TreasureChest::chestDigUpTime);
    schema.Field("hitsToDigUpCount", &TreasureChest::hitsToDigUpCount);
    schema.Field("hitParticles", &TreasureChest::hitParticles);
    schema.Field("renderers", &TreasureChest::renderers);
    schema.Field("outlineColor", &TreasureChest::outlineColor);
}

void TreasureChest::Spawn(Vec3 position, Quat rotation, const RandomLootSettings* loot) {
    Despawn();
    Owner().SetPositionAndRotation(position, rotation);
    lootSettings = loot;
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
    if (++hitsCount >= hitsToDigUpCount) DigUp();
}

void TreasureChest::DigUp() {
    OnDigUp.Raise();
    ShowMound(false);
    digUpParticles->Play();
    chestObject->SetActive(true);
    chestObject->SetLocalPosition(chesDownPosition);
    Tweens::LocalMove(*chestObject, chestUpPosition, chestDigUpTime)
        .SetEase(Ease::Linear)
        .OnComplete(this, &TreasureChest::FinishRising);
}

void TreasureChest::FinishRising() {
    digUpParticles->Stop();
    chestCollider->SetEnabled(true);
    if (!lootSettings) return;
    ItemCollection& contents = chestInventory->MainItemCollection();
    contents.RemoveAll();
    contents.AddItems(lootSettings->GetRandomLoot());
}

void TreasureChest::AddItemSources(ItemSources& sources) const { sources.Add(lootSettings); }

}  // namespace Veldra
