/*
 * Hits wear down a fractional amount, and the player is paid in whole units. ToolUse compares the
 * truncated amount before and after a hit, then either pays the difference or lets Deplete pay the
 * rest with a bonus and experience. It also calls StartRespawn, and Spawn later refills the source
 * to its start amount. The saver keeps just the amount and the respawn moment, so the look is
 * derived from the amount.
 */
#include "world/gathering/mineable_resources.h"

#include "framework/items/random_loot_settings.h"
#include "framework/models/models_holder.h"
#include "items/inventory/player_inventory.h"
#include "platform/inventory/inventory.h"
#include "platform/render/particle_system.h"
#include "player/leveling/leveling.h"
#include "world/gathering/gathering_models.h"

namespace Veldra {

VELDRA_TYPE(MineableResources);
VELDRA_TYPE(MineableResourcesSaver);

void MineableResources::Describe(Schema<MineableResources>& schema) {
    schema.Base<Depletable>();
    schema.Field(VELDRA_MEMBER(MineableResources, toolType));
    schema.Field(VELDRA_MEMBER(MineableResources, startAmaunt));
    schema.Field(VELDRA_MEMBER(MineableResources, minLeftAmaunt));
    schema.Field(VELDRA_MEMBER(MineableResources, resourcesItemDefinition)).Required();
    schema.Field(VELDRA_MEMBER(MineableResources, bonusLootSettings));
    schema.Field(VELDRA_MEMBER(MineableResources, resourcesVisibleObjects));
    schema.Field(VELDRA_MEMBER(MineableResources, emptyResourcesVisibleObjects));
    schema.Field(VELDRA_MEMBER(MineableResources, onToolUse));
    schema.Field(VELDRA_MEMBER(MineableResources, onDepleted));
    schema.Field(VELDRA_MEMBER(MineableResources, mineExperice));
    schema.Link(VELDRA_MEMBER(MineableResources, hitParticles));
}

void MineableResources::Init() {
    Spawner::Init();
    // SetAmaunt does not touch the look, so an amount set before this point becomes visible here.
    SetupLook();
}

void MineableResources::Spawn() {
    amaunt = static_cast<float>(startAmaunt);
    SetupLook();
}

void MineableResources::ToolUse(float mineRate, Vec3 hitPoint) {
    const int oldWhole = TruncateToInt(amaunt);
    amaunt -= mineRate;
    const int newWhole = TruncateToInt(amaunt);
    // With 10 units, a rate of 3.5 and a minimum of 2, the first hit leaves 6.5 and gives 4, and
    // the second leaves 3 and gives 3. The third goes below the minimum, so Deplete gives the last
    // 3, which makes 10 in all.
    if (newWhole <= minLeftAmaunt) {
        // Nothing has been paid for this hit yet, so Deplete gets the whole units from before it.
        Deplete(oldWhole);
    } else if (oldWhole > newWhole) {
        Give(oldWhole - newWhole);
    }
    onToolUse.Raise();
    // Called on partial hits too, so a source that is left half worked also refills.
    StartRespawn();
    SetupLook();
    PlayHitEffect(hitPoint);
}

void MineableResources::Give(int count) {
    PlayerInventory().MainItemCollection().AddItem(*resourcesItemDefinition, count);
    GameModels().miningResourcesModel->ResourcesMined(*resourcesItemDefinition, count);
}

void MineableResources::Deplete(int countLeft) {
    Give(countLeft);
    if (bonusLootSettings) PlayerInventory().MainItemCollection().AddItems(bonusLootSettings->GetRandomLoot());
    // The hit may have left a remainder or a negative amount. SetupLook takes anything above 0 as
    // whole, so a remainder would keep the source minable.
    amaunt = 0;
    onDepleted.Raise();
    GameModels().levelingModel->AddExperience(mineExperice);
}

void MineableResources::SetupLook() { ShowLook(amaunt > 0, resourcesVisibleObjects, emptyResourcesVisibleObjects); }

void MineableResources::PlayHitEffect(Vec3 hitPoint) {
    if (!hitParticles) return;
    // One particle system serves all hits, so it is stopped and moved before it plays again.
    hitParticles->Stop();
    hitParticles->Owner().SetPosition(hitPoint);
    hitParticles->Play();
}

void MineableResourcesSaveData::Describe(Schema<MineableResourcesSaveData>& schema) {
    schema.Field(VELDRA_MEMBER(MineableResourcesSaveData, respawnTimeTicks));
    schema.Field(VELDRA_MEMBER(MineableResourcesSaveData, amaunt));
}

void MineableResourcesRecord::Describe(Schema<MineableResourcesRecord>& schema) {
    schema.Field(VELDRA_MEMBER(MineableResourcesRecord, mineableResourcesSaveDatas));
}

MineableResourcesSaveData MineableResourcesSaver::Take(const MineableResources& source) const {
    // The values are matched by position, so their order must follow the fields of the struct.
    return {source.RespawnTimeTicks(), source.Amaunt()};
}

void MineableResourcesSaver::Apply(MineableResources& source, const MineableResourcesSaveData* entry) const {
    if (!entry) return;
    source.SetRespawnTimeTicks(entry->respawnTimeTicks);
    source.SetAmaunt(entry->amaunt);
}

void MineableResources::AddItemSources(ItemSources& sources) const {
    sources.Add(resourcesItemDefinition, ItemSourceKind::Mined);
    sources.Add(bonusLootSettings);
}

}  // namespace Veldra
