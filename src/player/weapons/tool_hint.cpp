/*
 * Shows a button when the player aims at something that needs a tool they are not holding, and
 * helps them get it. The controller recalculates the missing tool whenever aim, equipment or
 * crafting changes, keeps it in missingTool and tells the view to show or hide. A click reads that
 * same field, then equips a matching item from the bag or opens the crafting menu on a recipe. The
 * view only draws and animates.
 */
#include "framework/hub/main_menu_view_model.h"
#include "framework/tools/tool_target.h"
#include "framework/views/view_activator.h"
#include "framework/views/view_controller_base.h"
#include "items/crafting/craft_model.h"
#include "items/inventory/player_inventory.h"
#include "platform/inventory/character_inventory_bridge.h"
#include "platform/inventory/crafting.h"
#include "platform/inventory/inventory.h"
#include "platform/localization/localization.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "player/interaction/raycast_model.h"
#include "player/leveling/leveling.h"
#include "player/weapons/held_items.h"
#include "world/fishing/fp_spear.h"

namespace Veldra::Views {
namespace {

enum class Tool { Hatchet, Pickaxe, Spear };

bool IsTool(const ItemDefinition& item, Tool tool) {
    if (tool == Tool::Spear) return item.Category().Name() == "SpearWeapon";
    // Items are told apart by category and by a case-sensitive part of the name: "Stone Pickaxe"
    // has a small "axe", so the search for "Axe" does not take it for a hatchet.
    return item.Category().Name() == "Tools" &&
           item.Name().find(tool == Tool::Hatchet ? "Axe" : "Pickaxe") != std::string::npos;
}

/// The tool that the target asks for, unless the player is holding it.
std::optional<Tool> MissingToolFor(const GameObject& target) {
    if (const std::optional<ToolType> needed = FPTool::NeededFor(target)) {
        const auto* held = PlayerActiveItemAs<FPTool>(MainItemSlot);
        // Only the tool type is compared, so a weak tool of the right type already counts as held.
        if (held && held->GetToolType() == needed) return std::nullopt;
        // Any needed type other than the hatchet leads to the pickaxe.
        return needed == ToolType::Hatchet ? Tool::Hatchet : Tool::Pickaxe;
    }
    // Reached only when the object has no tool target at all, so a resource takes precedence over
    // the fish tag.
    if (target.Tag() == Models::RaycastModel::FishTag && !PlayerActiveItemAs<FPSpear>(SpearSlot)) return Tool::Spear;
    return std::nullopt;
}

std::optional<ItemInfo> FindInBag(Tool tool) {
    ItemCollection& bag = PlayerInventory().MainItemCollection();
    for (const ItemStack& stack : bag.Stacks()) {
        // Takes the first match in bag order, with no comparison of quality.
        if (IsTool(stack.item->Definition(), tool)) return stack;
    }
    return std::nullopt;
}

/// The best axe or pickaxe that the player can craft, or the first spear whether or not they can.
const CraftingRecipe* RecipeFor(Tool tool) {
    const Models::CraftModel& craft = *GameModels().craftModel;
    const CraftingRecipe* best = nullptr;
    for (const auto& row : craft.RecipeDatas()) {
        if (!IsTool(*row.recipe->MainOutput().definition, tool)) continue;
        if (tool == Tool::Spear) return row.recipe;
        // Each craftable match replaces the one before, so the last in the list wins and the rows
        // must run from worst to best. At level 10, with opened recipes for levels 1, 8 and 15,
        // the second is returned. With none craftable the result is null.
        if (craft.IsRecipeOpened(row.recipe->ID()) && row.openLevel <= GameModels().levelingModel->PlayerLevel())
            best = row.recipe;
    }
    return best;
}

CharacterInventoryBridge& Bridge() { return *Ref(GameModels().playerGO->GetComponent<CharacterInventoryBridge>()); }

}  // namespace

/// A button that pops up with the tool that the target needs: green to take it in hand, red to go and craft it.
class ToolHintView : public ClickViewBase {
public:
    static void Describe(Schema<ToolHintView>& schema) {
        schema.Base<ClickViewBase>();
        schema.Field(VELDRA_MEMBER(ToolHintView, hintObject)).Required();
        schema.Field(VELDRA_MEMBER(ToolHintView, icon)).Required();
        schema.Link(VELDRA_MEMBER(ToolHintView, text)).Required();
        schema.Link(VELDRA_MEMBER(ToolHintView, button)).Required();
        schema.Field(VELDRA_MEMBER(ToolHintView, backgroundImage)).Required();
        schema.Field(VELDRA_MEMBER(ToolHintView, hatchetSprite));
        schema.Field(VELDRA_MEMBER(ToolHintView, pickaxeSprite));
        schema.Field(VELDRA_MEMBER(ToolHintView, spearSprite));
        schema.Field(VELDRA_MEMBER(ToolHintView, requireColor));
        schema.Field(VELDRA_MEMBER(ToolHintView, equipColor));
        schema.Field(VELDRA_MEMBER(ToolHintView, showAnimationTime));
        schema.Field(VELDRA_MEMBER(ToolHintView, hideAnimationTime));
    }

