/*
 * Builds the tutorial as an ordered list of steps and works out, for most of them, which hint to
 * show. A guided step keeps no record of its progress: where the hint varies, Choose reads the
 * bag, the open windows and the world afresh, so a player who closes a window or loses an item is
 * led back. Steps finish on an event or have an IsDone test for the state they want. A content
 * rule checks the names and text keys the steps rely on.
 */
#include "tutorial/steps.h"

#include "framework/hub/main_menu_view.h"
#include "framework/models/models_holder.h"
#include "framework/tutorial_model.h"
#include "framework/widgets/button_views.h"
#include "items/building/building_model.h"
#include "items/building/place_building_view.h"
#include "items/consume_item_model.h"
#include "items/crafting/craft_view.h"
#include "items/inventory/hotbar.h"
#include "items/inventory/inventory_window.h"
#include "items/inventory/player_inventory.h"
#include "items/machines/craft_machine.h"
#include "items/machines/craft_machine_models.h"
#include "items/machines/craft_machine_view.h"
#include "items/views/localized_item_description.h"
#include "platform/building/builder.h"
#include "platform/content/content.h"
#include "platform/inventory/crafting.h"
#include "platform/inventory/views/inventory_grid.h"
#include "platform/inventory/views/item_action_panel.h"
#include "platform/inventory/views/item_view_slot.h"
#include "platform/inventory/views/tab_control.h"
#include "platform/localization/localization.h"
#include "platform/scene/references.h"
#include "tutorial/tutorial_messages_model.h"
#include "world/objects/world_objects_model.h"

namespace Veldra::Tutorial {
namespace {

using Style = Hint::Style;
using Views::ViewConfigID;

// Positions in the row of category tabs. They have to match the order of the tabs in both the
// inventory and the machine window, as Lists compares them with the selected index.
constexpr int MainCategoryTab = 0, WeaponCategoryTab = 1, FoodCategoryTab = 3;

// The control may be null; missingText then says what could not be found.
Hint Tap(Style style, std::string_view key, const Component* control, std::string_view missingText = {}) {
    return {.style = style, .key = key, .control = control, .missingText = missingText};
}

Hint Drag(std::string_view key, const Component* from, const Component* to, std::string_view missingText) {
    return {.style = Style::Window, .key = key, .control = from, .missingText = missingText, .dragTo = to};
}

Hint Seek(std::string_view key, WorldTargetType target) {
    return {.style = Style::World, .key = key, .target = target};
}

bool Is(const ItemInfo& info, std::string_view name) { return info.item && info.item->Name() == name; }

// Null has two meanings here: no such item in the content, or no slot that holds it.
ItemViewSlot* SlotOf(ItemViewSlotsContainer& container, std::string_view item) {
    const ItemDefinition* found = ItemDefinition::Find(item);
    return found ? container.FindSlot(*found) : nullptr;
}

/// The first of a list of controls, or none of an empty one.
template <class List>
const Component* FirstOf(const List& controls) {
    return controls.empty() ? nullptr : controls.front().Get();
}

// These overloads let ForRecipe search recipe buttons and building cells alike; both carry the ID
// of a recipe.
uint32_t IdOf(const Views::RecipeButtonView& button) { return button.RecipeID(); }
uint32_t IdOf(const Views::BuildingItemView& cell) { return cell.ID(); }

/// The control of a list that stands for the recipe, or none.
template <class List>
const Component* ForRecipe(const List& controls, const CraftingRecipe& recipe) {
    const auto found =
        std::ranges::find_if(controls, [&](const auto& control) { return control && IdOf(*control) == recipe.ID(); });
    return found != controls.end() ? found->Get() : nullptr;
}

/// The window's action panel, if it is open for that item.
const ItemActionPanel* PanelFor(const Component* window, std::string_view item) {
    // A null window is allowed and gives null, so callers can pass on a window that is not shown.
    // A panel that shows another item counts as none.
    const auto* panel = window ? window->Owner().GetComponentInChildren<ItemActionPanel>() : nullptr;
    return panel && Is(panel->Value(), item) ? panel : nullptr;
}

const Component* ActionButtonOf(const ItemActionPanel& panel, size_t index) {
    return index < panel.Buttons().size() ? panel.Buttons()[index].Get() : nullptr;
}

// The main tab counts as listing any item, so a player who is on it is not sent to another tab.
bool Lists(const TabControl& tabs, int itemsTab) {
    return tabs.TabIndex() == MainCategoryTab || tabs.TabIndex() == itemsTab;
}

// Adds up each entry of that item in the recipe: entries of 2 and 3 give 5. An unknown recipe, or
// an item it does not use, gives 0.
int AmountIn(std::string_view recipe, std::string_view item) {
    int total = 0;
    if (const CraftingRecipe* found = CraftingRecipe::Find(recipe)) {
        for (const auto& [definition, amount] : found->Ingredients()) total += definition->Name() == item ? amount : 0;
    }
    return total;
}

/// A step that leads through the hub.
class HubStep : public GuidedStep {
protected:
    static Views::PlayerInventoryView* InventoryTab() {
        return Shown<Views::PlayerInventoryView>(ViewConfigID::PlayerInventory);
    }

