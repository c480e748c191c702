#pragma once

#include "framework/interaction/outline_target.h"
#include "framework/items/item_sources.h"
#include "framework/tools/tool_target.h"

namespace Veldra {

class Collider;
class Inventory;
class ParticleSystem;
class RandomLootSettings;

/// The one buried chest: a mound to dig at, and then a chest that rises from it and fills itself.
class TreasureChest : public Component, public IOutlineTarget, public IItemSource, public IToolTarget {
public:
    static void Describe(Schema<TreasureChest>& schema);
    void AddItemSources(ItemSources& sources) const override;

    void Spawn(Vec3 position, Quat rotation, const RandomLootSettings* loot);
    void Despawn();

    ToolType GetToolType() const override { return toolType; }
    void ToolUse(Vec3 hitPoint);
    /// Every hit counts as one, whatever the tool's rate.
    void ToolUse(float, Vec3 hitPoint) override { ToolUse(hitPoint); }
    bool LiesBeneath() const override { return true; }

    int GetColor() const override { return outlineColor; }
    std::span<const Ref<MeshRenderer>> GetRenderers() const override { return renderers; }

    Event<> OnDigUp;

private:
    void ShowMound(bool shown);
    void DigUp();
    void FinishRising();

    ToolType toolType = ToolType::Pickaxe;
    Ref<GameObject> groundObject, chestObject, pointerObject;
    Ref<Collider> groundCollider, chestCollider;
    Vec3 chesDownPosition, chestUpPosition;
    float chestDigUpTime = 2;
    int hitsToDigUpCount = 3;
    Ref<Inventory> chestInventory;
    Ref<ParticleSystem> hitParticles, digUpParticles;
    std::vector<Ref<MeshRenderer>> renderers;
    int outlineColor = 0;

    int hitsCount = 0;
    const RandomLootSettings* lootSettings = nullptr;
};

}  // namespace Veldra