    void ShowHint(Tool tool, bool isCarried) {
        icon->SetSprite(tool == Tool::Hatchet ? hatchetSprite : tool == Tool::Pickaxe ? pickaxeSprite : spearSprite);
        backgroundImage->SetColor(isCarried ? equipColor : requireColor);
        text->SetKey(Tables::UI, isCarried ? "Key_Equip" : "Key_Require");
        hintObject->SetActive(true);
        button->SetInteractable(true);
        // A hide still in progress would keep shrinking the object and then switch it off through
        // RemoveHint, so it is stopped before the growth starts.
        Tweens::Kill(hintObject);
        // Starting from nothing makes the pop play again on each call, even if the hint was
        // already up.
        hintObject->SetLocalScale(Vec3(0));
        Tweens::Scale(*hintObject, Vec3(1), showAnimationTime);
    }

    void HideHint() {
        // An inactive hint has nothing to shrink.
        if (!hintObject->ActiveSelf()) return;
        // Clicks stop at once, while the object stays visible until the animation ends.
        button->SetInteractable(false);
        Tweens::Kill(hintObject);
        // Switching off waits for the tween; done here directly, it would cut the animation short.
        Tweens::Scale(*hintObject, Vec3(0), hideAnimationTime).OnComplete(this, &ToolHintView::RemoveHint);
    }

    void RemoveHint() { hintObject->SetActive(false); }

private:
    Ref<GameObject> hintObject;
    Ref<Image> icon, backgroundImage;
    Ref<Label> text;
    Ref<Button> button;
    const Sprite* hatchetSprite = nullptr;
    const Sprite* pickaxeSprite = nullptr;
    const Sprite* spearSprite = nullptr;
    Color requireColor = Colors::Red, equipColor = Colors::Green;
    float showAnimationTime = 0.25f, hideAnimationTime = 0.25f;
};

class ToolHintViewController : public ViewControllerBase<ToolHintView> {
    void Show() override {
        Listen(GameModels().raycastModel->OnHitChanged, this, &ToolHintViewController::UpdateHint);
        Listen(GameModels().raycastModel->OnIsInDistanceChanged, this, &ToolHintViewController::UpdateHint);
        // Crafting can put the tool in the bag, which turns the hint from red to green without any
        // change of aim.
        Listen(GameModels().craftModel->OnItemCrafted, this, &ToolHintViewController::UpdateHint);
        Listen(Bridge().OnEquipItem, this, &ToolHintViewController::UpdateHint);
        Listen(View().OnClick, this, &ToolHintViewController::GetTool);
        // Starts hidden with no animation, until one of the events above asks for a hint.
        View().RemoveHint();
    }

    void UpdateHint() {
        const Models::RaycastModel& aim = *GameModels().raycastModel;
        // The aim tests come first because HitCollider() is dereferenced only when they hold. Out
        // of range counts as nothing missing, which hides the hint.
        missingTool =
            aim.IsInDistance() && aim.HasHitObject() ? MissingToolFor(aim.HitCollider()->Owner()) : std::nullopt;
        if (missingTool) {
            View().ShowHint(*missingTool, FindInBag(*missingTool).has_value());
        } else {
            View().HideHint();
        }
    }

    void GetTool() {
        if (!missingTool) return;
        // Searches the bag again at the click, since its contents may have changed after the hint
        // was drawn. If the item is gone, the click falls through to crafting, and with no recipe
        // either it does nothing.
        if (const std::optional<ItemInfo> carried = FindInBag(*missingTool)) {
            Bridge().MoveEquip(*carried, true);
        } else if (const CraftingRecipe* recipe = RecipeFor(*missingTool)) {
            GameModels().mainMenuViewModel->Show(MainMenuTabs::Craft, recipe->ID());
        }
    }

    // Written by UpdateHint and read by GetTool, so a click acts on the tool last shown. Empty
    // means that no hint is wanted.
    std::optional<Tool> missingTool;
};

VELDRA_TYPE(ToolHintView);
VELDRA_TYPE(ToolHintViewController);

}  // namespace Veldra::Views

namespace Veldra::Controllers {

class ActivateToolHintViewController : public ViewActivator<Views::ViewConfigID::ToolHint> {};

VELDRA_TYPE(ActivateToolHintViewController);

}  // namespace Veldra::Controllers