    /// The hub's button for a tab, or else the HUD's.
    Hint OpenTab(std::string_view key, MainMenuTabs tab) const {
        if (const auto* hub = Shown<Views::MainMenuView>(ViewConfigID::MainMenu)) {
            return Tap(Style::Window, key, hub->TabButtons().at(tab));
        }
        // Any tab other than Craft falls back to the inventory button on the HUD.
        return tab == MainMenuTabs::Craft
                   ? Tap(Style::Hud, key, HudButton(ViewConfigID::CraftButton), "Can't find CraftButtonView")
                   : Tap(Style::Hud, key, HudButton(ViewConfigID::InventoryButton), "Can't find InventoryButtonView");
    }

    /// The way to a carried item's main action.
    Hint UseItem(std::string_view key, std::string_view item, int itemsTab, std::string_view noButton,
                 std::string_view noSlot) const {
        // Leads one tap at a time: open the inventory, switch to the main category if the current
        // one does not list the item, tap the item's slot, then tap the first button of its panel.
        // The panel is tested before the tab, because once it is open for the item the tab no
        // longer matters.
        const Views::PlayerInventoryView* inventory = InventoryTab();
        if (!inventory) return OpenTab(key, MainMenuTabs::Inventory);
        if (const ItemActionPanel* panel = PanelFor(inventory, item))
            return Tap(Style::Window, key, ActionButtonOf(*panel, 0), noButton);
        if (!Lists(*inventory->tabControl, itemsTab))
            return Tap(Style::Window, key, FirstOf(inventory->tabControl->TabToggles()), "Can't find MainMenuView");
        return Tap(Style::Window, key, SlotOf(*inventory->inventoryGrid, item), noSlot);
    }

    // Leads to the craft tab, then to the recipe's button, then to the craft button once the
    // description shows the item. The recipe is looked up by the item's name, so the two have to
    // share it.
    Hint CraftItem(std::string_view key, std::string_view item, std::string_view noRecipe,
                   std::string_view noButton) const {
        const auto* craft = Shown<Views::CraftView>(ViewConfigID::Craft);
        if (!craft) return OpenTab(key, MainMenuTabs::Craft);
        if (Is(craft->itemDescription->Value(), item)) return Tap(Style::Window, key, craft->craftButton);
        const CraftingRecipe* recipe = CraftingRecipe::Find(item);
        if (!recipe) return Tap(Style::Window, key, nullptr, noRecipe);
        return Tap(Style::Window, key, ForRecipe(craft->recipeButtons, *recipe), noButton);
    }

    static bool IsWielded(std::string_view item) {
        const ItemDefinition* found = ItemDefinition::Find(item);
        return found && PlayerInventory().GetItemCollection(PlayerCollections::EquippedWeapon)->HasItem(*found);
    }
};

/// Passes a frame after it starts: what the vitals mean is told by the HUD itself.
class HealthFoodWaterTutorialStep : public TutorialStepBase {
public:
    // The routine runs on the tutorial model and holds a bare pointer to this step, so it has to
    // be stopped before the step is gone.
    ~HealthFoodWaterTutorialStep() override { messagesRoutine.Stop(); }

private:
    void Start() override {
        TutorialStepBase::Start();
        messagesRoutine = RunRoutine(GameModels().TutorialModel.Get(), PassNextFrame(this));
    }

