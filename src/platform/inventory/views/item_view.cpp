/*
 * Passes an item entry, the selection and an inventory on to the modules of a view. Each call goes
 * through the same module list, which is gathered on first use and then kept, so modules added
 * later are not reached.
 */
#include "platform/inventory/views/item_view.h"

namespace Veldra {

VELDRA_TYPE(ItemView);

void ItemView::SetValue(ItemInfo info) {
    value = std::move(info);
    for (ViewModule* module : Modules()) {
        auto* itemModule = dynamic_cast<ItemViewModule*>(module);
        if (itemModule && value) itemModule->SetValue(value);
        if (itemModule && !value) itemModule->Clear();
    }
    // An empty view cannot stay selected. This also resets isSelected, so filling it again does
    // not bring the selection back.
    Select(isSelected && value);
    OnSetValue();
}

void ItemView::Select(bool selected) {
    isSelected = selected;
    for (ViewModule* module : Modules()) {
        if (auto* selectable = dynamic_cast<ISelectableModule*>(module)) selectable->Select(selected);
    }
}

void ItemView::SetInventory(Inventory* inventory) {
    for (ViewModule* module : Modules()) {
        if (auto* dependent = dynamic_cast<IInventoryDependent*>(module)) dependent->SetInventory(inventory);
    }
}

const std::vector<Ref<ViewModule>>& ItemView::Modules() {
    if (modules) return *modules;
    modules.emplace();
    for (ViewModule* module : Owner().GetComponentsInChildren<ViewModule>(Inactive::Include)) {
        // Modules below a nested item view belong to that view and are left out.
        if (module->Owner().GetComponentInParent<ItemView>() == this) modules->emplace_back(module);
    }
    return *modules;
}

}  // namespace Veldra
