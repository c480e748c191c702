#pragma once

#include "framework/items/item_sources.h"
#include "platform/inventory/item_definition.h"
#include "player/weapons/held_items.h"

namespace Veldra {

class Fish;

/// A melee weapon that also catches a fish: the fish shows on its tip for a moment, and then its loot is the player's.
class FPSpear : public FPMeleeWeapon, public IItemSource {
public:
    static void Describe(Schema<FPSpear>& schema);
    void AddItemSources(ItemSources& sources) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnItemUsed() override;

private:
    void Catch(Fish& fish);
    Routine GiveLootLater();
    void GiveLoot();
    void ReturnShownFish();
    void AddPendingLoot();

    Ref<GameObject> catchedFishPosition;
    float catchedFishTime = 1;
    const AudioClip* pickupSound = nullptr;

    Ref<GameObject> shownFish;
    std::vector<ItemDefinitionAmount> fishLoot;
};

}  // namespace Veldra