    void Stop() override {
        TutorialStepBase::Stop();
        GameModels().tutorialMessagesModel->HideMessage();
        messagesRoutine.Stop();
    }

    static Routine PassNextFrame(HealthFoodWaterTutorialStep* step) {
        co_await NextFrame();
        step->CompleteStep();
    }

    RoutineHandle messagesRoutine;
};

// Completed by the eating itself, so berries merely carried are not enough and other food is
// ignored. If the berries leave the bag uneaten, the hint goes back to picking.
class EatBerriesTutorialStep : public HubStep {
    static constexpr std::string_view Berries = "Berries";

    void Start() override {
        HubStep::Start();
        subscriptions.Add(GameModels().consumeItemModel->OnItemConsumed, this, [this](const ItemDefinition& item) {
            if (item.Name() == Berries) CompleteStep();
        });
    }

    Hint Choose() const override {
        if (InBag(Berries) == 0) return Seek("Key_Tutorial_Pick_Berries", WorldTargetType::Berries);
        return UseItem("Key_Tutorial_Consume_Berries", Berries, FoodCategoryTab, "Can't find Consume Button",
                       "Can't find slot with berries!");
    }
};

class AxeTutorialStep : public HubStep {
    static constexpr std::string_view Axe = "Axe Stone";

    void Start() override {
        ProvideFor(Axe, ViewConfigID::Craft);
        HubStep::Start();
    }

    // Crafting the axe is only half the lesson: an axe in the bag moves the hint on, and the step
    // is done when it is wielded.
    bool IsDone() const override { return IsWielded(Axe); }

    Hint Choose() const override {
        if (InBag(Axe) == 0)
            return CraftItem("Key_Tutorial_Craft_Axe", Axe, "Can't find axe recipe", "Can't find axe recipe button");
        return UseItem("Key_Tutorial_Equip_Axe", Axe, WeaponCategoryTab, "Can't find EquipButton",
                       "Can't find slot with stone axe!");
    }
};

class PickaxeTutorialStep : public HubStep {
    static constexpr std::string_view Pickaxe = "PickaxeStone", EquipKey = "Key_Tutorial_Equip_Pickaxe";
    static constexpr std::string_view NoSlot = "Can't find slot with stone pickaxe!";

    void Start() override {
        ProvideFor(Pickaxe, ViewConfigID::Craft);
        HubStep::Start();
    }

    bool IsDone() const override { return IsWielded(Pickaxe); }

    // After crafting there are two ways to equip. With the hotbar in reach, the hint points at the
    // pickaxe's slot there, or asks for a drag from the inventory onto the first slot. Otherwise
    // UseItem leads through the inventory's action panel. With the hub closed and the pickaxe in
    // the bag but not on the hotbar, no slot is found and no inventory is open to drag from, so
    // the hint becomes the HUD's inventory button.
    Hint Choose() const override {
        if (InBag(Pickaxe) == 0)
            return CraftItem("Key_Tutorial_Craft_Pickaxe", Pickaxe, "Can't find pickaxe recipe",
                             "Can't find pickaxe recipe button");

        const Views::PlayerInventoryView* inventory = InventoryTab();
        const auto* hotbar = Shown<Views::HotbarView>(ViewConfigID::Hotbar);
        // Under any other tab of the hub the hotbar is out of reach.
        const bool hotbarIsInReach =
            hotbar && (inventory || !(Shown(ViewConfigID::MainMenu) || Shown(ViewConfigID::Map)));
        if (hotbarIsInReach && !PanelFor(inventory, Pickaxe)) {
            ItemViewSlotsContainer& slots = *hotbar->itemViewSlotsContainer;
            if (const ItemViewSlot* slot = SlotOf(slots, Pickaxe)) return Tap(Style::Window, EquipKey, slot);
            if (inventory && Lists(*inventory->tabControl, WeaponCategoryTab)) {
                const Component* firstSlot = FirstOf(slots.Slots());
                if (!firstSlot) return Tap(Style::Window, EquipKey, nullptr, "Can't find HotbarView");
                return Drag("Key_Tutorial_Drag_Pickaxe", SlotOf(*inventory->inventoryGrid, Pickaxe), firstSlot, NoSlot);
            }
        }
        return UseItem(EquipKey, Pickaxe, WeaponCategoryTab, "Can't find EquipButton", NoSlot);
    }
};

/// Sends the player into the world until an addition to the bag brings an item up to an amount.
class GatherStep : public GuidedStep {
protected:
    GatherStep(Hint hint, std::string_view item, int needed) : hint(hint), item(item), needed(needed) {}

