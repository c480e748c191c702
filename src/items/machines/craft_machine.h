#pragma once

#include "framework/items/item_sources.h"
#include "platform/inventory/crafting.h"
#include "platform/inventory/inventory.h"
#include "platform/localization/localization.h"
#include "platform/scene/call_list.h"
#include "platform/storage/saver.h"

namespace Veldra {

class Sprite;

/// A recipe, and how long a machine takes over one batch of it.
class CraftMachineRecipe : public Asset {
public:
    static void Describe(Schema<CraftMachineRecipe>& schema);

    const CraftingRecipe& Recipe() const { return *recipe; }
    /// In seconds; above 0.
    float CraftTime() const { return craftTime; }

private:
    /// One that names no recipe takes the recipe of its own name.
    void Finalize(ContentCheck& check) override;

    const CraftingRecipe* recipe = nullptr;
    float craftTime = 0;
};

struct CraftMachineData {
    static void Describe(Schema<CraftMachineData>& schema);

    /// 0 while idle.
    uint32_t currentCraftRecipeID = 0;
    /// Far below 0 after a boost, until the next frame has turned that into batches.
    float craftTimeLeftSec = 0;
};

/// A station that makes the first of its recipes that it can, batch after batch, from one inventory into another.
/// It works on while the game is paused, but not while it is disabled or the game is closed.
class CraftMachine : public Saved<CraftMachineData>, public IItemSource {
public:
    static void Describe(Schema<CraftMachine>& schema);
    void AddItemSources(ItemSources& sources) const override;

    /// In order of priority.
    const std::vector<const CraftMachineRecipe*>& Recipes() const { return recipes; }
    const CraftMachineRecipe* CurrentCraftRecipe() const { return currentCraftRecipe; }
    bool IsCraftProcess() const { return currentCraftRecipe != nullptr; }
    float CraftTimeLeftSec() const { return data.craftTimeLeftSec; }
    /// The share of the running batch that is done; 0 while idle.
    float Progress() const;

    Inventory& IngredientsInventory() const { return *ingredientsInventory; }
    Inventory& ResultInventory() const { return *resultInventory; }
    ItemCollection& IngredientsItemsCollection() const { return ingredientsInventory->MainItemCollection(); }
    ItemCollection& ResultItemsCollection() const { return resultInventory->MainItemCollection(); }

    const Sprite* MachineIcon() const { return machineIcon; }
    /// A key of "Other Table".
    const std::string& MachineName() const { return machineName.key; }

    /// What is more than the running batch needs goes to the next ones.
    void SkipCraftTime(float seconds) { data.craftTimeLeftSec -= seconds; }
    void SkipAllCraftTime() { data.craftTimeLeftSec = 0; }

    /// On a start, a stop, a finish and a load.
    Event<> OnCraftProcessChanged;
    /// Also after a load.
    Event<const CraftMachineRecipe&> OnCraftProcessStarted;
    /// Once for each frame in which batches were finished.
    Event<const CraftMachineRecipe&> OnCraftProcessFinished;

private:
    void OnEnable() override { StartRoutine(BeginOnceRestored()); }
    void Update() override;
    void OnRecording() override;
    void OnApplied() override;

    Routine BeginOnceRestored();
    void ListenToCollections();
    bool CanCraft(const CraftMachineRecipe& recipe) const;
    void ChooseRecipe();
    void AnnounceStart(const CraftMachineRecipe& recipe);
    void StopCraft();
    bool TryFinishBatch(const CraftMachineRecipe& recipe);

    std::vector<const CraftMachineRecipe*> recipes;
    Ref<Inventory> ingredientsInventory, resultInventory;
    const Sprite* machineIcon = nullptr;
    StringKey<Tables::Other> machineName;
    CallList craftStarted, craftFinished, craftProcessStoped;

    const CraftMachineRecipe* currentCraftRecipe = nullptr;
};

}  // namespace Veldra
