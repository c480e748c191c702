#pragma once

#include <vector>

#include "platform/inventory/item.h"
#include "platform/scene/component.h"

namespace Veldra {

/// One aspect of how something is shown. The view on its object, or the nearest one above, calls it, active or not.
class ViewModule : public Component {
public:
    virtual void Clear() = 0;
};

class ItemViewModule : public ViewModule {
public:
    /// The entry has an item: for an empty one the view calls `Clear`.
    virtual void SetValue(const ItemInfo& info) = 0;
};

/// A module that shows whether its slot is the chosen one.
class ISelectableModule {
public:
    virtual ~ISelectableModule() = default;
    virtual void Select(bool selected) = 0;
};

/// A module that compares the item with what an inventory holds.
class IInventoryDependent {
public:
    virtual ~IInventoryDependent() = default;
    virtual void SetInventory(Inventory* inventory) = 0;
};

/// Shows an item entry through the modules on and below its object.
class ItemView : public Component {
public:
    const ItemInfo& Value() const { return value; }
    void SetValue(ItemInfo info);
    void Clear() { SetValue({}); }

    void Select(bool selected);
    void SetInventory(Inventory* inventory);

protected:
    /// Runs after the modules have been filled.
    virtual void OnSetValue() {}

private:
    const std::vector<Ref<ViewModule>>& Modules();

    ItemInfo value;
    bool isSelected = false;
    std::optional<std::vector<Ref<ViewModule>>> modules;
};

}  // namespace Veldra