    void Start() override {
        GuidedStep::Start();
        // The check runs on any addition to the bag and counts what is carried in total, so with 5
        // needed and 5 already there, the next item of any kind completes the step.
        subscriptions.Add(Bag().OnItemAdded, this, [this](const ItemInfo&, const ItemStack&) { CompleteIfGathered(); });
    }

    void CompleteIfGathered() {
        if (InBag(item) >= needed) CompleteStep();
    }

private:
    Hint Choose() const override { return hint; }

    Hint hint;
    std::string_view item;
    int needed;
};

class CutTreeTutorialStep : public GatherStep {
public:
    // Gathers for two later recipes at once: 3 for the pickaxe and 4 for the fire would make 7.
    // The recipes are read on construction, so the content has to be loaded before MakeSteps runs.
    CutTreeTutorialStep()
        : GatherStep(Seek("Key_Tutorial_Cut_Tree", WorldTargetType::Palm), "Wood",
                     AmountIn("PickaxeStone", "Wood") + AmountIn("Fire", "Wood")) {}
};

class MineStoneTutorialStep : public GatherStep {
public:
    // Only the fire's stone is counted, as the step for the pickaxe comes before this one.
    MineStoneTutorialStep()
        : GatherStep(Seek("Key_Tutorial_Mine_Stone", WorldTargetType::Stone), "Stone", AmountIn("Fire", "Stone")) {}
};

class GetMeatTutorialStep : public GatherStep {
public:
    GetMeatTutorialStep() : GatherStep(Seek("Key_Tutorial_Get_Meat", WorldTargetType::EasyAnimal), "Meat", 1) {}

private:
    void Start() override {
        GatherStep::Start();
        // Marked before the check, as meat already in the bag completes the step right there.
        KeepMarking(WorldTargetType::EasyAnimal);
        CompleteIfGathered();
    }
};

class MakeCampFireStep : public GuidedStep {
    static constexpr std::string_view Fire = "Fire", Key = "Key_Tutorial_Place_Fire";

    void Start() override {
        ProvideFor(Fire, ViewConfigID::PlaceBuilding);
        GuidedStep::Start();
    }

    // Any fire among the saved world objects counts, including one placed before this step began.
    bool IsDone() const override {
        return std::ranges::count(GameModels().worldObjectsModel->WorldObjectSaveDatas(), WorldObjectID::Fire,
                                  &Models::WorldObjectSaveData::id) > 0;
    }

    // While an item is selected, the hint is the place button if the fire is being placed, or else
    // the back button that leads to the list. In the list it is the first tab, then the fire's
    // cell. While the hub is open without the building window, no hint is given.
    Hint Choose() const override {
        auto* window = Shown<Views::PlaceBuildingView>(ViewConfigID::PlaceBuilding);
        if (!window) {
            if (Shown(ViewConfigID::MainMenu)) return {};
            return Tap(Style::BuildingButton, Key, HudButton(ViewConfigID::BuildingButton),
                       "Can't find BuildingButtonView");
        }
        if (const ItemDefinition* selected = GameModels().buildingModel->SelectedBuildingItem()) {
            const bool isPlacingFire = selected->Name() == Fire && BuilderBehaviour::IsPlacing();
            return Tap(Style::BuildWindow, Key,
                       isPlacingFire ? &window->PlaceButton() : window->DescriptionPage().backButton.Get());
        }
        const auto& page = window->ListPage();
        if (page.tabButtons.empty()) return Tap(Style::BuildWindow, Key, nullptr, "Can't find Devices Tab Button");
        if (!page.tabButtons.front()->IsSelected()) return Tap(Style::BuildWindow, Key, page.tabButtons.front());
        const CraftingRecipe* recipe = CraftingRecipe::Find(Fire);
        if (!recipe) return Tap(Style::BuildWindow, Key, nullptr, "Can't find fire recipe");
        return Tap(Style::BuildWindow, Key, ForRecipe(page.itemViews, *recipe), "Can't fire item view");
    }
};

class BakeMeatTutorialStep : public GuidedStep {
    static constexpr std::string_view Meat = "Meat", BakedMeat = "Meat Baked", DragKey = "Key_Tutorial_Drag_Meat";
    // Both count from zero: the meat goes into the third ingredient slot, and the second button of
    // the panel moves it.
    static constexpr size_t MeatSlot = 2, MoveButton = 1;

