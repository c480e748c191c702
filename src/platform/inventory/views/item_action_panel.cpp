/*
 * Shows one button for each action that an item offers and runs the one that is clicked. OpenFor
 * sets the item, the offered actions and the subscriptions together; offered and buttons share
 * their indices from then on. Inventory updates refresh the item or close the panel, while Update
 * asks again which actions can be invoked.
 */
#include "platform/inventory/views/item_action_panel.h"

#include "platform/inventory/inventory.h"
#include "platform/inventory/views/item_view.h"
#include "platform/ui/label.h"
#include "platform/ui/row_cloning.h"

namespace Veldra {

VELDRA_TYPE(ActionButton);
VELDRA_TYPE(ItemActionPanel);

void ActionButton::Describe(Schema<ActionButton>& schema) {
    schema.Base<Button>();
    schema.Link(VELDRA_MEMBER(ActionButton, text)).Required();
}

void ActionButton::Show(const std::string& name, bool canInvoke) {
    SetButtonName(name);
    DoStateTransition(canInvoke);
}

void ActionButton::SetButtonName(const std::string& name) { text->SetText(name); }

void ItemActionPanel::Describe(Schema<ItemActionPanel>& schema) {
    schema.Base<DisplayPanel>();
    schema.Field(VELDRA_MEMBER(ItemActionPanel, actions));
    schema.Field(VELDRA_MEMBER(ItemActionPanel, buttons)).Required();
    schema.Link(VELDRA_MEMBER(ItemActionPanel, itemView));
}

void ItemActionPanel::OpenFor(const ItemInfo& info, const RectTransform& anchor) {
    if (!info || !info.collection) return;
    shown = info;
    offered = OfferedActions(actions, *info.item);
    ShowClonedRows(buttons, offered.size());

    // Drops the subscriptions of the previous item; otherwise a reused button would invoke once
    // for each time the panel was opened.
    whileShown.Clear();
    whileShown.Add(info.GetInventory()->OnUpdate, this, &ItemActionPanel::FollowItem);
    for (size_t index = 0; index < offered.size(); ++index) {
        whileShown.Add(buttons[index]->OnClick, this, [this, index] { Invoke(index); });
    }
    if (itemView) itemView->SetValue(shown);
    ShowButtons();
    Open();
    // Comes last because placing reads the panel's size, which its contents may change.
    PlaceBeside(anchor);
}

void ItemActionPanel::ShowButtons() {
    ItemUser* user = ItemUser::Of(shown);
    for (size_t index = 0; index < offered.size(); ++index) {
        // In this order: an action may rename itself when it is asked.
        const bool canInvoke = offered[index]->CanInvoke(shown, user);
        buttons[index]->Show(offered[index]->Name(), canInvoke);
    }
}

void ItemActionPanel::FollowItem() {
    if (!IsOpen()) return;
    // Looks the item up again, since its amount may have changed. An empty answer means it has
    // left the collection.
    const ItemInfo current = shown.collection ? shown.collection->GetItemInfo(*shown.item) : ItemInfo();
    if (!current) return Close();
    shown = current;
    if (itemView) itemView->SetValue(shown);
}

void ItemActionPanel::Invoke(size_t index) {
    ItemAction& action = *offered[index];
    // The action gets a copy, because it may open this panel for another item and so overwrite
    // shown. Closing first also makes FollowItem ignore the inventory updates that the action
    // causes.
    const ItemInfo info = shown;
    Close();
    action.Invoke(info, ItemUser::Of(info));
}

}  // namespace Veldra
