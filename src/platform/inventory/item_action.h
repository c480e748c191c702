#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/inventory/item.h"
#include "platform/scene/component.h"

namespace Veldra {

/// Marks the object that acts on the items of its inventory: the player, but not a chest.
class ItemUser : public Component {
public:
    /// The user on the object of the item's inventory, or none.
    static ItemUser* Of(const ItemInfo& info);
};

/// Something that can be done with an item. Each panel or hotbar has actions of its own, so one may keep state.
class ItemAction : public Object {
public:
    static void Describe(Schema<ItemAction>& schema);

    /// Runs with `force` before the action is first offered.
    virtual void Initialize(bool /*force*/) {}

    const std::string& Name() const { return name; }
    /// Whether the item's category offers this action at all.
    bool IsOfferedFor(const Item& item) const { return !category || item.Definition().IsIn(*category); }

    bool CanInvoke(const ItemInfo& info, ItemUser* user) { return info && CanInvokeInternal(info, user); }
    /// Does nothing unless it can be invoked, which it answers.
    bool Invoke(const ItemInfo& info, ItemUser* user);

protected:
    void SetName(std::string_view value) { name = value; }

    /// `info` has an item; `user` may be none.
    virtual bool CanInvokeInternal(const ItemInfo& info, ItemUser* user) = 0;
    virtual void InvokeActionInternal(const ItemInfo& info, ItemUser* user) = 0;

private:
    friend std::vector<ItemAction*> OfferedActions(const std::vector<std::unique_ptr<ItemAction>>&, const Item&);

    std::string name;
    const ItemCategory* category = nullptr;
    bool initialized = false;
};

using ItemActionList = std::vector<std::unique_ptr<ItemAction>>;

/// Those of the list that the item's category offers, in order and ready for use.
std::vector<ItemAction*> OfferedActions(const ItemActionList& actions, const Item& item);

}  // namespace Veldra