    void Start() override {
        AddNeededResources(BakedMeat);
        GuidedStep::Start();
        // Stays on for the length of this step; Stop turns it off again, so the two calls belong
        // together.
        GameModels().craftMachineModel->SetIsTutorialFireFreeSkip(true);
        // Baked meat completes the step once it is in the bag, not while it lies in the fire's
        // results.
        subscriptions.Add(Bag().OnUpdate, this, [this] {
            if (InBag(BakedMeat) > 0) CompleteStep();
        });
        // The meat may have been eaten raw on the way.
        subscriptions.Add(GameViews().OnEndShow()[ViewConfigID::CraftMachine], this, [] {
            // The window may be opened with no machine behind it, and then there is nothing to bake in.
            const CraftMachine* machine = GameModels().craftMachineViewModel->CraftMachine();
            // Only an idle machine with nothing to collect calls for more; otherwise something is
            // still being made or waiting to be taken.
            if (machine && !machine->IsCraftProcess() && machine->ResultItemsCollection().IsEmpty())
                AddNeededResources(BakedMeat);
        });
        KeepMarking(WorldTargetType::Fire);
    }

    void Stop() override {
        GuidedStep::Stop();
        GameModels().craftMachineModel->SetIsTutorialFireFreeSkip(false);
    }

    Hint Choose() const override {
        const auto* window = Shown<Views::CraftMachineView>(ViewConfigID::CraftMachine);
        const CraftMachine* machine = GameModels().craftMachineViewModel->CraftMachine();
        const auto* object = machine ? machine->Owner().GetComponentInParent<WorldObject>() : nullptr;
        // The open window may belong to another kind of machine, so the hints for baking apply
        // only to a fire. When they have none to give, the player is sent to a fire in the world,
        // if there is one.
        if (window && object && object->GetWorldObjectID() == WorldObjectID::Fire) {
            if (const std::optional<Hint> hint = AtTheFire(*window, *machine)) return *hint;
        }
        const auto* fires = FindIn(GameModels().worldTargetsModel->TargetsDictionary(), WorldTargetType::Fire);
        return fires && !fires->empty() ? Seek("Key_Tutorial_Use_Fire", WorldTargetType::Fire) : Hint();
    }

