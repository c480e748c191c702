#pragma once

#include <string>

#include "platform/inventory/views/item_view.h"

namespace Veldra {

class Label;

/// One attribute of an item, with the entry it belongs to.
struct AttributeInfo {
    /// Whether the item has the attribute.
    explicit operator bool() const { return value != nullptr; }
    template <class T>
    const T* As() const {
        return std::any_cast<T>(value);
    }
    /// Of a number or a string; empty for anything else.
    std::string Text() const;

    const std::any* value = nullptr;
    ItemInfo item;
};

class AttributeViewModule : public ViewModule {
public:
    virtual void SetValue(const AttributeInfo& attribute) = 0;
};

/// A row that shows one attribute of its item view's item, through the attribute modules on and below its object.
/// A module may hide its own object: it is switched on again before the next item is shown.
class ItemAttributeView : public ItemViewModule {
public:
    static void Describe(Schema<ItemAttributeView>& schema);

    void SetValue(const ItemInfo& info) override;
    void Clear() override { SetValue({}); }

private:
    const ItemAttribute* attribute = nullptr;
};

/// An item view that also names and describes its item.
class ItemDescription : public ItemView {
public:
    static void Describe(Schema<ItemDescription>& schema);

protected:
    void OnSetValue() override;

    Ref<Label> nameText;
    Ref<Label> descriptionText;
    std::string descriptionAttributeName = "Description";
    std::string noDescriptionMessage;
};

}  // namespace Veldra
