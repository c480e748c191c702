/*
 * Connects the interaction cursor to puzzle objects: one controller flips a switch, the other
 * shows what a device asks for and tries to hand it over. The rules stay in the puzzle components,
 * which decide whether an interaction has any effect.
 */
#include "framework/views/cursor.h"
#include "items/crafting/craft_ingredients_view.h"
#include "items/inventory/player_inventory.h"
#include "platform/ui/label.h"
#include "world/puzzles/activate_by_items.h"
#include "world/puzzles/puzzle_switches.h"

namespace Veldra::Views {

class SwitchCursorViewController : public CursorViewController<SwitchCursorDataViewController> {
    void Interact(GameObject& object) override {
        // Switch itself refuses when a one-use switch is spent, so nothing is checked here.
        if (auto* puzzleSwitch = object.GetComponent<PuzzleSwitch>()) puzzleSwitch->Switch();
    }
};

/// The cursor over a device: what it wants, and how much of that the player has.
class ActivateByItemsCursorView : public InteractCursorView {
public:
    static void Describe(Schema<ActivateByItemsCursorView>& schema) {
        schema.Link(VELDRA_MEMBER(ActivateByItemsCursorView, craftIngredientsView)).Required();
        schema.Field(VELDRA_MEMBER(ActivateByItemsCursorView, messageText)).Required();
    }

    Ref<CraftIngredientsView> craftIngredientsView;
    Ref<Label> messageText;
};

class ActivateByItemsCursorViewController
    : public CursorViewController<ActivateByItemsCursorDataViewController, ActivateByItemsCursorView> {
    void Show() override {
        CursorViewController::Show();
        // Stays null if the object has no such component, which is why each later use tests it.
        device = Data().interactionObject->GetComponent<ActivateByItems>();
        View().craftIngredientsView->Initialize(PlayerInventory());
        // Cleared first, so that a device without a message does not show an earlier text.
        View().messageText->SetText("");
        if (device && !device->Message().IsEmpty()) View().messageText->SetKey(Tables::Other, device->Message().key);
        ShowIngredients();
        // Redraws the list when the bag changes while the cursor is up.
        Listen(PlayerInventory().MainItemCollection().OnUpdate, this,
               &ActivateByItemsCursorViewController::ShowIngredients);
    }

    void ShowIngredients() {
        if (device) View().craftIngredientsView->UpdateIngredients(device->RequiredItems());
    }

    void Interact(GameObject&) override {
        // If items are missing, the device keeps its state and the bag its contents.
        if (device) device->TryActivate();
    }

    Ref<ActivateByItems> device;
};

VELDRA_TYPE(SwitchCursorViewController);
VELDRA_TYPE(ActivateByItemsCursorView);
VELDRA_TYPE(ActivateByItemsCursorViewController);

}  // namespace Veldra::Views
