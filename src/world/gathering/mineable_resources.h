#pragma once

#include "framework/items/item_sources.h"
#include "framework/tools/tool_target.h"
#include "platform/scene/call_list.h"
#include "platform/storage/parts_saver.h"
#include "world/gathering/depletable.h"

namespace Veldra {

class ItemDefinition;
class ParticleSystem;
class RandomLootSettings;

/// A tree, a stone or a vein: hands its resource out to hits of the right tool, and refills after the last hit.
class MineableResources : public Depletable, public IItemSource, public IToolTarget {
public:
    static void Describe(Schema<MineableResources>& schema);
    void AddItemSources(ItemSources& sources) const override;

    ToolType GetToolType() const override { return toolType; }
    float Amaunt() const { return amaunt; }
    void SetAmaunt(float value) { amaunt = value; }
    const ItemDefinition* Resource() const { return resourcesItemDefinition; }
    int StartAmount() const { return startAmaunt; }
    /// What working it to the end is worth.
    int Experience() const { return mineExperice; }

    /// One hit. The player gets each whole unit that the amount crosses.
    void ToolUse(float mineRate, Vec3 hitPoint) override;

protected:
    void Init() override;
    void Spawn() override;

private:
    void Give(int count);
    void Deplete(int countLeft);
    void SetupLook();
    void PlayHitEffect(Vec3 hitPoint);

    ToolType toolType = ToolType::Pickaxe;
    int startAmaunt = 0;
    /// A hit that leaves no more than this takes all the rest.
    int minLeftAmaunt = 0;
    const ItemDefinition* resourcesItemDefinition = nullptr;
    const RandomLootSettings* bonusLootSettings = nullptr;
    Objects resourcesVisibleObjects;
    Objects emptyResourcesVisibleObjects;
    CallList onToolUse;
    CallList onDepleted;
    int mineExperice = 5;
    Ref<ParticleSystem> hitParticles;

    float amaunt = 0;
};

struct MineableResourcesSaveData {
    static void Describe(Schema<MineableResourcesSaveData>& schema);

    int64_t respawnTimeTicks = 0;
    float amaunt = 0;
};

struct MineableResourcesRecord {
    static void Describe(Schema<MineableResourcesRecord>& schema);

    std::vector<MineableResourcesSaveData> mineableResourcesSaveDatas;
};

/// Saves the amount and respawn moment of all sources on and below its object, in hierarchy order.
class MineableResourcesSaver : public PartsSaver<MineableResources, MineableResourcesRecord,
                                                 &MineableResourcesRecord::mineableResourcesSaveDatas> {
private:
    MineableResourcesSaveData Take(const MineableResources& source) const override;
    /// A source that the record does not reach keeps its state.
    void Apply(MineableResources& source, const MineableResourcesSaveData* entry) const override;
};

}  // namespace Veldra
