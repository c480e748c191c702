/*
 * Runs a crafting station as a loop between two item collections. A change in either collection
 * leads to ChooseRecipe, which takes the first recipe that can be made and sets a countdown;
 * Update runs the countdown down and swaps ingredients for products through TryFinishBatch. The
 * saved data holds the countdown and a recipe ID, while the working code uses a pointer, so
 * OnRecording and OnApplied translate between the two.
 */
#include "items/machines/craft_machine.h"

#include "framework/models/models_holder.h"
#include "items/machines/craft_machine_models.h"
#include "platform/inventory/item_transaction.h"
#include "platform/ui/sprite.h"

namespace Veldra {

VELDRA_ASSET(CraftMachineRecipe, "machineRecipes", "machine recipe");
VELDRA_TYPE(CraftMachine);

void CraftMachineRecipe::Describe(Schema<CraftMachineRecipe>& schema) {
    schema.Field(VELDRA_MEMBER(CraftMachineRecipe, recipe));
    schema.Field(VELDRA_MEMBER(CraftMachineRecipe, craftTime));
}

// The time must be above 0 because Progress divides by it and Update adds it once per finished
// batch to pay off the countdown.
void CraftMachineRecipe::Finalize(ContentCheck& check) {
    if (!recipe) recipe = check.GetContent().Find<CraftingRecipe>(Name());
    if (!recipe) check.Error(*this, fmt::format("no recipe named \"{}\"", Name()));
    if (craftTime <= 0) check.Error(*this, "craftTime", "a batch must take some time");
}

void CraftMachineData::Describe(Schema<CraftMachineData>& schema) {
    schema.Field(VELDRA_MEMBER(CraftMachineData, currentCraftRecipeID));
    schema.Field(VELDRA_MEMBER(CraftMachineData, craftTimeLeftSec));
}

void CraftMachine::Describe(Schema<CraftMachine>& schema) {
    schema.Base<Saved>();
    schema.Field(VELDRA_MEMBER(CraftMachine, recipes)).Required();
    schema.Field(VELDRA_MEMBER(CraftMachine, ingredientsInventory)).Required();
    schema.Field(VELDRA_MEMBER(CraftMachine, resultInventory)).Required();
    schema.Field(VELDRA_MEMBER(CraftMachine, machineIcon)).Required();
    schema.Field(VELDRA_MEMBER(CraftMachine, machineName)).Required();
    schema.Field(VELDRA_MEMBER(CraftMachine, craftStarted));
    schema.Field(VELDRA_MEMBER(CraftMachine, craftFinished));
    schema.Field(VELDRA_MEMBER(CraftMachine, craftProcessStoped));
}

// With a 60 second batch and 15 seconds left this gives (60 - 15) / 60 = 0.75. After a boost the
// time left can be negative, so the result can exceed 1 until the next Update.
float CraftMachine::Progress() const {
    if (!currentCraftRecipe) return 0;
    return (currentCraftRecipe->CraftTime() - data.craftTimeLeftSec) / currentCraftRecipe->CraftTime();
}

Routine CraftMachine::BeginOnceRestored() {
    // Data restored during this frame is in place before ChooseRecipe runs, so a restored recipe
    // that is still first choice keeps its remaining time.
    co_await NextFrame();
    if (!IsActiveAndEnabled()) co_return;
    ListenToCollections();
    ChooseRecipe();
}

void CraftMachine::ListenToCollections() {
    // This runs on each enable and after each batch; dropping the old subscriptions first keeps
    // them from piling up.
    StopListening();
    Listen(IngredientsItemsCollection().OnUpdate, this, &CraftMachine::ChooseRecipe);
    Listen(ResultItemsCollection().OnUpdate, this, &CraftMachine::ChooseRecipe);
}

bool CraftMachine::CanCraft(const CraftMachineRecipe& recipe) const {
    const ItemDefinitionAmount& product = recipe.Recipe().MainOutput();
    // CanAddItem is compared as an amount: a product of 3 with room for 2 does not count as
    // craftable.
    return IngredientsItemsCollection().HasItems(recipe.Recipe().Ingredients()) &&
           ResultItemsCollection().CanAddItem(*product.definition, product.amount) >= product.amount;
}

void CraftMachine::ChooseRecipe() {
    const auto first = std::ranges::find_if(recipes, [this](const auto* recipe) { return CanCraft(*recipe); });
    if (first == recipes.end()) return StopCraft();
    // Keeping the running recipe leaves its countdown alone, so adding more ingredients does not
    // restart the batch. A recipe earlier in the list that becomes possible does replace it, with
    // a full countdown.
    if (*first == currentCraftRecipe) return;
    currentCraftRecipe = *first;
    data.craftTimeLeftSec = currentCraftRecipe->CraftTime();
    AnnounceStart(*currentCraftRecipe);
}

void CraftMachine::AnnounceStart(const CraftMachineRecipe& recipe) {
    OnCraftProcessChanged.Raise();
    craftStarted.Raise();
    OnCraftProcessStarted.Raise(recipe);
}

void CraftMachine::StopCraft() {
    currentCraftRecipe = nullptr;
    OnCraftProcessChanged.Raise();
    craftFinished.Raise();
    craftProcessStoped.Raise();
}

void CraftMachine::Update() {
    if (!currentCraftRecipe) return;
    const CraftMachineRecipe& recipe = *currentCraftRecipe;
    data.craftTimeLeftSec -= Time::UnscaledDelta();
    if (!TryFinishBatch(recipe)) return;
    // A boost can pay for several batches. With 60 second batches and -140 on the clock, the
    // batches move it to -80, -20 and 40, so three are made and 40 seconds remain for the next.
    do {
        data.craftTimeLeftSec += recipe.CraftTime();
    } while (TryFinishBatch(recipe));

    OnCraftProcessFinished.Raise(recipe);
    OnCraftProcessChanged.Raise();
    GameModels().craftMachineModel->CraftFinished(*this, recipe);
    craftFinished.Raise();
    // The collections were not listened to during the batches, so the choice is made again here.
    // If the recipe stays the same, the time carried over is kept.
    ChooseRecipe();
}

bool CraftMachine::TryFinishBatch(const CraftMachineRecipe& recipe) {
    // Checked again for each batch, since the one before used up ingredients and filled room.
    if (data.craftTimeLeftSec > 0 || !CanCraft(recipe)) return false;
    // The machine's own changes must not choose another recipe in the middle of a run of batches.
    StopListening();
    ItemTransaction batch;
    for (const ItemDefinitionAmount& ingredient : recipe.Recipe().Ingredients())
        batch.Remove(IngredientsItemsCollection(), *ingredient.definition, ingredient.amount);
    for (const ItemDefinitionAmount& output : recipe.Recipe().Output())
        batch.Grant(ResultItemsCollection(), ItemInfo::Of(output));
    batch.Commit();
    ListenToCollections();
    return true;
}

void CraftMachine::OnRecording() {
    data.currentCraftRecipeID = currentCraftRecipe ? currentCraftRecipe->Recipe().ID() : 0;
}

// Restores the pointer without touching the saved countdown. An ID that is no longer among the
// recipes leaves the machine idle until ChooseRecipe runs.
void CraftMachine::OnApplied() {
    if (data.currentCraftRecipeID == 0) return;
    const auto saved =
        std::ranges::find(recipes, data.currentCraftRecipeID, [](const auto* recipe) { return recipe->Recipe().ID(); });
    currentCraftRecipe = saved == recipes.end() ? nullptr : *saved;
    if (currentCraftRecipe) AnnounceStart(*currentCraftRecipe);
}

void CraftMachine::AddItemSources(ItemSources& sources) const {
    for (const CraftMachineRecipe* recipe : recipes) sources.Offer(&recipe->Recipe());
}

}  // namespace Veldra