    // Tests the stages from last to first, so the most advanced one decides. With baked meat in
    // the results and more raw meat in the bag, the hint is to take the result, not to load again.
    // No value means that no later stage applies and the bag holds no raw meat, which leaves the
    // hint to the caller.
    static std::optional<Hint> AtTheFire(const Views::CraftMachineView& window, const CraftMachine& fire) {
        const ItemDefinition* bakedMeat = ItemDefinition::Find(BakedMeat);
        if (bakedMeat && fire.ResultItemsCollection().HasItem(*bakedMeat)) {
            return Tap(Style::Window, "Key_Tutorial_Take_Meat", window.takeResultButton);
        }
        if (fire.IsCraftProcess() && fire.CurrentCraftRecipe() &&
            fire.CurrentCraftRecipe()->Recipe().Name() == BakedMeat) {
            return Tap(Style::Window, "Key_Tutorial_Boost_Meat", window.skipAllButton);
        }
        if (const ItemActionPanel* panel = PanelFor(&window, Meat)) {
            return Tap(Style::Window, DragKey, ActionButtonOf(*panel, MoveButton), "Can't find MoveButton");
        }
        if (InBag(Meat) == 0) return std::nullopt;
        if (!Lists(*window.tabControl, FoodCategoryTab)) {
            return Tap(Style::Window, "Key_Tutorial_Select_Main_Category", FirstOf(window.tabControl->TabToggles()),
                       "Can't find MainMenuView");
        }
        const auto& ingredients = window.ingredientsInventorySlotsContainers->Slots();
        const Component* meatSlot = MeatSlot < ingredients.size() ? ingredients[MeatSlot].Get() : nullptr;
        if (!meatSlot) return Tap(Style::Window, DragKey, nullptr, "Can't find CraftMachineView Fire");
        return Drag(DragKey, SlotOf(*window.playerInventorySlotsContainers, Meat), meatSlot,
                    "Can't find slot with meat!");
    }
};

/// The lessons find what they teach by name, so content that lacks one of these could never be got through.
void CheckTutorialNames(ContentCheck& check) {
    // These lists repeat the literals used by the steps above; a name added or changed there has
    // to be changed here as well, or the check no longer covers it.
    static constexpr std::array Items{"Berries", "Axe Stone", "PickaxeStone", "Wood",
                                      "Stone",   "Fire",      "Meat",         "Meat Baked"};
    static constexpr std::array Recipes{"Axe Stone", "PickaxeStone", "Fire", "Meat Baked"};
    static constexpr std::array Keys{"Key_Tutorial_Pick_Berries",
                                     "Key_Tutorial_Consume_Berries",
                                     "Key_Tutorial_Craft_Axe",
                                     "Key_Tutorial_Equip_Axe",
                                     "Key_Tutorial_Cut_Tree",
                                     "Key_Tutorial_Craft_Pickaxe",
                                     "Key_Tutorial_Drag_Pickaxe",
                                     "Key_Tutorial_Equip_Pickaxe",
                                     "Key_Tutorial_Mine_Stone",
                                     "Key_Tutorial_Place_Fire",
                                     "Key_Tutorial_Get_Meat",
                                     "Key_Tutorial_Use_Fire",
                                     "Key_Tutorial_Select_Main_Category",
                                     "Key_Tutorial_Drag_Meat",
                                     "Key_Tutorial_Boost_Meat",
                                     "Key_Tutorial_Take_Meat"};
    const Content& content = check.GetContent();
    // Content without the tutorial's hints has no tutorial to check.
    const Asset* subject = content.Find<TemplateAsset>("Tutorial Hint");
    if (!subject) return;
    for (const std::string_view item : Items) {
        if (!content.Find<ItemDefinition>(item))
            check.Error(*subject, fmt::format("the tutorial needs an item named \"{}\"", item));
    }
    for (const std::string_view recipe : Recipes) {
        if (!content.Find<CraftingRecipe>(recipe))
            check.Error(*subject, fmt::format("the tutorial needs a recipe named \"{}\"", recipe));
    }
    if (!content.Find<ItemCategory>("RangedWeapon"))
        check.Error(*subject, "the bow's lesson needs an item category named \"RangedWeapon\"");
    for (const std::string_view key : Keys) {
        // An empty answer from CheckStringKey means the key is in order.
        if (const std::string fault = CheckStringKey(content, Tables::Other, key); !fault.empty())
            check.Error(*subject, fault);
    }
}

}  // namespace

VELDRA_CONTENT_RULE(CheckTutorialNames);

// Later steps lean on earlier ones: wood comes before the pickaxe, wood and stone before the camp
// fire, fire and meat before the baking. Moving a step also affects the amounts, since
// CutTreeTutorialStep gathers wood for both the pickaxe and the fire, and the pickaxe uses up its
// share first.
std::vector<std::unique_ptr<TutorialStepBase>> MakeSteps() {
    std::vector<std::unique_ptr<TutorialStepBase>> steps;
    steps.push_back(MakeControllsTutorialStep());
    steps.push_back(std::make_unique<HealthFoodWaterTutorialStep>());
    steps.push_back(std::make_unique<EatBerriesTutorialStep>());
    steps.push_back(std::make_unique<AxeTutorialStep>());
    steps.push_back(std::make_unique<CutTreeTutorialStep>());
    steps.push_back(std::make_unique<PickaxeTutorialStep>());
    steps.push_back(std::make_unique<MineStoneTutorialStep>());
    steps.push_back(std::make_unique<MakeCampFireStep>());
    steps.push_back(std::make_unique<GetMeatTutorialStep>());
    steps.push_back(std::make_unique<BakeMeatTutorialStep>());
    return steps;
}

}  // namespace Veldra::Tutorial
