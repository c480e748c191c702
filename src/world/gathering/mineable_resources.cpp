#include "world/gathering/mineable_resources.h"

#include "framework/models/models_holder.h"
#include "items/loot/random_loot_settings.h"
#include "platform/inventory/inventory.h"
#include "platform/render/particle_system.h"
#include "player/leveling/leveling.h"
#include "world/gathering/gathering_models.h"

namespace Veldra {

VELDRA_TYPE(MineableResources);
VELDRA_TYPE(MineableResourcesSaver);

void MineableResources::Describe(Schema<MineableResources>& schema) {
    schema.Base<Depletable>();
    schema.Field("toolType", &MineableResources::toolType);
    schema.Field("startAmaunt", &MineableResources::startAmaunt);
    schema.Field("minLeftAmaunt", &MineableResources::minLeftAmaunt);
    schema.Field("resourcesItemDefinition", &MineableResources::resourcesItemDefinition).Required();
    schema.Field("bonusLootSettings", &MineableResources::bonusLootSettings);
    schema.Field("resourcesVisibleObjects", &MineableResources::resourcesVisibleObjects);
    schema.Field("emptyResourcesVisibleObjects", &MineableResources::emptyResourcesVisibleObjects);
    schema.Field("onToolUse", &MineableResources::onToolUse);
    schema.Field("onDepleted", &MineableResources::onDepleted);
    schema.Field("mineExperice", &MineableResources::mineExperice);
    schema.Link("hitParticles", &MineableResources::hitParticles);
}

void MineableResources::Init() {
    Spawner::Init();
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
    if (newWhole <= minLeftAmaunt) {
        Deplete(oldWhole);
    } else if (oldWhole > newWhole) {
        Give(oldWhole - newWhole);
    }
    onToolUse.Raise();
    StartRespawn();
    SetupLook();
    PlayHitEffect(hitPoint);
}

void MineableResources::Give(int count) {
    GameModels().playerGO->GetComponent<Inventory>()->MainItemCollection().AddItem(*resourcesItemDefinition, count);
    GameModels().miningResourcesModel->ResourcesMined(*resourcesItemDefinition, count);
}

void MineableResources::Deplete(int countLeft) {
    Give(countLeft);
    if (bonusLootSettings)
        GameModels().playerGO->GetComponent<Inventory>()->MainItemCollection().AddItems(
            bonusLootSettings->GetRandomLoot());
    amaunt = 0;
    onDepleted.Raise();
    GameModels().levelingModel->AddExperience(mineExperice);
}

void MineableResources::SetupLook() { ShowLook(amaunt > 0, resourcesVisibleObjects, emptyResourcesVisibleObjects); }

void MineableResources::PlayHitEffect(Vec3 hitPoint) {
    if (!hitParticles) return;
    hitParticles->Stop();
    hitParticles->Owner().SetPosition(hitPoint);
    hitParticles->Play();
}

void MineableResourcesSaveData::Describe(Schema<MineableResourcesSaveData>& schema) {
    schema.Field("respawnTimeTicks", &MineableResourcesSaveData::respawnTimeTicks);
    schema.Field("amaunt", &MineableResourcesSaveData::amaunt);
}

void MineableResourcesSaver::Data::Describe(Schema<Data>& schema) {
    schema.Field("mineableResourcesSaveDatas", &Data::mineableResourcesSaveDatas);
}

void MineableResourcesSaver::OnEnable() {
    const auto found = Owner().GetComponentsInChildren<MineableResources>(Inactive::Include);
    mineableResources.assign(found.begin(), found.end());
    data = {};
    Capture();
}

void MineableResourcesSaver::Capture() {
    auto& entries = data.mineableResourcesSaveDatas;
    entries.resize(std::max(entries.size(), mineableResources.size()));
    for (std::size_t i = 0; i < mineableResources.size(); ++i) {
        if (const MineableResources* source = mineableResources[i])
            entries[i] = {source->RespawnTimeTicks(), source->Amaunt()};
    }
}

std::string MineableResourcesSaver::RecordData() {
    Capture();
    return WriteRecord(data);
}

void MineableResourcesSaver::ApplyData(const std::string& text) {
    if (std::optional<Data> record = Parse<Data>(text)) data = std::move(*record);
    const auto& entries = data.mineableResourcesSaveDatas;
    for (std::size_t i = 0; i < std::min(entries.size(), mineableResources.size()); ++i) {
        if (!mineableResources[i]) continue;
        mineableResources[i]->SetRespawnTimeTicks(entries[i].respawnTimeTicks);
        mineableResources[i]->SetAmaunt(entries[i].amaunt);
    }
}

void MineableResources::AddItemSources(ItemSources& sources) const {
    sources.Add(resourcesItemDefinition, ItemSourceKind::Mined);
    sources.Add(bonusLootSettings);
}

}  // namespace Veldra
