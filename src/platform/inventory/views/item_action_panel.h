#pragma once

#include "platform/inventory/item_action.h"
#include "platform/inventory/views/display_panel.h"
#include "platform/ui/controls/button.h"

namespace Veldra {

class ItemView;
class Label;

/// The button of one item action.
class ActionButton : public Button {
public:
    static void Describe(Schema<ActionButton>& schema);

    /// Takes the action's name and whether it can be invoked now.
    void Show(const std::string& name, bool canInvoke);

protected:
    virtual void SetButtonName(const std::string& name);
    virtual void DoStateTransition(bool canInvoke) { SetInteractable(canInvoke); }

    Ref<Label> text;
};

/// Offers the actions of one item, a button for each. It follows the item, and closes when that leaves its collection.
class ItemActionPanel : public DisplayPanel {
public:
    static void Describe(Schema<ItemActionPanel>& schema);

    void OpenFor(const ItemInfo& info, const RectTransform& anchor);
    const ItemInfo& Value() const { return shown; }
    /// The active ones come first, in the order of the actions.
    const std::vector<Ref<ActionButton>>& Buttons() const { return buttons; }

private:
    /// What can be done also depends on cooldowns and on the world, which raise no event here.
    void Update() override { ShowButtons(); }
    void ShowButtons();
    void FollowItem();
    void Invoke(size_t index);

    ItemActionList actions;
    /// The first is the pattern for more.
    std::vector<Ref<ActionButton>> buttons;
    Ref<ItemView> itemView;

    ItemInfo shown;
    std::vector<ItemAction*> offered;
    Subscriptions whileShown;
};

}  // namespace Veldra
